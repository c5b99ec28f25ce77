// The developer test mode's random expressions: a fixed-seed generator of raw integers and the
// four kinds of expression built from it, which replace the selected parts of a notebook.
#pragma once
#include <cstdint>

#include "core/handle.h"

namespace calvora {

enum class RandomKind { kInteger, kReal, kIntegerOrQuotient, kPolynomial };

// The next raw random integer in -32768..32767; the sequence starts again from its seed
// (0.234567374) after ResetRandomUnit.
int RandomUnit();
void ResetRandomUnit();

// A new random expression of the kind (the caller owns it): an integer, a real, an integer
// or a quotient of two simplified once, or a polynomial in x simplified once.
ObjHandle RandomExpression(RandomKind kind);

// Replaces every selected part of the current notebook by a new random expression of the
// kind, and selects the new expressions whole.
void RandomizeSelection(RandomKind kind);

}  // namespace calvora

// Importing the box text another program puts on the clipboard for a copied cell: nested
// heads (Cell, BoxData, RowBox, SuperscriptBox, FractionBox ...) with quoted strings and
// named characters such as \[Integral]. The text becomes typeset text: a paragraph matrix
// with one row per line. Nothing is evaluated, and the importer never fails: what it cannot
// translate is left out, and message 664 tells the user when that happened.
#pragma once
#include <memory>
#include <string_view>

#include "display/templates/matrix.h"

namespace calvora {

// The typeset text of the box text (bytes in the code page). Heads nested deeper than the
// tree-height limit are not read; the import then stops there and shows 664.
std::unique_ptr<eDxMatrix> ImportMathematicaText(std::string_view text);

}  // namespace calvora

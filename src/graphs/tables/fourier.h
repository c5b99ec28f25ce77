// Fourier transforms of data tables.
//
// A table of N samples x_n at t_n = start + n * dt is taken as one period of a sampled
// signal, its time origin at the first sample. The transform approximates the continuous
// transform X(f) = integral of x(t) e^(-2 pi i f t) dt by the sum
//   X_k = dt * sum_n x_n e^(-2 pi i k n / N),   k = 0 .. N - 1,
// at the frequencies f_k = k * df with df = 1 / (N * dt): the result table starts at 0 with
// step df. Frequencies from N / 2 on stand for the negative ones k - N, as in any discrete
// transform. The inverse transform of a table of N values X_k with step df is
//   x_n = df * sum_k X_k e^(+2 pi i k n / N),
// at the times n * dt with dt = 1 / (N * df), again from 0. Since N * dt * df = 1 the two
// undo each other: the inverse of a transform gives back the samples and their step within
// rounding (the start of the original is not kept; the result starts at 0).
//
// The sums are computed by a radix-2 fast transform when N is a power of two and directly
// otherwise (polling Escape per result value).
#pragma once
#include <complex>
#include <vector>

#include "core/handle.h"
#include "message_numbers.h"

namespace calvora {

// The unscaled discrete transform in place: sum_n x_n e^(-+2 pi i k n / N), the sign
// positive for the inverse.
void DiscreteFourier(std::vector<std::complex<double>>& data, bool inverse);

// A new complex table holding the transform (or the inverse transform) of the table, with
// the head '?'. Raises kMsgFourierNeedsTable for a table with no values, kMsgZeroIncrement
// for a step that is 0 or not finite.
ObjHandle FourierTransformTable(ObjHandle table, bool inverse);

// The commands: every selected table is transformed into a new table inserted after it.
// Raises kMsgFourierNeedsTable when no table is selected.
void DoFourierTransform();
void DoInverseFourierTransform();

}  // namespace calvora

// Sampling a curve: the array is laid out when fresh, every record not yet evaluated is
// evaluated at its parameter position and projected through the current graph transform,
// and the samples are refined to the tolerance 90 div R of the graph's resolution R. The
// graph holding the curve must be prepared (PrepareGraph) first; one curve is sampled at a
// time.
#pragma once
#include "core/handle.h"

namespace calvora {

// Samples and refines the curve of the expression over the range equation; the
// caller's array is replaced by the refined one (the old one is freed). Raises 677 when the
// range is not variable = a...b, 803 or 804 for a straight curve of independent
// variables, and what the evaluation raises; on a raise the caller's array stays valid.
void SampleCurve(ObjHandle* array, ObjHandle expression, ObjHandle rangeSpec);
// The same without the first layout: evaluates and refines an array laid out already.
void SampleCurvePoints(ObjHandle* array, ObjHandle expression, ObjHandle rangeSpec);
// The refinement tolerance of a resolution, in degrees.
inline int CurveTolerance(int resolution) { return 90 / resolution; }

// Follows a change of the graph's sampling exponent by delta: a lower resolution keeps the
// first, the last and every odd record between (the old array is freed and the new one
// returned); a higher one makes a curved array fresh, so that it is laid out again for the
// finer resolution (refining the old samples could not find what they stepped over); a
// straight curve keeps its array.
ObjHandle ThinCurvePoints(ObjHandle array, int delta, ObjHandle node);

// The most samples one curve takes (the refinement stops adding samples there); at least
// kLeastCurveSampleBound, kDefaultCurveSampleBound unless set.
inline constexpr int kLeastCurveSampleBound = 100000;
inline constexpr int kDefaultCurveSampleBound = 100000;
void SetCurveSampleBound(int samples);
int CurveSampleBound();

// While set (Illustrator-form picture export), curves are sampled without refinement.
void SetIllustratorFormSampling(bool on);
bool IllustratorFormSampling();

}  // namespace calvora

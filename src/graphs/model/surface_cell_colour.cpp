#include "graphs/model/surface_cell_colour.h"

#include <cmath>

#include "calc/evaluator/calculator.h"
#include "graphs/model/colour_ramps.h"

namespace calvora {

namespace {

double Normalised(double v, const ColourRange& range) {
  return range.normalise ? (v - range.low) / (range.high - range.low) : v;
}

// The colour by the mapping; false marks the cell undefined.
bool MappedColour(const SurfaceColourSettings& s, CellColourValues& values,
                  const ColourRange& range, Rgba* colour) {
  switch (s.mapping) {
    case kMappingSolid: *colour = s.first; return true;
    case kMappingGradient: {
      const double v = Normalised(values.Real(), range);
      if (std::isnan(v)) return false;
      *colour = BlendColor(v, s.first, s.second);
      return true;
    }
    case kMappingScheme: {
      const double v = Normalised(values.Real(), range);
      if (std::isnan(v)) return false;
      SchemeColor(s.option, v, colour);  // an unknown scheme keeps the colour
      return true;
    }
    case kMappingComplex: {
      double re = 0, im = 0;
      values.Complex(&re, &im);
      if (std::isnan(re) || std::isnan(im)) return false;
      *colour = MagnitudeColor(re, im, values.PhaseColor(re, im));
      return true;
    }
    case kMappingDirect: {
      double c[3] = {0, 0, 0};
      values.Vector3(c);
      for (double& v : c) {
        v = Normalised(v, range);
        if (std::isnan(v)) return false;
      }
      DirectColor(s.option, c[0], c[1], c[2], colour);  // an unknown model keeps it
      return true;
    }
    default: return true;
  }
}

}  // namespace

void SurfaceCellColor(const SurfaceColourSettings& settings, CellColourValues& values,
                      CellColour* cell, const ColourRange& range) {
  if (cell->flags & kCellColourComputed) return;
  cell->flags &= static_cast<std::uint8_t>(~kCellColourUndefined);
  if (!MappedColour(settings, values, range, &cell->colour)) cell->flags |= kCellColourUndefined;
  cell->flags |= kCellColourComputed;
}

double ExprColourValues::Real() { return CalcReal(expression_); }

void ExprColourValues::Complex(double* re, double* im) {
  const auto z = CalcComplex(expression_);
  *re = z.real();
  *im = z.imag();
}

void ExprColourValues::Vector3(double out[3]) { Calc3Vector(expression_, out); }

}  // namespace calvora

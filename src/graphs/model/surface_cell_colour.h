// The colour of one surface cell from the surface's colour settings and, for most
// mappings, the value of its colour expression at the cell's centre.
#pragma once
#include <cstdint>

#include "core/handle.h"
#include "ports/ports/color.h"

namespace calvora {

inline constexpr std::uint8_t kCellColourComputed = 0x02;
inline constexpr std::uint8_t kCellColourUndefined = 0x04;  // the cell is not painted

// The colour state of a cell; other bits of flags belong to the grid and are kept.
struct CellColour {
  Rgba colour{0, 0, 0, 255};
  std::uint8_t flags = 0;
};

// The surface's colour settings: the mapping, the second button (a scheme 1-7 or a model
// 1-5) and the two colours.
struct SurfaceColourSettings {
  int mapping = 1;
  int option = 1;
  Rgba first{0, 0, 0, 255};
  Rgba second{255, 255, 255, 255};
};

// The values of the colour expression at the cell, and the phase colour of a complex value.
class CellColourValues {
 public:
  virtual ~CellColourValues() = default;
  virtual double Real() = 0;
  virtual void Complex(double* re, double* im) = 0;
  virtual void Vector3(double out[3]) = 0;
  virtual Rgba PhaseColor(double re, double im) = 0;
};

// Range used to normalise the values when the colour setting is c = low...high.
struct ColourRange {
  bool normalise = false;
  double low = 0;
  double high = 1;
};

// Sets the cell's colour and flags unless they are computed already.
void SurfaceCellColor(const SurfaceColourSettings& settings, CellColourValues& values,
                      CellColour* cell, const ColourRange& range);

// The values of an expression through the calculator; the phase colour is the caller's.
class ExprColourValues : public CellColourValues {
 public:
  using PhaseFn = Rgba (*)(double re, double im);
  ExprColourValues(ObjHandle expression, PhaseFn phase) : expression_(expression), phase_(phase) {}
  double Real() override;
  void Complex(double* re, double* im) override;
  void Vector3(double out[3]) override;
  Rgba PhaseColor(double re, double im) override { return phase_(re, im); }

 private:
  ObjHandle expression_;
  PhaseFn phase_;
};

}  // namespace calvora

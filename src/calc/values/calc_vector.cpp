#include "calc/values/calc_vector.h"

#include <limits>

#include "calc/calc_messages.h"
#include "calc/values/calc_stack.h"
#include "core/errors.h"

namespace calvora {
namespace {

void RealComponents(const CalcValue& v, double* out, std::size_t n, int message) {
  if (IsUndefinedScalar(v)) {
    for (std::size_t i = 0; i < n; ++i) out[i] = std::numeric_limits<double>::quiet_NaN();
    return;
  }
  if (!v.isVector() || v.count() != n) RaiseError(message);
  for (std::size_t i = 0; i < n; ++i) out[i] = ComplexToReal(v.data[i]);
}

}  // namespace

void RealComponents2(const CalcValue& v, double out[2]) { RealComponents(v, out, 2, kMsgCalcNot2Vector); }
void RealComponents3(const CalcValue& v, double out[3]) { RealComponents(v, out, 3, kMsgCalcNot3Vector); }
void PopCalc2Vector(double out[2]) { RealComponents2(PopValue(), out); }
void PopCalc3Vector(double out[3]) { RealComponents3(PopValue(), out); }

}  // namespace calvora

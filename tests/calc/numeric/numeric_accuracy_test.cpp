// The values that were silently wrong or needlessly undefined: complex zeta far from the
// real axis and next to 0 and 1, and the reciprocal inverse functions where 1/x or x^2
// overflows, beside 1 and at subnormal arguments. Every expected value is mpmath's at 30
// digits at the exact double arguments (4e-320 is 3.99995546873e-320); each must hold to
// 1e-12 relative to the size of the complex value.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "calc/builtins/calc_builtins.h"
#include "calc/values/calc_value.h"

namespace calvora {
namespace {

struct FunctionCase {
  int code;
  Complex argument;
  Complex expected;
};

void ExpectValues(const FunctionCase* begin, const FunctionCase* end) {
  for (const FunctionCase* c = begin; c != end; ++c) {
    Complex z = ApplyBuiltin(c->code, ComplexValue(c->argument)).data[0];
    double error = std::abs(z - c->expected) / std::abs(c->expected);
    EXPECT_LE(error, 1e-12) << c->code << " at " << c->argument << " gave " << z << ", not " << c->expected;
  }
}

constexpr int kZeta = 53;

TEST(CalcNumericAccuracy, ComplexZetaOnTheWholePlane) {
  const FunctionCase cases[] = {
      {kZeta, {0.5, 1000}, {0.356334367194396055074402476711, 0.931997831232993665115060432737}},
      {kZeta, {0.5, 100}, {2.69261988568132409047609647052, -0.0203860296025981617707268532983}},
      {kZeta, {2, 1000}, {0.953262184346425153919167609515, -0.110723107460599814292112882886}},
      {kZeta, {0.5, 10000}, {-0.339373802638834457567471077946, -0.037091505973206031474344206813}},
      {kZeta, {1e-30, 1e-40}, {-0.500000000000000000000000000001, -9.18938402116603084055172669216e-41}},
      {kZeta, {1, 1e-10}, {0.577215664901532860606560541898, -9999999999.99999999999271841545}},
      {kZeta, {-10, 30}, {-2897512.72122336418427847171581, -16282301.8578566384652162082072}},
      {kZeta, {-40.5, 3}, {-386721890588633831.118240861145, 51331608652248293.8221418551183}},
      {kZeta, {3, -7}, {1.01420036897111593208635248401, -0.0961253958580224324978600488294}},
      {kZeta, {-2.5, 0.1}, {0.00868572067939847282463946454506, -0.000618438244003776031738685284077}},
  };
  ExpectValues(std::begin(cases), std::end(cases));
}

constexpr int kArccsc = 276, kArcsec = 277, kArccsch = 308, kArcsech = 309;

TEST(CalcNumericAccuracy, ReciprocalInversesNeitherOverflowNorCancel) {
  const Complex nearOne(1, -1e-8), nearMinusOne(-1, 1e-8), sub(4e-320, 3e-320);
  const FunctionCase cases[] = {
      {kArccsc, 1e155, 1e-155},
      {kArccsc, 1e300, 1e-300},
      {kArccsc, -1e200, -1.00000000000000003026687778749e-200},
      {kArccsc, nearOne, {1.57069632679447995256734252499, 0.0000999999995833333306458333530878}},
      {kArccsc, 4e-320, {1.57079632679489661923132169164, -736.13409371041396084156967355}},
      {kArccsc, sub, {0.927295218001612232428512462922, -735.91095015909975108580337846}},
      {kArcsec, 1e300, 1.57079632679489661923132169164},
      {kArcsec, nearOne, {0.000100000000416666663979166646912, -0.0000999999995833333306458333530878}},
      {kArcsec, nearMinusOne, {3.14149265358937657179866421663, 0.0000999999995833333306458333530878}},
      {kArcsec, 0.99999999, {0.0, 0.000141421357181869299406172990626}},
      {kArcsec, 4e-320, {0.0, 736.13409371041396084156967355}},
      {kArcsec, sub, {0.643501108793284386802809228717, 735.91095015909975108580337846}},
      {kArccsch, 1e300, 1e-300},
      {kArccsch, nearOne, {0.881373587019542972199600735989, 0.00000000707106781186547486099227047834}},
      {kArccsch, 4e-320, 736.13409371041396084156967355},
      {kArccsch, sub, {735.91095015909975108580337846, -0.643501108793284386802809228717}},
      {kArcsech, 1e155, {0.0, 1.57079632679489661923132169164}},
      {kArcsech, -1e200, {0.0, 1.57079632679489661923132169164}},
      {kArcsech, nearOne, {0.0000999999995833333306458333530878, 0.000100000000416666663979166646912}},
      {kArcsech, nearMinusOne, {0.0000999999995833333306458333530878, -3.14149265358937657179866421663}},
      {kArcsech, 4e-320, 736.13409371041396084156967355},
      {kArcsech, sub, {735.91095015909975108580337846, -0.643501108793284386802809228717}},
      {kArcsech, 0.99999999, 0.000141421357181869299406172990626},
  };
  ExpectValues(std::begin(cases), std::end(cases));
}

}  // namespace
}  // namespace calvora

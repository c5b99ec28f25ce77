#include "calc/values/calc_value_tree.h"

#include <cstdlib>

#include "core/nodes/constructors.h"
#include "core/knowledge/declare.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/unique_tree.h"

namespace calvora {
namespace {

constexpr int kBuiltinPi = 1;
constexpr int kBuiltinE = 2;
constexpr int kBuiltinI = 4;

CalcBuiltinRefMaker gRefMaker = GetBuiltin;

ObjHandle MakeScalarTree(Complex z, CalcValueType type) {
  if (type == CalcValueType::kInteger) return MakeInteger(static_cast<std::int32_t>(z.real()));
  if (type == CalcValueType::kDouble || z.imag() == 0) return MakeReal(z.real());
  ObjHandle i = MakeBuiltinRef(kBuiltinI);
  ObjHandle imag = MakeProduct(MakeReal(z.imag()), i);
  if (z.real() == 0) return imag;
  return MakeSum(MakeReal(z.real()), imag);
}

// The constant factor of a form, or none for p/q.
ObjHandle ConstantTree(const ExactForm& f) {
  switch (f.constant) {
    case ExactConstant::kOne: return kNoObj;
    case ExactConstant::kPi:
    case ExactConstant::kInversePi: return MakeBuiltinRef(kBuiltinPi);
    case ExactConstant::kPiSquared: return MakePower(MakeBuiltinRef(kBuiltinPi), MakeTwo());
    case ExactConstant::kE:
    case ExactConstant::kInverseE: return MakeBuiltinRef(kBuiltinE);
    case ExactConstant::kSqrt: return MakeSqrt(MakeInteger(f.radicand));
  }
  return kNoObj;
}

bool Divides(ExactConstant c) { return c == ExactConstant::kInversePi || c == ExactConstant::kInverseE; }

// |p|/q times the constant, or |p|/(q times the constant) for 1/pi and 1/e.
ObjHandle PositiveFormTree(const ExactForm& f) {
  std::int32_t p = std::abs(f.numerator);
  std::int32_t q = f.denominator;
  ObjHandle c = ConstantTree(f);
  if (!c) return q == 1 ? MakeInteger(p) : MakeQuotient(MakeInteger(p), MakeInteger(q));
  if (Divides(f.constant)) {
    ObjHandle below = q == 1 ? c : MakeProduct(MakeInteger(q), c);
    return MakeQuotient(MakeInteger(p), below);
  }
  ObjHandle above = p == 1 ? c : MakeProduct(MakeInteger(p), c);
  return q == 1 ? above : MakeQuotient(above, MakeInteger(q));
}

}  // namespace

void SetCalcBuiltinRefMaker(CalcBuiltinRefMaker maker) { gRefMaker = maker ? maker : GetBuiltin; }

ObjHandle MakeBuiltinRef(int code) { return gRefMaker(code); }

ObjHandle MakeValueTree(const CalcValue& value) {
  if (value.isScalar()) return MakeScalarTree(value.data[0], value.type);
  UniqueTree m(MakeMatrix(value.rows, value.cols));
  for (std::size_t i = 0; i < value.count(); ++i)
    SetChild(m.get(), static_cast<int>(i), MakeScalarTree(value.data[i], value.type));
  return m.release();
}

ObjHandle MakeExactFormTree(const ExactForm& form) {
  if (!form.found) return MakeReal(form.number);
  ObjHandle t = PositiveFormTree(form);
  return form.numerator < 0 ? MakeNegate(t) : t;
}

}  // namespace calvora

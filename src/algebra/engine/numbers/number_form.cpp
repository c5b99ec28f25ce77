#include "algebra/engine/numbers/number_form.h"

#include <cctype>
#include <cmath>
#include <cstring>

#include "core/nodes/constructors.h"
#include "core/text/number_text.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_tree.h"

namespace calvora {
namespace {

bool AllDigits(const char* text) {
  if (!*text) return false;
  for (const char* p = text; *p; ++p)
    if (!std::isdigit(static_cast<unsigned char>(*p))) return false;
  return true;
}

bool TypedNumberValue(ObjHandle node, ExactNum* value) {
  const char* text = LeafText(node);
  while (*text == ' ') ++text;
  std::size_t len = std::strlen(text);
  while (len > 0 && text[len - 1] == ' ') --len;
  std::string digits(text, len);
  bool negative = !digits.empty() && digits[0] == '-';
  if (AllDigits(digits.c_str() + (negative ? 1 : 0))) {  // an integer stays exact, "-5" too
    *value = ExactNum::Integer(BigInt(digits));
    return true;
  }
  double x = ParseNumText(text);
  if (std::isnan(x)) return false;
  *value = ExactNum::Real(x);
  return true;
}

ObjHandle Marked(ObjHandle node) {
  SetFlags(node, kFlagSimplified, 0);
  return node;
}

ObjHandle MakeMagnitude(const BigInt& value) {
  std::int32_t small = 0;
  if (ExactNum::Integer(value).FitsInt32(&small)) return Marked(MakeInteger(small));
  return Marked(MakeNumber(value.str().c_str()));
}

}  // namespace

bool NumFromNode(ObjHandle node, ExactNum* value) {
  switch (TypeOf(node)) {
    case kObjInteger:
      *value = ExactNum::Integer(IntValue(node));
      return true;
    case kObjReal:
      *value = ExactNum::Real(RealValue(node));
      return !std::isnan(RealValue(node));
    case kObjNumber:
      return TypedNumberValue(node, value);
    case kObjNegate: {
      if (ChildCount(node) != 1 || !NumFromNode(GetChild(node, 0), value)) return false;
      *value = -*value;
      return true;
    }
    case kObjQuotient: {
      ExactNum a, b;
      if (ChildCount(node) != 2 || !NumFromNode(GetChild(node, 0), &a) ||
          !NumFromNode(GetChild(node, 1), &b) || b.IsZero())
        return false;
      *value = a / b;
      return true;
    }
    default:
      return false;
  }
}

bool IsNumberNode(ObjHandle node) {
  ExactNum v;
  return NumFromNode(node, &v);
}

bool FitsNumberNode(const ExactNum& value) {
  if (value.IsExact() && DecimalDigits(value.Num()) <= kMaxExactDigits &&
      DecimalDigits(value.Den()) <= kMaxExactDigits)
    return true;
  double x = value.ToDouble();
  return std::isfinite(x) && (x != 0 || value.IsZero());
}

ObjHandle MakeNumNode(const ExactNum& value) {
  if (!value.IsExact()) {
    double x = value.ToDouble();
    if (std::isnan(x)) return Marked(MakeUndefined());
    if (x == 0) x = 0.0;  // never a negative zero
    if (x < 0) return Marked(MakeNegate(Marked(MakeRealLeaf(-x))));
    return Marked(MakeRealLeaf(x));
  }
  if (DecimalDigits(value.Num()) > kMaxExactDigits || DecimalDigits(value.Den()) > kMaxExactDigits)
    return MakeNumNode(ExactNum::Real(value.ToDouble()));
  if (value.IsNegative()) return Marked(MakeNegate(MakeNumNode(-value)));
  if (value.Den() == 1) return MakeMagnitude(value.Num());
  return Marked(MakeQuotient(MakeMagnitude(value.Num()), MakeMagnitude(value.Den())));
}

}  // namespace calvora

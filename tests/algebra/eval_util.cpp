#include "algebra/eval_util.h"

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "calc/evaluator/calc_bindings.h"
#include "calc/evaluator/calculator.h"
#include "core/nodes/constructors.h"
#include "core/errors.h"
#include "core/text/number_text.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "support/tree_builder.h"

namespace calvora::test {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

std::string NameOf(ObjHandle node) {
  if (TypeOf(node) == kObjName) return LeafText(node);
  if (TypeOf(node) == kObjVarRef) {
    ObjHandle name = GetChild(RefDecl(node), 0);
    return TypeOf(name) == kObjName ? LeafText(name) : "";
  }
  return "";
}

}  // namespace

double EvalTree(ObjHandle t, const Bindings& values) {
  auto child = [&](int i) { return EvalTree(GetChild(t, i), values); };
  int n = ChildCount(t);
  switch (TypeOf(t)) {
    case kObjInteger: return IntValue(t);
    case kObjReal: return RealValue(t);
    case kObjNumber: return ParseNumText(LeafText(t));
    case kObjName:
    case kObjVarRef: {
      auto it = values.find(NameOf(t));
      return it == values.end() ? kNaN : it->second;
    }
    case kObjParens: return child(0);
    case kObjNegate: return -child(0);
    case kObjSum: {
      double s = 0;
      for (int i = 0; i < n; ++i) s += child(i);
      return s;
    }
    case kObjProduct: {
      double p = 1;
      for (int i = 0; i < n; ++i) p *= child(i);
      return p;
    }
    case kObjQuotient: return child(0) / child(1);
    case kObjPower: return std::pow(child(0), child(1));
    case kObjSqrt: return std::sqrt(child(0));
    case kObjRoot: {
      double b = child(0), k = child(1);
      if (b < 0 && std::fmod(k, 2) == 1) return -std::pow(-b, 1 / k);
      return std::pow(b, 1 / k);
    }
    case kObjAbs: return std::fabs(child(0));
    case kObjFactorial: return std::tgamma(child(0) + 1);
    default: return kNaN;
  }
}

void CollectNames(ObjHandle tree, std::map<std::string, double>* names) {
  std::string name = NameOf(tree);
  if (!name.empty()) (*names)[name] = 0;
  if (IsLeaf(tree)) return;
  for (int i = FirstChildIndex(tree); i < ChildCount(tree); ++i)
    if (IsOperandSlot(tree, i)) CollectNames(GetChild(tree, i), names);
}

std::string SameValueAtRandomPoints(ObjHandle a, ObjHandle b, int points) {
  Bindings names;
  CollectNames(a, &names);
  CollectNames(b, &names);
  std::mt19937 rng(12345);
  std::uniform_real_distribution<double> dist(0.3, 2.3);
  for (int p = 0; p < points; ++p) {
    for (auto& [name, value] : names) value = dist(rng);
    double va = EvalTree(a, names), vb = EvalTree(b, names);
    if (std::isnan(va) && std::isnan(vb)) continue;
    double tol = 1e-9 * std::max(1.0, std::fabs(va));
    if (std::isnan(va) || std::isnan(vb) || std::fabs(va - vb) > tol)
      return TreeText(a) + " = " + std::to_string(va) + " but " + TreeText(b) + " = " + std::to_string(vb);
  }
  return "";
}

std::string SameValueByCalculator(ObjHandle a, ObjHandle b, int points) {
  Bindings names;
  CollectNames(a, &names);
  CollectNames(b, &names);
  std::mt19937 rng(54321);
  std::uniform_real_distribution<double> dist(0.3, 2.3);
  std::string fault;
  for (int p = 0; p < points && fault.empty(); ++p) {
    std::vector<ObjHandle> bound;
    for (auto& [name, value] : names) {
      value = dist(rng);
      ObjHandle n = MakeName(name.c_str());
      BindVarReal(n, value);
      bound.push_back(n);
    }
    double va = kNaN, vb = kNaN;
    int ea = RunGuarded([&] { va = CalcReal(a); });
    int eb = RunGuarded([&] { vb = CalcReal(b); });
    ClearErrorFlag();
    for (ObjHandle n : bound) {
      UnbindVar(n);
      DisposeObj(n);
    }
    if (ea != eb) {
      fault = TreeText(a) + " and " + TreeText(b) + " raise " + std::to_string(ea) + " / " +
              std::to_string(eb);
    } else if (ea == 0 && !(std::isnan(va) && std::isnan(vb))) {
      double tol = 1e-9 * std::max(1.0, std::fabs(va));
      if (std::isnan(va) || std::isnan(vb) || std::fabs(va - vb) > tol)
        fault = TreeText(a) + " = " + std::to_string(va) + " but " + TreeText(b) + " = " +
                std::to_string(vb);
    }
  }
  return fault;
}

}  // namespace calvora::test

// Builders of operators, relations, numbers and the simple structures: each appends its
// node to the builder's current row.
#include <string>

#include "core/errors.h"
#include "core/knowledge/decl.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_class.h"
#include "core/nodes/obj_types.h"
#include "core/text/number_text.h"
#include "display/build/build_steps.h"
#include "display/objects/builder.h"
#include "display/objects/style_table.h"
#include "display/objects/word.h"
#include "display/templates/rules.h"
#include "display/templates/scripts.h"

namespace calvora::build {
namespace {

constexpr int kWildcardStyle = 13;  // bold italic
constexpr int kClassOperator = 4;

std::string SymbolText(unsigned char code) { return std::string(1, static_cast<char>(code)); }

}  // namespace

void BuildFactorial(ObjHandle node) {
  BuildOperand(node, 0);
  AppendBuilderWord("!");
}

void BuildSqrt(ObjHandle node) { AppendBuilderItem(NewRoot(ChildRow(node, 0), NewEmptySimpString())); }

void BuildRoot(ObjHandle node) { AppendBuilderItem(NewRoot(ChildRow(node, 0), ChildRow(node, 1))); }

void BuildLeafText(ObjHandle node) { AppendBuilderWord(LeafText(node)); }

void BuildParens(ObjHandle node) {
  ObjHandle child = GetChild(node, 0);
  if (TypeOf(child) == kObjMatrix)
    BuildOperand(node, 0);  // the matrix brings its own fence
  else
    BuildFenced(child);
}

void BuildProduct(ObjHandle node) {
  const int n = ChildCount(node);
  for (int i = 0; i < n; ++i) {
    BuildOperand(node, i);
    if (i + 1 < n && GetClass(GetChild(node, i)) != kClassOperator) AppendBuilderSpace();
  }
}

void BuildSum(ObjHandle node) {
  BuildOperand(node, 0);
  for (int i = 1; i < ChildCount(node); ++i) {
    ObjHandle term = GetChild(node, i);
    const bool negated = TypeOf(term) == kObjNegate;
    AppendBuilderSpace();
    AppendBuilderWord(negated ? "-" : "+");
    AppendBuilderSpace();
    if (negated)
      BuildOperand(term, 0);
    else
      BuildOperand(node, i);
  }
}

void BuildNegate(ObjHandle node) {
  AppendBuilderWord("-");
  AppendBuilderSpace();
  BuildOperand(node, 0);
}

void BuildQuotient(ObjHandle node) { AppendBuilderItem(NewFraction(ChildRow(node, 0), ChildRow(node, 1))); }

void BuildRange(ObjHandle node) { BuildInfix(node, "...", false); }

void BuildApply(ObjHandle node) {
  BuildNode(GetChild(node, 0));
  BuildFenced(GetChild(node, 1));
}

void BuildRelation(ObjHandle node) {
  switch (TypeOf(node)) {
    case kObjLess: return BuildInfix(node, "<", false);
    case kObjEqual: return BuildInfix(node, "=", false);
    case kObjGreater: return BuildInfix(node, ">", false);
    case kObjLessEqual: return BuildInfix(node, SymbolText(0xA3), true);
    case kObjNotEqual: return BuildInfix(node, SymbolText(0xB9), true);
    case kObjGreaterEqual: return BuildInfix(node, SymbolText(0xB3), true);
    case kObjCross: return BuildInfix(node, SymbolText(0xB4), true);
    default: return BuildInfix(node, SymbolText(0xB7), true);  // the dot product
  }
}

void BuildUndefined(ObjHandle) { AppendBuilderWord("?"); }

void BuildPower(ObjHandle node) {
  AppendBuilderItem(NewSSScript(BuildScriptBase(node, 0), NewEmptySimpString(), ChildRow(node, 1), 3));
}

void BuildSubscript(ObjHandle node) {
  AppendBuilderItem(NewSSScript(BuildScriptBase(node, 0), ChildRow(node, 1), NewEmptySimpString(), 3));
}

void BuildAdjoint(ObjHandle node) {
  AppendBuilderItem(NewSSScript(BuildScriptBase(node, 0), NewEmptySimpString(),
                                WordRow("+", Builder().textStyle), 3));
}

void BuildWildcard(ObjHandle node) {
  AppendBuilderItem(NewWord(LeafText(node), 0, dobj::StyleEntry(kWildcardStyle), Builder().colour));
}

void BuildInteger(ObjHandle node) { AppendBuilderWord(LongToText(IntValue(node))); }

// Numbers as the notebook shows them (its display digits) when copies are rounded, else at
// full precision.
void BuildReal(ObjHandle node) {
  const RealTextMode mode = Options().copyRounded ? RealTextMode::kDisplay : RealTextMode::kFull;
  AppendBuilderWord(RealToText(RealValue(node), false, mode));
}

void BuildVarRef(ObjHandle node) {
  ObjHandle decl = RefDecl(node);
  if (!decl || !IsNode(decl) || TypeOf(decl) != kObjDeclaration || ChildCount(decl) < 1) {
    CALVORA_INTERNAL_CHECK("BuildVarRef");
    return;
  }
  BuildNode(GetChild(decl, 0));
}

void BuildAbs(ObjHandle node) { AppendBuilderItem(NewFence(ChildRow(node, 0), 0x44)); }

}  // namespace calvora::build

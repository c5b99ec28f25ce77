// The entry point of the display builder, the steps its builders share and the per-type
// builder table.
#include "display/build/th2expr.h"

#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_types.h"
#include "core/scoped_value.h"
#include "core/text/number_text.h"
#include "display/build/build_steps.h"
#include "display/layout/parens.h"
#include "display/objects/builder.h"
#include "display/objects/row.h"
#include "display/objects/style_table.h"
#include "display/templates/rules.h"
#include "message_numbers.h"

namespace calvora {
namespace build {
namespace {

const Th2ExprOptions* g_options = nullptr;

// Statements, text items, graphs and the other notebook items have no typeset text.
void BuildNotebookItem(ObjHandle) { RaiseError(kMsgCannotConvert); }

void UnExpr(ObjHandle) { CALVORA_INTERNAL_CHECK("UnExpr"); }

constexpr const char kNotebookItemTypes[] = "ABCDFGHILMNOPQRSTVXYZ";

ObjTypeTable<BuildFn> MakeBuilderTable() {
  ObjTypeTable<BuildFn> t{UnExpr,
                          {{kObjFactorial, BuildFactorial},   {kObjSqrt, BuildSqrt},
                           {kObjRoot, BuildRoot},             {kObjNumber, BuildLeafText},
                           {kObjName, BuildName},             {kObjParens, BuildParens},
                           {kObjEvalAt, BuildEvalAt},         {kObjProduct, BuildProduct},
                           {kObjSum, BuildSum},               {kObjNegate, BuildNegate},
                           {kObjQuotient, BuildQuotient},     {kObjRange, BuildRange},
                           {kObjApply, BuildApply},           {kObjLess, BuildRelation},
                           {kObjEqual, BuildRelation},        {kObjGreater, BuildRelation},
                           {kObjLessEqual, BuildRelation},    {kObjNotEqual, BuildRelation},
                           {kObjGreaterEqual, BuildRelation}, {kObjCross, BuildRelation},
                           {kObjDot, BuildRelation},          {kObjUndefined, BuildUndefined},
                           {kObjPower, BuildPower},           {kObjSubscript, BuildSubscript},
                           {kObjAdjoint, BuildAdjoint},       {kObjWildcard, BuildWildcard},
                           {kObjInteger, BuildInteger},       {kObjReal, BuildReal},
                           {kObjVarRef, BuildVarRef},         {kObjIntegral, BuildIntegral},
                           {kObjMatrix, BuildMatrix},         {kObjDerivative, BuildDerivative},
                           {kObjSummation, BuildSummation},   {kObjRangeProduct, BuildRangeProduct},
                           {kObjLimit, BuildLimit},           {kObjConditional, BuildConditional},
                           {kObjAbs, BuildAbs}}};
  for (const char* c = kNotebookItemTypes; *c; ++c) t.Install(*c, BuildNotebookItem);
  return t;
}

const ObjTypeTable<BuildFn>& BuilderTable() {
  static const ObjTypeTable<BuildFn> table = MakeBuilderTable();
  return table;
}

std::unique_ptr<eExpr> FenceOf(std::unique_ptr<eExpr> row, int code) {
  return NewFence(std::move(row), static_cast<std::uint32_t>(code));
}

bool IsMatrixOrParenthesizedMatrix(ObjHandle node) {
  const char t = TypeOf(node);
  return t == kObjMatrix || (t == kObjParens && TypeOf(GetChild(node, 0)) == kObjMatrix);
}

// The builder, the style table's entry 2 and the display digits are left as they were
// found however the conversion ends (a raise included).
class ConversionScope {
 public:
  explicit ConversionScope(const Th2ExprOptions& options)
      : savedBuilder_(Builder()), savedOptions_(g_options), savedSqueeze_(dobj::StyleEntry(2).squeeze),
        savedDigits_(DisplayDigits()) {
    g_options = &options;
    dobj::StyleRecord symbol = dobj::StyleEntry(2);
    symbol.squeeze = dobj::kStyleOn;
    dobj::SetStyleEntry(2, symbol);
    if (options.copyRounded) SetDisplayDigits(options.displayDigits);
    BuilderState& b = Builder();
    b.row = nullptr;
    b.fenceDepth = 0;
    b.textStyle = dobj::UnchangedStyle();
    b.symbolStyle = symbol;
    b.newFence = FenceOf;
  }
  ~ConversionScope() {
    dobj::StyleRecord symbol = dobj::StyleEntry(2);
    symbol.squeeze = savedSqueeze_;
    dobj::SetStyleEntry(2, symbol);
    SetDisplayDigits(savedDigits_);
    g_options = savedOptions_;
    Builder() = savedBuilder_;
  }
  ConversionScope(const ConversionScope&) = delete;
  ConversionScope& operator=(const ConversionScope&) = delete;

 private:
  BuilderState savedBuilder_;
  const Th2ExprOptions* savedOptions_;
  std::uint8_t savedSqueeze_;
  int savedDigits_;
};

}  // namespace

const Th2ExprOptions& Options() {
  static const Th2ExprOptions defaults;
  return g_options ? *g_options : defaults;
}

ObjHandle SkipParens(ObjHandle node) {
  while (node && TypeOf(node) == kObjParens) node = GetChild(node, 0);
  return node;
}

std::unique_ptr<eExpr> BuildRow(ObjHandle node) {
  BuilderRow row;
  BuildInto(node);
  return row.take();
}

std::unique_ptr<eExpr> ChildRow(ObjHandle node, int i) {
  return BuildRow(i < ChildCount(node) ? GetChild(node, i) : kNoObj);
}

void BuildNode(ObjHandle node) {
  if (node) BuilderTable()[TypeOf(node)](node);
}

void BuildInto(ObjHandle node) { BuildNode(SkipParens(node)); }

void BuildOperand(ObjHandle parent, int i) {
  ObjHandle node = i < ChildCount(parent) ? GetChild(parent, i) : kNoObj;
  if (!node) return;
  if (Options().parenthesize && !IsMatrixOrParenthesizedMatrix(node) && NeedParens(parent, node))
    BuildFenced(node);
  else
    BuildNode(node);
}

void BuildFenced(ObjHandle node) {
  EnterBuilderFence();
  AppendBuilderFence(BuildRow(node));
}

std::unique_ptr<eExpr> BuildScriptBase(ObjHandle parent, int i) {
  BuilderRow row;
  BuildOperand(parent, i);
  return row.take();
}

void BuildInfix(ObjHandle node, std::string_view op, bool asSymbol) {
  BuildOperand(node, 0);
  AppendBuilderSpace();
  if (asSymbol)
    AppendBuilderSymbol(op);
  else
    AppendBuilderWord(op);
  AppendBuilderSpace();
  BuildOperand(node, 1);
}

std::unique_ptr<eExpr> WordRow(std::string_view text, const dobj::StyleRecord& style) {
  BuilderRow row;
  ScopedValue<dobj::StyleRecord> in(Builder().textStyle, style);
  AppendBuilderWord(text);
  return row.take();
}

}  // namespace build

std::unique_ptr<eExpr> Th2Expr(ObjHandle expr, const Th2ExprOptions& options) {
  if (!expr) return nullptr;
  build::ConversionScope scope(options);
  return build::BuildRow(expr);
}

Th2ExprOptions Th2ExprOptionsOf(const NotebookSettings* settings) {
  Th2ExprOptions options;
  if (settings) {
    options.displayDigits = settings->displayDigits;
    options.copyRounded = settings->copyRounded != 0;
    options.italicVars = settings->italicVars != 0;
  }
  return options;
}

}  // namespace calvora

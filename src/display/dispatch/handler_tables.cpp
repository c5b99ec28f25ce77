// The per-type size and draw tables of the typeset display: the handlers of the mathematics
// and those of the items of a notebook (statements, sentences, frames, containers). Every
// type of the node list without a handler of its own falls back to the default entry
// (UnSize, UnDraw). The areas above install the handlers of the items they own at start-up,
// with the plot items' buttons and the graphs' wrap widths.
#include "core/nodes/obj.h"
#include "core/nodes/obj_types.h"
#include "display/handlers/big_operators.h"
#include "display/handlers/names.h"
#include "display/handlers/numbers.h"
#include "display/handlers/operator_rows.h"
#include "display/handlers/placeholders.h"
#include "display/handlers/structures.h"
#include "display/items/item_frames.h"
#include "display/items/item_sentences.h"
#include "display/items/statements.h"
#include "display/items/theory_layout.h"
#include "display/layout/obj_layout.h"

namespace calvora {

namespace {

constinit ObjTypeTable<SizeFn> gSizeTable{
    UnSize,
    {
        {kObjParens, SizeGrouping},      {kObjSum, SizeRow},
        {kObjNegate, SizeRow},           {kObjProduct, SizeRow},
        {kObjRange, SizeRow},            {kObjList, SizeRow},
        {kObjLess, SizeRow},
        {kObjEqual, SizeRow},            {kObjGreater, SizeRow},
        {kObjLessEqual, SizeRow},        {kObjNotEqual, SizeRow},
        {kObjGreaterEqual, SizeRow},     {kObjCross, SizeRow},
        {kObjDot, SizeRow},              {kObjQuotient, SizeFraction},
        {kObjPower, SizePower},          {kObjSubscript, SizeSubscript},
        {kObjSqrt, SizeSqrt},            {kObjRoot, SizeRoot},
        {kObjMatrix, SizeMatrix},        {kObjName, SizeName},
        {kObjVarRef, SizeVarRef},        {kObjInteger, SizeNumber},
        {kObjReal, SizeNumber},          {kObjNumber, SizeNumber},
        {kObjUndefined, SizeUndefined},  {kObjWildcard, SizeWildcard},
        {kObjSummation, SizeSummation},  {kObjRangeProduct, SizeRangeProduct},
        {kObjIntegral, SizeIntegral},    {kObjLimit, SizeLimit},
        {kObjEvalAt, SizeEvalAt},        {kObjDerivative, SizeDerivative},
        {kObjApply, SizeApply},          {kObjFactorial, SizeFactorial},
        {kObjConditional, SizeConditional}, {kObjAbs, SizeAbs},
        {kObjAdjoint, SizeAdjoint},
        // Items.
        {kObjMainTheory, SizeMainTheory},     {kObjCaseTheory, SizeCaseTheory},
        {kObjGiven, SizeStatement},           {kObjConclusion, SizeStatement},
        {kObjDeclaration, SizeSentenceItem},  {kObjIndependence, SizeSentenceItem},
        {kObjRule, SizeSentenceItem},         {kObjCurve, SizeSentenceItem},
        {kObjAxes, SizeSentenceItem},         {kObjGridLines, SizeSentenceItem},
        {kObjContour, SizeSentenceItem},      {kObjSurface, SizeSentenceItem},
        {kObjScatter, SizeSentenceItem},      {kObjVectorField, SizeSentenceItem},
        {kObjTag, SizeSentenceItem},          {kObjPageBreak, SizePageBreak},
        {kObjTextItem, SizeTextItemFrame},    {kObjTableFunction, SizeEmptyFrame},
        {kObjGraph2D, SizeEmptyFrame},        {kObjGraph3D, SizeEmptyFrame},
    }};

constinit ObjTypeTable<DrawFn> gDrawTable{
    UnDraw,
    {
        {kObjParens, DrawGrouping},      {kObjSum, DrawRow},
        {kObjNegate, DrawRow},           {kObjProduct, DrawRow},
        {kObjRange, DrawRow},            {kObjList, DrawRow},
        {kObjLess, DrawRow},
        {kObjEqual, DrawRow},            {kObjGreater, DrawRow},
        {kObjLessEqual, DrawRow},        {kObjNotEqual, DrawRow},
        {kObjGreaterEqual, DrawRow},     {kObjCross, DrawRow},
        {kObjDot, DrawRow},              {kObjQuotient, DrawFraction},
        {kObjPower, DrawOperands},       {kObjSubscript, DrawOperands},
        {kObjSqrt, DrawSqrt},            {kObjRoot, DrawRoot},
        {kObjMatrix, DrawMatrix},        {kObjName, DrawName},
        {kObjVarRef, DrawVarRef},        {kObjInteger, DrawNumber},
        {kObjReal, DrawNumber},          {kObjNumber, DrawNumber},
        {kObjUndefined, DrawUndefined},  {kObjWildcard, DrawWildcard},
        {kObjSummation, DrawSummation},  {kObjRangeProduct, DrawRangeProduct},
        {kObjIntegral, DrawIntegral},    {kObjLimit, DrawLimit},
        {kObjEvalAt, DrawEvalAt},        {kObjDerivative, DrawDerivative},
        {kObjApply, DrawOperands},       {kObjFactorial, DrawFactorial},
        {kObjConditional, DrawConditional}, {kObjAbs, DrawAbs},
        {kObjAdjoint, DrawAdjoint},
        // Items.
        {kObjMainTheory, DrawMainTheory},     {kObjCaseTheory, DrawCaseTheory},
        {kObjGiven, DrawStatement},           {kObjConclusion, DrawStatement},
        {kObjDeclaration, DrawSentenceItem},  {kObjIndependence, DrawSentenceItem},
        {kObjRule, DrawSentenceItem},         {kObjCurve, DrawSentenceItem},
        {kObjAxes, DrawSentenceItem},         {kObjGridLines, DrawSentenceItem},
        {kObjContour, DrawSentenceItem},      {kObjSurface, DrawSentenceItem},
        {kObjScatter, DrawSentenceItem},      {kObjVectorField, DrawSentenceItem},
        {kObjTag, DrawSentenceItem},          {kObjPageBreak, DrawPageBreak},
        {kObjTextItem, DrawTextItemFrame},    {kObjTableFunction, DrawEmptyTable},
        {kObjGraph2D, DrawEmptyGraph},        {kObjGraph3D, DrawEmptyGraph},
    }};

MenuButton* NoButton(ObjHandle, int) { return nullptr; }
int NoWrapWidth(ObjHandle) { return 0; }

constinit ObjTypeTable<ItemButtonFn> gButtonTable{NoButton};
constinit ObjTypeTable<WrapWidthFn> gWrapWidthTable{NoWrapWidth};

}  // namespace

SizeFn SizeHandler(char type) { return gSizeTable[type]; }
DrawFn DrawHandler(char type) { return gDrawTable[type]; }

ItemTypeHandlers InstallItemHandlers(char type, const ItemTypeHandlers& handlers) {
  const ItemTypeHandlers before{gSizeTable[type], gDrawTable[type], gButtonTable[type],
                                gWrapWidthTable[type]};
  if (handlers.size) gSizeTable.Install(type, handlers.size);
  if (handlers.draw) gDrawTable.Install(type, handlers.draw);
  if (handlers.button) gButtonTable.Install(type, handlers.button);
  if (handlers.wrapWidth) gWrapWidthTable.Install(type, handlers.wrapWidth);
  return before;
}

MenuButton* ItemButton(ObjHandle item, int k) { return gButtonTable[TypeOf(item)](item, k); }
int ItemWrapWidth(ObjHandle container) { return gWrapWidthTable[TypeOf(container)](container); }

}  // namespace calvora

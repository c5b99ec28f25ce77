// Templates at the selection: a power, fraction, root, integral, sum, limit, derivative,
// relation or conditional that takes the selected part as its first operand, with the caret
// in the slot where typing goes on; declared names and wildcards.
#include "calc/evaluator/calculator.h"
#include "core/knowledge/binding.h"
#include "core/nodes/constructors.h"
#include "core/knowledge/decl.h"
#include "core/knowledge/declare.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/placement.h"
#include "core/nodes/unique_tree.h"
#include "core/user_services.h"
#include "editing/declared_names.h"
#include "editing/editing_services.h"
#include "editing/keys/key_handlers.h"
#include "editing/keys/key_state.h"
#include "editing/selection_extract.h"

namespace calvora {
namespace {

// The selected part: a copy of it, or of the whole leaf the caret is in or next to (the
// entry then counts as the whole node), or a placeholder.
ObjHandle CopyOfSelectedPart(SelRec& entry) {
  ObjHandle p = ExtractSel(entry.obj, entry.range, false);
  if (!p && IsLeaf(entry.obj)) {
    p = DupObj(entry.obj);
    entry.range = kSelWhole;
  }
  return p ? p : MakeUndefined();
}

// The variable the part depends on (a copy), unless Shift is held; else a placeholder.
ObjHandle TemplateVariable(ObjHandle part) {
  if (TypeOf(part) != kObjUndefined && !GetUserServices().HeldModifiers().shift) {
    UniqueTree probe(DupObj(part));
    ObjHandle v = FindUnknownVar(probe.get());
    if (v) return DupObj(v);
  }
  return MakeUndefined();
}

ObjHandle Differential(ObjHandle near) {
  ObjHandle decl = FindBuiltinDecl(FindTheory(near), kBuiltinDifferentialD);
  return decl ? MakeVarRef(decl) : GetBuiltin(kBuiltinDifferentialD);
}

ObjHandle Op(char type, std::initializer_list<ObjHandle> operands) {
  ObjHandle node = MakeNary(type, static_cast<int>(operands.size()));
  int i = 0;
  for (ObjHandle o : operands) SetChild(node, i++, o);
  return node;
}

ObjHandle DerivativeOp(ObjHandle v, char kind) {
  ObjHandle p = Op(kObjDerivative, {v});
  SetTailWord(p, kind);
  return p;
}

ObjHandle Limit(ObjHandle v, ObjHandle body, std::int32_t side) {
  bool found = TypeOf(v) != kObjUndefined;
  ObjHandle node = Op(kObjLimit, {v, found ? MakeZero() : MakeUndefined(), body});
  SetTailWord(node, side);
  return node;
}

}  // namespace

bool TypeTemplate(SelRec& entry) {
  std::int32_t code = Keys().curKeyCode;
  UniqueTree part(CopyOfSelectedPart(entry));
  ObjHandle P = part.get();
  bool pIsPlaceholder = TypeOf(P) == kObjUndefined;
  bool usesVar = code == 0x4600 || code == 0x4608 || code == 0x4800 || code == 0x4801 ||
                 code == 0x4809 || code == 0x480E || code == 0x4811 || code == 0x4812 ||
                 code == 0x4814;
  UniqueTree var(usesVar ? TemplateVariable(P) : kNoObj);
  ObjHandle v = var.get();
  ObjHandle q = MakeUndefined();  // the new placeholder
  UniqueTree ownQ(q);
  ObjHandle caret = kNoObj;
  ObjHandle node = kNoObj;
  auto takeP = [&] { return part.release(); };
  auto takeV = [&] { return var.release(); };
  auto takeQ = [&] { return ownQ.release(); };
  switch (code) {
    case 0x4004: node = MakeAbs(takeP()); break;
    case 0x4202: node = MakePower(takeP(), takeQ()); break;
    case 0x4203: node = MakeSubscript(takeP(), takeQ()); break;
    case 0x4301: node = MakeQuotient(takeP(), takeQ()); break;
    case 0x4303: node = MakeRoot(takeP(), takeQ()); break;
    case 0x4304: node = MakeSqrt(takeP()); break;
    case 0x4600:
      node = Op(kObjIntegral, {MakeProduct3(takeP(), Differential(entry.obj), takeV()), takeQ(),
                               MakeUndefined()});
      break;
    case 0x4608:
      node = Op(kObjEvalAt, {takeP(), MakeEquation(takeV(), MakeMinusOne()),
                             MakeEquation(takeQ(), MakeOne())});
      break;
    case 0x4800:
      node = Op(kObjIntegral, {MakeProduct3(takeP(), Differential(entry.obj), takeV())});
      break;
    case 0x4801:
      node = Op(kObjConditional, {MakeCases2(takeP(), MakeBinary(kObjLess, takeV(), MakeZero()),
                                             takeQ(),
                                             MakeBinary(kObjGreaterEqual, MakeUndefined(),
                                                        MakeZero()))});
      break;
    case 0x4802: node = MakeBinary(kObjGreaterEqual, takeP(), takeQ()); break;
    case 0x4803: node = MakeBinary(kObjNotEqual, takeP(), takeQ()); break;
    case 0x4804: node = MakeBinary(kObjLessEqual, takeP(), takeQ()); break;
    case 0x4805: node = MakeBinary(kObjCross, takeP(), takeQ()); break;
    case 0x4806: node = MakeBinary(kObjDot, takeP(), takeQ()); break;
    case 0x4808: node = MakeUnary(kObjAdjoint, takeP()); break;
    case 0x4809: node = MakeProduct(DerivativeOp(takeV(), 'p'), takeP()); break;
    case 0x480A: node = Op(kObjSummation, {takeP(), takeQ(), MakeUndefined()}); break;
    case 0x480B:
      node = Op(kObjRangeProduct, {takeP(), takeQ(), MakeUndefined(), MakeUndefined()});
      break;
    case 0x480C: node = MakeNegate(takeP()); break;
    case 0x480D: node = MakeDifference(takeP(), takeQ()); caret = q; break;
    case 0x480E: node = Limit(takeV(), takeP(), 0); break;
    case 0x4810: node = MakeRange(takeP(), takeQ()); break;
    case 0x4811: node = Limit(takeV(), takeP(), '+'); break;
    case 0x4812: node = Limit(takeV(), takeP(), '-'); break;
    case 0x4813: node = MakeProduct(Differential(entry.obj), takeQ()); caret = q; break;
    case 0x4814: node = MakeProduct(DerivativeOp(takeV(), 'd'), takeP()); break;
    case 0x4815: node = Op(kObjIntegral, {takeP()}); break;
    case 0x4816: node = Op(kObjIntegral, {takeP(), takeQ(), MakeUndefined()}); caret = q; break;
    default: return false;
  }
  if (pIsPlaceholder && code != 0x4813 && code != 0x480D && code != 0x4816) caret = P;
  if (!caret && usesVar) caret = v;
  if (!caret) caret = ChildCount(node) == 1 ? GetChild(node, 0) : GetChild(node, 1);
  InsertTyped(node, entry, caret, kSelWhole);
  return true;
}

bool TypeDeclaredName(SelRec& entry) {
  std::int32_t code = Keys().curKeyCode;
  ObjHandle declared = GetNameFromKeyNum(code & 0xFF, nullptr);
  if (!declared) return false;
  ObjHandle name = DupObj(declared);
  ObjHandle decl = VarLookup(FindTheory(entry.obj), name);
  if (decl && DeclClassOf(decl) == kClassFunction) {
    UniqueTree ownName(name);
    ObjHandle P = CopyOfSelectedPart(entry);
    ObjHandle node = MakeApply(ownName.release(), P);
    InsertTyped(node, entry, P, kSelWhole);
    return true;
  }
  InsertTyped(name, entry, name, kSelWhole);
  return true;
}

bool TypeWildcard(SelRec& entry) {
  ObjHandle w = MakeWildcard(static_cast<char>(Keys().curKeyCode & 0xFF));
  InsertTyped(w, entry, w, kSelWhole);
  return true;
}

}  // namespace calvora

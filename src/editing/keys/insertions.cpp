// Special insertions: random numbers from a small pool and the internal codes of the
// macros (a built-in around a copy of the selection in a new statement, the Newton
// preparation, an equation split into its two sides).
#include <chrono>
#include <cmath>

#include "algebra/commands/macros/newton_macro.h"
#include "algebra/commands/manipulations/numeric_commands.h"
#include "algebra/commands/steps/conclusions.h"
#include "algebra/record/conclusion.h"
#include "core/knowledge/binding.h"
#include "core/nodes/constructors.h"
#include "core/knowledge/decl.h"
#include "core/knowledge/declare.h"
#include "core/errors.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/placement.h"
#include "core/nodes/unique_tree.h"
#include "editing/editing_services.h"
#include "editing/keys/command_codes.h"
#include "editing/keys/key_handlers.h"
#include "editing/keys/key_state.h"
#include "editing/keys/obj_edit.h"
#include "editing/selection_extract.h"
#include "editing/undo_buffer.h"

namespace calvora {
namespace {

struct RandomPool {
  double values[16] = {0.1379, 0.8521, 0.4402, 0.6187, 0.2954, 0.7733, 0.0518, 0.9046,
                       0.3611, 0.5289, 0.1847, 0.6925, 0.4170, 0.9612, 0.2408, 0.5753};
  int index = 0;
};

RandomPool& Pool() {
  static RandomPool pool;
  return pool;
}

// The built-in of each code 0x8001-0x8006.
int BuiltinOfCode(std::int32_t code) {
  switch (code) {
    case 0x8001: return 38;
    case 0x8002: return 37;
    case 0x8003: return 36;
    case 0x8004: return 33;
    case 0x8005: return 34;
    case 0x8006: return 42;
    default: return 0;
  }
}

ObjHandle PartOf(const SelRec& entry) {
  ObjHandle p = ExtractSel(entry.obj, entry.range, false);
  return p ? p : DupObj(entry.obj);
}

void BuiltinIntoNewStatement(SelRec& entry, int builtin) {
  ObjHandle item = FindProp(entry.obj);
  if (!item) RaiseError(kMsgNotebookDataError);
  UniqueTree given(NewProp(MakeBuiltinApply(builtin, PartOf(entry))));
  ObjHandle placed = given.get();
  InsertPropAfter(placed, item);
  (void)given.release();
  if (Keys().undoEnabled) UndoSavePropIns(placed);
  Select(placed, kSelWhole);
  NoteObjChanged(GetChild(placed, 0));
  DoCalculate();
}

void DeclareVariable(const char* name, ObjHandle container) {
  ObjHandle decl = VarLookupStr(container, name);
  if (decl && DeclClassOf(decl) == kClassVariable) return;
  DeclareVar(name, kClassVariable, container);
  GetEditingServices().NotebookCommand(kCodeRefresh);
}

void SplitEquationSides(SelRec& entry) {
  ObjHandle item = FindProp(entry.obj);
  ObjHandle eq = entry.obj;
  if (!item || TypeOf(eq) != kObjEqual) {
    Select(entry.obj, entry.range);
    return;
  }
  DeclareVariable("y", FindTheory(item));
  auto side = [&](int i) {
    ObjHandle y = MakeSubscript(MakeName("y"), MakeInteger(i + 1));
    return MakeEquation(y, DupObj(GetChild(eq, i)));
  };
  UniqueTree first(NewConclusion(side(0)));
  ObjHandle a = first.get();
  InsertSubProp(a, item);
  (void)first.release();
  UniqueTree second(NewConclusion(side(1)));
  ObjHandle b = second.get();
  InsertSubProp(b, a);
  (void)second.release();
  // The first side rests on the equation's statement, the second on the first.
  txconc(a, item);
  txconc(b, a);
  if (Keys().undoEnabled) {
    UndoSavePropIns(a);
    UndoSavePropIns(b);
  }
  Select(a, kSelWhole);
  Select(b, kSelWhole);
  MarkKeyChange();
  GetEditingServices().NotebookCommand(kCodeRefresh);
}

}  // namespace

void AddEntropy(unsigned char byte) {
  RandomPool& p = Pool();
  p.values[p.index] += byte / 255.0;
  if (p.values[p.index] > 1) p.values[p.index] -= 1;
  p.index = (p.index + 1) % 16;
}

void InitRandomPool() {
  for (int i = 0; i < 16; ++i) {
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                  std::chrono::steady_clock::now().time_since_epoch())
                  .count();
    AddEntropy(static_cast<unsigned char>(ms & 0xFF));
  }
}

void TypeRandom(SelRec& entry) {
  RandomPool& p = Pool();
  double x = p.values[p.index];
  double next = std::exp(x + 9.1);
  p.values[p.index] = next - std::floor(next);
  ObjHandle number = MakeReal(x);
  InsertTyped(number, entry, number, kSelWhole);
}

bool InternalCode(SelRec& entry) {
  std::int32_t code = Keys().curKeyCode;
  if (int builtin = BuiltinOfCode(code)) {
    BuiltinIntoNewStatement(entry, builtin);
    return true;
  }
  if (code == kCodeNewtonSolve) {
    PrepareNewtonSolve(entry.obj);
    MarkKeyChange();
    return true;
  }
  if (code == kCodeSplitEquation) {
    SplitEquationSides(entry);
    return true;
  }
  return false;
}

}  // namespace calvora

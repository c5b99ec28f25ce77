// The first stage of the selection step: the commands that act on the selection as a
// whole, before any selected part gets the code.
#include "editing/keys/cell_numbers.h"
#include "algebra/commands/macros/mini_expand.h"
#include "algebra/commands/manipulations/algebra_commands.h"
#include "algebra/commands/manipulations/apply_mode.h"
#include "algebra/commands/manipulations/factor_commands.h"
#include "algebra/commands/manipulations/integrate_commands.h"
#include "algebra/commands/manipulations/numeric_commands.h"
#include "algebra/commands/manipulations/taylor.h"
#include "calc/evaluator/calc_commands.h"
#include "core/knowledge/declare.h"
#include "editing/editing_services.h"
#include "editing/keys/command_codes.h"
#include "editing/keys/key_selection.h"
#include "editing/keys/key_state.h"

namespace calvora {
namespace {

using Manipulation = void (*)();

Manipulation ManipulationOf(std::int32_t code) {
  switch (code) {
    case 0x7001: return &DoSimplify;
    case 0x7002: return &DoExpand;
    case 0x7003: return &DoTransform;
    case 0x7004: return &DoCalculate;
    case 0x7005: return &DoMiniExpand;
    case 0x7006: return &DoCollect;
    case 0x7007: return &DoFactor;
    case 0x7009: return &DoIsolate;
    case 0x700A: return &DoMoveOver;
    case 0x700B: return &DoCommute;
    case 0x700C: return &DoTaylor;
    case 0x700D: return &StartApplying;
    case 0x700E: return &DoUnCalculate;
    case 0x700F:
    case 0x7011: return &DoIntegrateByParts;
    case 0x7010: return &DoSubstitute;
    case 0x702E: return &DoIntegrateBySubst;
    case 0x7037: return &DoSolveNumerically;
    default: return nullptr;
  }
}

bool IsTextCommand(std::int32_t code) {
  std::int32_t family = code & 0xFF00;
  return family == 0x6000 || family == 0x6700 || code == kCodeTextFont;
}

}  // namespace

bool DoEditCommand(std::int32_t code) {
  KeyState& k = Keys();
  EditingServices& s = GetEditingServices();
  if (code == kCodeNop) {
    k.somethingChanged = true;
    return true;
  }
  if (IsTextCommand(code)) {
    s.SelectionCommand(code);
    return true;
  }
  if ((code & 0xFF00) == 0x4100) {
    AddAccentToName(code);
    k.somethingChanged = true;
    return true;
  }
  switch (code) {
    case kCodeCut:
    case kCodeClear:
      if (code == kCodeCut) s.SelectionCommand(code);
      k.somethingChanged = true;
      return false;  // the key handlers delete the selection
    case kCodeCopy:
    case kCodeCopyPicture:
    case kCodeCopyEncoding:
    case kCodeSavePdf:
      s.SelectionCommand(code);
      return true;
    case kCodePaste:
    case kCodeCopyPdf:
    case kCodeToggleRuler:
      s.SelectionCommand(code);
      k.somethingChanged = true;
      return true;
    case kCodeNumberCells: {
      CellNumbers numbers;
      if (!AskCellNumbers(&numbers)) return true;
      k.somethingChanged = true;
      return false;  // the key handlers number the cells
    }
    default: break;
  }
  if ((code & 0xFF00) == 0x7000) {
    if (Manipulation m = ManipulationOf(code)) {
      m();
      if (code != 0x7037) k.somethingChanged = true;
    }
    return true;
  }
  return false;
}

}  // namespace calvora

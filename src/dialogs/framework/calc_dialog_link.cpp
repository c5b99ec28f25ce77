#include "dialogs/framework/dialog_controls.h"
#include "core/user_services.h"
#include "dialogs/framework/calc_dialog_link.h"

#include "core/nodes/equality.h"
#include "core/knowledge/name_list.h"
#include "core/nodes/obj_traits.h"
#include "core/text/resstrings.h"
#include "dialogs/framework/dialog_state.h"
#include "dialogs/framework/dialog_widget.h"
#include "dialogs/dialogs_services.h"
#include "platform/dialog_host/list_control.h"
#include "platform/dialog_host/message_box.h"
#include "ui/list_box.h"

namespace calvora {
namespace {

platform::ListControl* ControlOf(int itemId) {
  return platform::FindListControl(CurrentDialog(), itemId);
}

}  // namespace

void ShowCalculationMessage(int message) { GetUserServices().ShowError(message); }

void DrawFramedDialogExpr(oGraphPort& port) {
  DrawDialogExpr(port);
  port.frameZone(port.frame, 1, kOpaqueBlack, 0, 0);
}

void DrawFramedExpr(oGraphPort& port, ObjHandle expression) {
  if (!expression) return;
  DialogExprScope shown(expression);
  DrawFramedDialogExpr(port);
}

DialogExprScope::DialogExprScope(ObjHandle expression) : saved_(DialogExpr()) { DialogExpr() = expression; }
DialogExprScope::~DialogExprScope() { DialogExpr() = saved_; }

int PreparedNameIndex(ObjHandle current) {
  if (!current || !IsVariable(current)) return -1;
  for (int i = 0; i < PreparedNameCount(); ++i)
    if (IsEqual(PreparedName(i), current)) return i;
  return -1;
}

void DialogNameList::attach(int itemId, void* list, int selection) {
  reset();
  itemId_ = itemId;
  list_ = list;
  selection_ = selection;
}

void DialogNameList::fill() {
  platform::ListControl* c = ControlOf(itemId_);
  if (!c) return;
  c->resetContent();
  for (int i = 0; i < PreparedNameCount(); ++i) c->insertEmpty(i);
  c->setCurrentSelection(selection_);
}

bool DialogNameList::command(int code) {
  return TrackListNotification(itemId_, code, &selection_);
}

void DialogNameList::reset() {
  delete static_cast<oListBox*>(list_);
  list_ = nullptr;
}

}  // namespace calvora

// What the calculation dialogs (Taylor series, new table, differential equations, numeric
// integration) share beyond the dialog layer: their message boxes (through the dialogs'
// services), their framed expression view, and the declared-name lists.
//
// DialogNameList drives one declared-name list from a dialog procedure: it owns the list box
// that FillVarListBox made (the name list box of ui/name_list_box.h), fills the list control
// with one entry per prepared name, keeps the chosen entry, and interprets the list's
// notifications as the list boxes do.
#pragma once

#include "core/handle.h"

namespace calvora {

class oGraphPort;

// Shows message n through the dialogs' services.
void ShowCalculationMessage(int message);

// The expression view of these dialogs: DialogExpr centred in the view, framed by a
// one-pixel black line along the view's edge.
void DrawFramedDialogExpr(oGraphPort& port);
// The same with the expression in place of DialogExpr (nothing without an expression).
void DrawFramedExpr(oGraphPort& port, ObjHandle expression);

// DialogExpr shows the expression for as long as the scope lives, then the previous one.
class DialogExprScope {
 public:
  explicit DialogExprScope(ObjHandle expression);
  ~DialogExprScope();
  DialogExprScope(const DialogExprScope&) = delete;
  DialogExprScope& operator=(const DialogExprScope&) = delete;

 private:
  ObjHandle saved_;
};

// The index of `current` among the prepared names (compared as expressions), or -1 when it
// is none, not a variable or not listed.
int PreparedNameIndex(ObjHandle current);

class DialogNameList {
 public:
  DialogNameList() = default;
  ~DialogNameList() { reset(); }
  DialogNameList(const DialogNameList&) = delete;
  DialogNameList& operator=(const DialogNameList&) = delete;

  // Takes the list box FillVarListBox made for the dialog item (may be null), remembering
  // `selection`.
  void attach(int itemId, void* list, int selection);
  // One entry per prepared name in the item's list control, the remembered one selected.
  void fill();
  // The list's notification: a selection change takes the control's selection, a double
  // click sets the double-click flag; true for either (the flag is cleared otherwise).
  bool command(int code);
  int selection() const { return selection_; }
  void* list() const { return list_; }
  // Deletes the list box.
  void reset();

 private:
  int itemId_ = 0;
  void* list_ = nullptr;
  int selection_ = -1;
};

}  // namespace calvora

// Expression views of dialogs: an "otherport" control turned into a port that the dialog
// draws into. The view's coordinates run from (0, 0) at its top-left corner to its width
// and height, wherever it sits in the dialog. When the view is painted, its draw callback
// is called with the control id while the port draws into the view's paint.
//
// DialogExpr is the expression that dialog views (and lesson steps) show; whoever runs the
// dialog sets it and the views borrow it. The typeset display draws it (DrawDialogExpr)
// through the drawer it installs; without one nothing is drawn.
#pragma once
#include <cstdint>
#include <functional>

#include "core/handle.h"
#include "core/zone.h"
#include "platform/dialog_host/dialog_host.h"
#include "ports/ports/native_port.h"

namespace calvora {

using DlgDrawCallback = std::function<void(std::int32_t id)>;

class oDlgWidget : public oNativePort {
 public:
  // A view on the item of the dialog; the port draws on the item's backing image.
  oDlgWidget(platform::DialogHandle dialog, int id, DlgDrawCallback draw);
  // Forgets the view; when the item still exists it is hidden.
  ~oDlgWidget() override;
  oDlgWidget(const oDlgWidget&) = delete;
  oDlgWidget& operator=(const oDlgWidget&) = delete;

  // The pointer's position in the view's coordinates, less the origin offset.
  void getMouse(int* x, int* y);
  // Calls the draw callback with the view's id.
  void drawNow();

  int itemId() const { return id_; }
  platform::DialogHandle dialog() const { return dialog_; }
  platform::WindowId view() const { return view_; }

 private:
  platform::DialogHandle dialog_;
  int id_;
  platform::WindowId view_;
  DlgDrawCallback draw_;
};

// Makes the item `id` of CurrentDialog an expression view drawn by `draw` (called while the
// dialog fills its controls); the dialog owns the view and deletes it when it is destroyed.
oDlgWidget* AttachDlgWidget(int id, DlgDrawCallback draw);

// Deletes a dialog's expression view and clears the dialog's pointer to it and, when given,
// the caller's pointer that showed it while the dialog ran.
inline void DeleteDlgView(oDlgWidget*& view, void** shown = nullptr) {
  delete view;
  view = nullptr;
  if (shown) *shown = nullptr;
}
// The paint of a view's backing image: the callback draws within `invalid`.
void PaintDlgWidget(platform::WindowId view, int id, const Zone& invalid);

// ---- the shown expression (the current state's published expression)
ObjHandle& DialogExpr();
using DialogExprDrawer = void (*)(oGraphPort& port, ObjHandle expr, const Zone& zone);
void SetDialogExprDrawer(DialogExprDrawer drawer);
// Erases the view's frame (unless `erase` is false) and draws DialogExpr centred in it.
void DrawDialogExpr(oGraphPort& port, bool erase = true);

}  // namespace calvora

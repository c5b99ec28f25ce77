#include "dialogs/framework/dialog_runner.h"

#include <utility>

#include "dialogs/framework/dialog_state.h"
#include "platform/surfaces/screen.h"
#include "ui/window.h"

namespace calvora {

namespace {

DialogTemplateLoader& Loader() {
  static DialogTemplateLoader loader;
  return loader;
}

bool IsNone(const platform::DialogOwnerRef& o) {
  return !o.window && o.dialog == platform::kNoDialog;
}

// The frame window, else the live current dialog, else the active window.
platform::DialogOwnerRef FindOwner() {
  OwnerWindow o = GetOwnerWindow(false);
  return platform::DialogOwnerRef{o.window, o.dialog};
}

// A remembered owner still exists: a window of the window set or a live dialog.
bool OwnerAlive(const platform::DialogOwnerRef& o) {
  return o.window ? WindowOfNative(o.window) != nullptr : platform::IsLiveWindow(o.dialog);
}

void EnableOthers(const platform::DialogOwnerRef& except, bool enable) {
  EnableOtherWindows(WindowOfNative(except.window), enable);
}

bool LoadTemplate(int dialogId, platform::DialogTemplate& out) {
  if (Loader()) return Loader()(dialogId, out);
  return platform::LoadDialogTemplate(dialogId, out);
}

}  // namespace

void DisableOtherWindows(platform::DialogOwnerRef except) { EnableOthers(except, false); }

int RunDialog(int dialogId, platform::DialogClient& procedure) {
  DialogState& s = Dialogs();
  platform::DialogOwnerRef found = FindOwner();
  if (!IsNone(found)) s.owner = found;
  if (!OwnerAlive(s.owner)) s.owner = found;
  platform::DialogOwnerRef owner = s.owner;
  DisableOtherWindows(owner);
  SetDoubleClickFlag(false);
  s.result = -1;
  platform::DialogTemplate tmpl;
  // The dialog current before this one (a dialog that runs another) is current again after
  // it, however it ended: a dialog closed by the window system or ended from outside leaves
  // no stale current dialog behind, which would keep the notebook from taking keys.
  const platform::DialogHandle before = CurrentDialog();
  try {
    if (LoadTemplate(dialogId, tmpl)) s.result = platform::RunModalDialog(tmpl, owner, procedure);
  } catch (...) {
    // The dialog ended on an error: nothing of it stays current.
    SetCurrentDialog(before);
    s.busy = false;
    EnableOthers(owner, true);
    SetDoubleClickFlag(false);
    throw;
  }
  SetCurrentDialog(before);
  EnableOthers(owner, true);
  SetDoubleClickFlag(false);
  return s.result;
}

void PlaceDialog(platform::DialogHandle dialog, int dialogId) {
  platform::ScreenInfo screen = platform::QueryScreen();
  Zone frame = platform::DialogFrame(dialog);
  DialogPoint fallback;
  DialogPoint* entry = DialogPositionEntry(dialogId);
  if (!entry) entry = &fallback;
  int x = entry->x, y = entry->y;
  if (x == -1 && y == -1) {
    x = (screen.widthPx - (frame.right - frame.left)) / 2;
    y = (screen.heightPx - (frame.bottom - frame.top)) / 2;
  }
  // A dialog left beyond the right or bottom edge comes back onto the screen (one larger than
  // the screen keeps its top-left corner).
  const int w = frame.right - frame.left, h = frame.bottom - frame.top;
  if (w <= screen.widthPx && x > screen.widthPx - w) x = screen.widthPx - w;
  if (h <= screen.heightPx && y > screen.heightPx - h) y = screen.heightPx - h;
  if (x < 0) x = 1;
  if (y < 0) y = 1;
  entry->x = x;
  entry->y = y;
  platform::MoveDialog(dialog, x, y);
}

void SetDialogTemplateLoader(DialogTemplateLoader loader) { Loader() = std::move(loader); }

}  // namespace calvora

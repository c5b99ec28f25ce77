#include "ui/cursors.h"

#include "platform/windows/cursor.h"
#include "platform/windows/cursor_images.h"
#include "ui/hover_tips.h"
#include "ui/window.h"

namespace calvora {
namespace {

struct CursorManager {
  int kind = 0;
  bool saved = false;  // the busy cursor is up
};

CursorManager& Manager() {
  static CursorManager manager;
  return manager;
}

// Where the cursor shows: the window under the mouse, else the focus window.
platform::Window* CursorWindow() {
  if (oWindow* w = Hover().window; w && w->native()) return w->native();
  if (oWindow* f = FocusPane(); f && f->native()) return f->native();
  return nullptr;
}

void Apply() {
  if (platform::Window* w = CursorWindow()) w->setCursorShape(CursorShapeOfKind(Manager().kind));
}

}  // namespace

int CursorShapeOfKind(int kind) {
  static const int kOwn[9] = {platform::kCursorShapeArrow, platform::kCursorShapeIBeam, 7, 8, 6, 5, 4, 2, 3};
  return kind >= 0 && kind <= 8 ? kOwn[kind] : platform::kCursorShapeArrow;
}

void SetCursorKind(int kind) {
  CursorManager& m = Manager();
  if (m.saved) {
    m.saved = false;
    platform::SetAppCursor(platform::AppCursor::kNormal);
  }
  m.kind = kind;
  Apply();
}

int CurrentCursorKind() { return Manager().kind; }

void BeginBusyCursor() {
  CursorManager& m = Manager();
  if (m.saved) return;
  m.saved = true;
  platform::SetAppCursor(platform::AppCursor::kWait);
}

void EndBusyCursor() {
  CursorManager& m = Manager();
  if (!m.saved) return;
  m.saved = false;
  platform::SetAppCursor(platform::AppCursor::kNormal);
  Apply();
}

bool IsBusyCursor() { return Manager().saved; }

void ResetCursor() {
  Manager().kind = 0;
  if (!Manager().saved) Apply();
}

void InitCursorManager() {
  Manager() = CursorManager{};
  BeginBusyCursor();
}

void FreeCursorManager() {
  Manager().saved = false;
  Manager().kind = 0;
  platform::SetAppCursor(platform::AppCursor::kNormal);
}

}  // namespace calvora

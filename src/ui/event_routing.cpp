#include "ui/event_routing.h"

#include <algorithm>

#include "core/errors.h"
#include "core/user_services.h"
#include "ports/ports/dc_pool.h"
#include "ui/cursors.h"
#include "ui/hover_tips.h"
#include "ui/key_target.h"
#include "ui/scroll_pane.h"
#include "ui/ui_services.h"
#include "ui/window.h"
#include "ui/window_set.h"

namespace calvora {
namespace {

using platform::ScrollAction;

oWindow* PaneOf(platform::Window& w) { return static_cast<oWindow*>(w.userData()); }

// Keys go to the focus window's panes.
// Keys go to the focus window. Before the window system's activation notice has arrived (the
// first keys typed while the program starts), a document window that received a key takes
// it itself, so that no key is lost.
class FocusKeys : public KeyTarget {
 public:
  explicit FocusKeys(oWindow* received) : received_(received) {}
  bool keystroke(int code) override {
    oWindow* f = Target();
    return f && f->keystroke(code);
  }
  bool deadKey(int character, int flags) override {
    oWindow* f = Target();
    return f && f->deadKey(character, flags);
  }
  bool doubleByteChar(int code) override {
    oWindow* f = Target();
    return f && f->doubleByteChar(code);
  }

 private:
  oWindow* Target() const {
    if (oWindow* f = FocusPane()) return f;
    return received_ && (received_->kind & kWindowDocument) ? received_ : nullptr;
  }
  oWindow* received_;
};

bool IsModifierKey(int vk) {
  return vk == platform::kVkShift || vk == platform::kVkControl || vk == platform::kVkMenu;
}

oScrollPane* ScrollPaneOf(oWindow* w) { return w ? dynamic_cast<oScrollPane*>(w->content) : nullptr; }

// Minimising the last document window hides the floating windows; restoring shows them.
void OnMinimised(oWindow* w, bool minimised) {
  if (!minimised) {
    if (Windows().windowsHidden) ShowWindowsOfKind(kWindowDocument, 1, ShowCommand::kShowNoActivate);
    return;
  }
  bool allMinimised = true;
  oWindow* firstRestored = nullptr;
  for (AppWindow* a : WindowSetSnapshot()) {
    auto* d = dynamic_cast<oWindow*>(a);
    if (!d || !(d->kind & kWindowDocument) || !d->native()) continue;
    if (!d->native()->isMinimised()) {
      allMinimised = false;
      if (!firstRestored) firstRestored = d;
    }
  }
  (void)w;
  if (allMinimised) {
    HideTip(kTipDelayAfterHide);
    ShowWindowsOfKind(kWindowFloating, 0, ShowCommand::kHide);
  } else if (Windows().appActive && !FocusWindow() && firstRestored) {
    firstRestored->native()->activate();
  }
}

class Router : public platform::WindowHandler {
 public:
  void paint(platform::Window& w, const platform::Region& invalid) override {
    if (oWindow* pane = PaneOf(w)) DispatchPaint(pane, invalid);
  }
  void mouseDown(platform::Window& w, int x, int y, bool right, bool dbl) override {
    oWindow* pane = PaneOf(w);
    if (!pane) return;
    Routing().doubleClick = dbl;
    if (right) DispatchRightClick(pane, x, y);
    else DispatchClick(pane, x, y);
  }
  void mouseUp(platform::Window& w, int, int, bool right) override {
    if (!right && PaneOf(w) && FocusWindow()) UpdateCursorUnderMouse();
  }
  void mouseMove(platform::Window& w, int x, int y) override {
    if (oWindow* pane = PaneOf(w)) HandleMouseMove(pane, x, y);
  }
  void wheel(platform::Window& w, int delta) override { RouteWheel(PaneOf(w), delta); }
  void scroll(platform::Window& w, bool vertical, ScrollAction action, int track) override {
    RouteScroll(PaneOf(w), vertical, action, track);
  }
  void keyDown(platform::Window& w, const platform::KeyEvent& e) override {
    oWindow* pane = PaneOf(w);
    if (!pane) return;
    if (IsModifierKey(e.virtualKey)) UpdateCursorUnderMouse();
    if (pane->kind & kWindowFloating) {
      if (oWindow* f = FocusPane(); f && f->native()) f->native()->giveFocus();
    }
    FocusKeys keys(pane);
    GetUiServices().KeyDown(e, &keys);
  }
  void keyUp(platform::Window&, const platform::KeyEvent& e) override {
    GetUiServices().KeyUp(e);
    if (IsModifierKey(e.virtualKey)) UpdateCursorUnderMouse();
  }
  void resized(platform::Window& w, int width, int height) override {
    ApplyClientSize(PaneOf(w), width, height);
  }
  void closeRequested(platform::Window& w) override {
    oWindow* pane = PaneOf(w);
    if (!pane) return;
    if ((pane->kind & kWindowFloating) && Windows().lastDocument && Windows().lastDocument->native())
      Windows().lastDocument->native()->activate();
    pane->close();
  }
  void activated(platform::Window& w, bool active, bool toProgram) override {
    oWindow* pane = PaneOf(w);
    if (!pane) return;
    if (pane->kind & kWindowFloating) OnFloatingActivate(pane, active, toProgram);
    else OnActivate(pane, active, toProgram);
  }
  void minimised(platform::Window& w, bool minimised) override {
    if (oWindow* pane = PaneOf(w)) OnMinimised(pane, minimised);
  }
  void cursorWanted(platform::Window& w) override {
    if (PaneOf(w)) w.setCursorShape(CursorShapeOfKind(Hover().cursorKind));
  }
};

}  // namespace

RoutingState& Routing() {
  static RoutingState state;
  return state;
}

oPane* CurrentPaintPane() { return Routing().paintPane; }

platform::WindowHandler& PaneEventRouter() {
  static Router router;
  return router;
}

void DispatchPaint(oWindow* pane, const platform::Region& region) {
  if (!pane || Windows().paintingSuppressed || region.isEmpty()) return;
  Routing().paintPane = pane;
  SetPainting(true);
  const platform::WindowId id = pane->id();
  BeginPortPaint(id, region);
  int raised = RunGuarded([pane] {
    pane->setHiliteShown(false);
    pane->draw();
    pane->setHiliteShown(true);
  });
  EndPortPaint(id);
  if (raised) ClearErrorFlag();
  SetPainting(false);
  Routing().paintPane = nullptr;
}

void DispatchClick(oWindow* pane, int x, int y) {
  RoutingState& r = Routing();
  if (r.mouseBusy || !pane) return;
  r.mouseBusy = true;
  GetUiServices().ReadModifierKeys();
  bool held = FocusWindow() && !platform::MouseDragRunning();
  if (held) HoldTips(pane, true);
  Point p{x - pane->originX, y - pane->originY};
  int raised = RunGuarded([pane, p] {
    // The window's device stays open for the click; a click that closes the window gives the
    // use back with the window.
    pane->setPort();
    pane->click(p);
    if (InWindowSet(pane)) pane->unsetPort();
  });
  // The pane is only compared from here on: the click may have closed its window.
  if (held && InWindowSet(pane)) HoldTips(pane, false);
  if (raised) {
    ClearErrorFlag();
    GetUserServices().ShowError(raised);
  }
  r.mouseBusy = false;
}

int DispatchRightClick(oWindow* pane, int x, int y) {
  RoutingState& r = Routing();
  if (r.mouseBusy || !pane) return 0;
  r.mouseBusy = true;
  GetUiServices().ReadModifierKeys();
  bool held = FocusWindow() && !platform::MouseDragRunning();
  if (held) HoldTips(pane, true);
  Point p{x - pane->originX, y - pane->originY};
  int result = 0;
  int raised = RunGuarded([pane, p, &result] { result = pane->rightClick(p); });
  if (held && InWindowSet(pane)) HoldTips(pane, false);
  if (raised) {
    ClearErrorFlag();
    GetUserServices().ShowError(raised);
  }
  r.mouseBusy = false;
  return result;
}

int ScrollStep(const pScrollBar& b, ScrollAction action, int track) {
  const int remaining = b.total - (b.position + b.visible);
  const int before = b.position;
  if (b.visible > b.total) return 0;
  const bool h = !b.vertical;
  switch (action) {
    case ScrollAction::kLineUp: return -std::max(0, std::min(before, b.lineStep));
    case ScrollAction::kLineDown: return std::max(0, std::min(remaining, b.lineStep));
    // Horizontally a page moves by a line, as the bar of a text has always done here.
    case ScrollAction::kPageUp: return -std::max(0, std::min(before, h ? b.lineStep : b.pageStep));
    case ScrollAction::kPageDown: return std::max(0, std::min(remaining, h ? b.lineStep : b.pageStep));
    case ScrollAction::kThumbTrack:
    case ScrollAction::kThumbPosition:
      return std::clamp(track, 0, std::max(0, b.total - b.visible)) - b.position;
    case ScrollAction::kTop: return -before;
    case ScrollAction::kBottom: return std::max(0, remaining);
    default: return 0;
  }
}

int WheelStep(const pScrollBar& b, int n) {
  if (b.visible > b.total || n == 0) return 0;
  const int remaining = b.total - (b.position + b.visible);
  const long amount = static_cast<long>(n < 0 ? -n : n) * b.wheelFactor * b.lineStep;
  if (n >= 1) return -static_cast<int>(std::min<long>(b.position, amount));
  return static_cast<int>(std::max<long>(0, std::min<long>(remaining, amount)));
}

namespace {

void ApplyStep(oScrollPane* sp, pScrollBar& b, int d) {
  if (d == 0) return;
  b.set(b.position + d, b.visible, b.total);
  sp->scrollBy(d, b.vertical, true);
}

}  // namespace

void RouteScroll(oWindow* w, bool vertical, ScrollAction action, int track) {
  oScrollPane* sp = ScrollPaneOf(w);
  if (!sp || !sp->bar(vertical)) return;
  pScrollBar& b = *sp->bar(vertical);
  ApplyStep(sp, b, ScrollStep(b, action, track));
}

void RouteWheel(oWindow* w, int delta) {
  oScrollPane* sp = ScrollPaneOf(w);
  if (!sp || !sp->verticalBar) return;
  pScrollBar& b = *sp->verticalBar;
  b.wheelRest += delta;
  int notches = b.wheelRest / 120;
  b.wheelRest -= notches * 120;
  ApplyStep(sp, b, WheelStep(b, notches));
}

void ApplyClientSize(oWindow* w, int width, int height) {
  if (!w) return;
  int dx = width - (w->width - 1), dy = height - (w->height - 1);
  if (dx == 0 && dy == 0) return;
  w->resized(dx, dy);
  w->invalidate(nullptr);
}

}  // namespace calvora

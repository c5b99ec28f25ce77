#include "ui/window.h"

#include <map>

#include "core/app_flags.h"
#include "core/errors.h"
#include "ports/ports/dc_pool.h"
#include "ports/ports/portdc.h"
#include "ui/event_routing.h"
#include "ui/hover_tips.h"
#include "ui/modal_state.h"
#include "ui/ui_services.h"

namespace calvora {
namespace {

std::map<platform::WindowId, oWindow*>& ById() {
  static auto* ids = new std::map<platform::WindowId, oWindow*>;
  return *ids;
}

bool Embedded() { return GetAppFlags().embedded; }

bool ModalUp() { return GetModalState().currentDialog != platform::kNoDialog; }

platform::WindowKind NativeKind(int kind) {
  if (kind & kWindowFloating) return platform::WindowKind::kFloater;
  if (kind & kWindowDocument) return platform::WindowKind::kFrame;
  return platform::WindowKind::kPlain;
}

std::vector<oWindow*> SetWindows() {
  std::vector<oWindow*> out;
  for (AppWindow* a : WindowSetSnapshot())
    if (auto* w = dynamic_cast<oWindow*>(a)) out.push_back(w);
  return out;
}

// The default place of a frame: a quarter to three quarters of the screen, clear of the
// floating window above or below it.
Zone DefaultFrameZone() {
  Zone s = platform::ScreenAvailableZone();
  int w = s.right - s.left, h = s.bottom - s.top;
  Zone z{s.left + w / 4, s.top + h / 4, s.left + 3 * w / 4, s.top + 3 * h / 4, 0, 0};
  if (oWindow* f = Windows().floating; f && f->native()) {
    Zone fz = f->native()->frameZone();
    if (fz.bottom > s.top + 2 * h / 3) z.bottom = fz.top - 1;
    else z.top = fz.bottom + 1;
  }
  return z;
}

}  // namespace

WindowState& Windows() {
  static WindowState state;
  return state;
}

oWindow* WindowOfHandle(platform::WindowId id) {
  auto it = ById().find(id);
  if (it == ById().end() || !InWindowSet(it->second)) return nullptr;
  return it->second;
}

oWindow* FocusPane() { return dynamic_cast<oWindow*>(FocusWindow()); }

// ---- oWindow

oWindow::oWindow() = default;

void oWindow::create(const char* title, const Zone* zone, int k) {
  shown = false;
  kind = k;
  native_ = std::make_unique<platform::Window>(NativeKind(k), title ? title : "", &PaneEventRouter());
  if (zone) {
    native_->setContentSize(std::max(1, zone->right - zone->left), std::max(1, zone->bottom - zone->top));
    Zone f = native_->frameZone();
    Zone placed{std::max(0, zone->left), std::max(0, zone->top), 0, 0, 0, 0};
    placed.right = placed.left + (f.right - f.left);
    placed.bottom = placed.top + (f.bottom - f.top);
    native_->setFrameZone(placed);
  } else if (!(k & kWindowFloating)) {
    native_->setFrameZone(DefaultFrameZone());
  }
  if ((k & kWindowDocument) && !Embedded()) FitWindowOnScreen(this, native_->frameZone());
  int cw = native_->contentWidth(), ch = native_->contentHeight();
  Zone own{0, 0, cw, ch, 0, 0};
  originX = originY = 0;
  attach(RootPane(), own, Point{0, 0});
  anchors = kAnchorBottom | kAnchorRight;
  frame = clip = own;
  width = cw + 1;
  height = ch + 1;
  servedObject = nullptr;
  ReleasePortdc(portdc);
  portdc = NewPortdc(kPortWindow, native_->id());
  if (!portdc) {
    native_.reset();
    RaiseError(kMsgOutOfMemory);
  }
  ById()[native_->id()] = this;
  native_->setUserData(this);
  if (k & kWindowScrollBars) {
    native_->setScrollBar(false, 0, 0, 0);
    native_->setScrollBar(true, 0, 0, 0);
  }
  if (k & kWindowDocument) {
    ++Windows().documentWindowCount;
    if (!Embedded()) Windows().commandTarget = this;
  }
  AddToWindowSet(this);
  if ((k & kWindowFloating) && Windows().mainFrame && !Embedded())
    FitWindowOnScreen(Windows().mainFrame, Windows().mainFrame->native()->frameZone());
}

oWindow::~oWindow() {
  WindowState& s = Windows();
  if (native_) native_->setUserData(nullptr);
  // The content goes first, while the window it draws in still exists.
  while (firstChild) delete firstChild;
  content = nullptr;
  releaseDevices();
  if (FocusWindow() == this) SetFocusWindow(nullptr);
  if (Hover().window == this) Hover() = HoverState{};
  if (Tips().held == this) Tips().held = nullptr;
  RemoveFromWindowSet(this);
  ById().erase(id());
  if (kind & kWindowFloating) s.floating = nullptr;
  if (kind & kWindowDocument) --s.documentWindowCount;
  if (s.lastActivated == this) s.lastActivated = nullptr;
  if (s.mainFrame == this) s.mainFrame = nullptr;
  if (s.commandTarget == this) s.commandTarget = nullptr;
  if (s.lastDocument == this) {
    s.lastDocument = nullptr;
    for (oWindow* w : SetWindows())
      if ((w->kind & kWindowDocument) && w->native() && !w->native()->isMinimised()) {
        s.lastDocument = w;
        break;
      }
  }
  if (!AnyDocumentWindowVisible()) ShowWindowsOfKind(kWindowFloating, 0, ShowCommand::kHide);
  native_.reset();
  if (s.documentWindowCount == 0 && !(kind & kWindowFloating))
    GetUiServices().LastDocumentWindowClosed(s.quitCode);
}

void oWindow::show() {
  shown = true;
  if (!native_) return;
  if (kind & kWindowFloating) {
    Windows().floating = this;
    Windows().floatingPending = true;
    native_->show(false);
  } else if (ModalUp()) {
    native_->show(false);
  } else if (!Embedded()) {
    native_->show(true);
    if (kind & kWindowDocument) NoteDocumentWindowShown();
  }
  invalidate(nullptr);
}

void oWindow::focus() {
  if (native_) native_->giveFocus();
}

void oWindow::screenZone(Zone* out) {
  if (!out) return;
  if (!native_) {
    *out = Zone{};
    return;
  }
  Point tl = native_->contentToScreen(Point{0, 0});
  *out = Zone{tl.x, tl.y, tl.x + native_->contentWidth(), tl.y + native_->contentHeight(), 0, 0};
}

void oWindow::setTitle(const char* title) {
  if (title && native_) native_->setTitle(title);
}

std::string oWindow::getTitle() { return native_ ? native_->title() : std::string(); }

void oWindow::invalidate(const Zone* zone) {
  if (native_) native_->invalidate(zone);
}

bool oWindow::needsUpdate(const Zone* zone) {
  if (!zone) {
    CALVORA_INTERNAL_CHECK("zp");
    return true;
  }
  const platform::Region* update = CurrentPaintPane() == this ? PaintRegionFor(id()) : nullptr;
  if (!update) return true;
  platform::Region r(*zone);
  r.intersect(*update);
  return !r.isEmpty();
}

bool oWindow::close() {
  if (!canClose()) return false;
  deactivate();
  delete this;
  return true;
}

bool oWindow::deadKey(int key, int flags) { return content && content->deadKey(key, flags); }
bool oWindow::keystroke(int code) { return content && content->keystroke(code); }
bool oWindow::doubleByteChar(int code) { return content && content->doubleByteChar(code); }

void oWindow::activate() {
  oWindow* old = FocusPane();
  if (old == this) return;
  if (old) old->deactivate();
  SetFocusWindow(this);
  activated();
  if (content) content->activate();
}

void oWindow::deactivate() {
  if (FocusWindow() != this) return;
  if (content) content->deactivate();
  deactivated();
  SetFocusWindow(nullptr);
}

void oWindow::idle() {
  if (content) content->idle();
}

bool oWindow::tick() {
  for (oPane* c = firstChild; c; c = c->nextSibling)
    if (c->tick()) return true;
  return false;
}

// ---- the set's walks

void ShowWindowsOfKind(int mask, int mode, ShowCommand command) {
  for (oWindow* w : SetWindows()) {
    bool has = (w->kind & mask) != 0;
    if ((mode == 0) != has || !w->native()) continue;
    if (command == ShowCommand::kHide) w->native()->hide();
    else w->native()->show(command == ShowCommand::kShow);
  }
  Windows().windowsHidden = command == ShowCommand::kHide;
}

void HideFloatingWindow(oWindow* floating) {
  HideTip(kTipDelayAfterHide);
  if (!floating || !floating->native()) return;
  Windows().floatingPending = true;
  floating->native()->hide();
}

void ShowFloatingWindow(oWindow* floating) {
  if (!floating || !floating->native()) return;
  Windows().floatingPending = false;
  floating->native()->show(false);
  floating->invalidate(nullptr);
}

oWindow* FirstFloatingWindow() {
  for (oWindow* w : SetWindows())
    if (w->kind & kWindowFloating) return w;
  return nullptr;
}

oWindow* FirstNonFloatingWindow() {
  for (oWindow* w : SetWindows())
    if (!(w->kind & kWindowFloating)) return w;
  return nullptr;
}

bool AnyDocumentWindowOpen() {
  for (oWindow* w : SetWindows())
    if ((w->kind & kWindowDocument) && w->native() && w->native()->isVisible() && !w->native()->isMinimised())
      return true;
  return false;
}

bool AnyDocumentWindowVisible() {
  for (oWindow* w : SetWindows())
    if ((w->kind & kWindowDocument) && w->native() && w->native()->isVisible()) return true;
  return false;
}

void EnableOtherWindows(const oWindow* except, bool enable) {
  for (oWindow* w : SetWindows())
    if (w != except && w->native()) w->native()->setEnabled(enable);
}

oWindow* WindowOfNative(const platform::Window* native) {
  if (!native) return nullptr;
  for (oWindow* w : SetWindows())
    if (w->native() == native) return w;
  return nullptr;
}

void FitWindowOnScreen(oWindow* window, const Zone& zone) {
  if (!window || !window->native()) return;
  Zone bounds = platform::ScreenAvailableZone();
  int sw = bounds.right - bounds.left, sh = bounds.bottom - bounds.top;
  Zone limits{sw / 3, sh / 4, sw, sh, 0, 0};
  Zone bar;
  oWindow* f = FirstFloatingWindow();
  bool hasBar = f && f != window && f->native();
  if (hasBar) bar = f->native()->frameZone();
  Zone out;
  FitZone(bounds, hasBar ? &bar : nullptr, &zone, out, limits);
  window->native()->setFrameZone(out);
}

OwnerWindow GetOwnerWindow(bool noActive) {
  OwnerWindow o;
  if (oWindow* f = Windows().mainFrame; f && f->native()) {
    o.window = f->native();
    return o;
  }
  platform::DialogHandle d = GetModalState().currentDialog;
  if (d != platform::kNoDialog && d != platform::kBoxIsUp && platform::IsLiveWindow(d)) {
    o.dialog = d;
    return o;
  }
  if (noActive) return o;
  if (oWindow* w = FocusPane()) o.window = w->native();
  return o;
}

// ---- activation

void OnActivate(oWindow* w, bool active, bool toProgram) {
  WindowState& s = Windows();
  if (active) {
    if (!w || (w->native() && w->native()->isMinimised())) return;
    if (ModalUp()) return;
    if (w != FocusPane()) {
      w->activate();
      s.lastActivated = w;
      if (w->kind & kWindowDocument) {
        s.lastDocument = w;
        s.mainFrame = w;
      }
      s.commandTarget = w;
      if (w->native()) w->native()->giveFocus();
    }
    if (s.floatingPending) {
      ShowWindowsOfKind(kWindowFloating, 0, ShowCommand::kShowNoActivate);
      ShowFloatingWindow(s.floating);
    }
    return;
  }
  if (toProgram) return;
  HideFloatingWindow(s.floating);
  if (ModalUp() || GetAppFlags().tickRunning) return;
  if (oWindow* f = FocusPane(); f && f == w) f->deactivate();
  SetFocusWindow(nullptr);
  s.commandTarget = nullptr;
}

void OnFloatingActivate(oWindow* floating, bool active, bool toProgram) {
  WindowState& s = Windows();
  if (active) {
    s.floating = floating;
    if (s.lastDocument && !toProgram && s.lastDocument->native()) s.lastDocument->native()->activate();
    else if (s.floatingPending && AnyDocumentWindowOpen()) ShowFloatingWindow(floating);
    return;
  }
  if (!toProgram) HideTip(kTipDelayAfterHide);
}

void OnActivateApp(bool active) {
  WindowState& s = Windows();
  if (active == s.appActive) return;
  s.appActive = active;
  if (!active) {
    if (s.floating && s.floating->native()) s.floating->native()->hide();
    ShowWindowsOfKind(kWindowFloating, 0, ShowCommand::kHide);
    s.floatingPending = true;
  } else if (ModalUp()) {
    ShowWindowsOfKind(kWindowDocument, 0, ShowCommand::kShowNoActivate);
    ShowWindowsOfKind(kWindowFloating, 0, ShowCommand::kShowNoActivate);
  }
}

bool RegisterWindowClasses() {
  platform::SetAppActivationHook(OnActivateApp);
  return true;
}

void UnregisterWindowClasses() { platform::SetAppActivationHook(nullptr); }

}  // namespace calvora

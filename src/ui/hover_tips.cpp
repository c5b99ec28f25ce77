#include "ui/hover_tips.h"

#include <algorithm>
#include <cctype>

#include "platform/system/product_registry.h"
#include "core/text/resstrings.h"
#include "platform/windows/application.h"
#include "platform/system/clock.h"
#include "platform/windows/tip_window.h"
#include "ui/cursors.h"
#include "ui/ui_services.h"
#include "ui/window.h"

namespace calvora {
namespace {

constexpr std::size_t kTipTextLimit = 255;
constexpr int kTipBelowMouse = 16;

bool g_inMouseMove = false;

void ClearZone() { Hover().zone = Zone{}; }

bool InHoverZone(Point p) { return PtInZone(Hover().zone, p); }

Point PanePoint(const oWindow* w, int x, int y) {
  return w ? Point{x - w->originX, y - w->originY} : Point{x, y};
}

// Asks the window's panes what lies at the point and shows the cursor they want.
void AskHover(oWindow* w, Point p) {
  HoverState& h = Hover();
  h.point = p;
  w->hover(p, &h.cursorKind, &h.helpId, &h.zone);
  SetCursorKind(h.cursorKind);
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

HoverState& Hover() {
  static HoverState state;
  return state;
}

TipState& Tips() {
  static TipState state;
  return state;
}

bool TipsAllowed(const oWindow* w) {
  if (!w) return false;
  return (w->kind & kWindowFloating) ? Tips().paletteTips : Tips().notebookTips;
}

void HideTip(std::uint32_t delay) {
  TipState& t = Tips();
  if (t.shown) {
    platform::HideTipWindow();
    t.shown = false;
    if (t.repaintAfterFirstTip) {
      t.repaintAfterFirstTip = false;
      if (oWindow* w = Hover().window; w && w->native()) w->native()->updateNow();
    }
  }
  ClearZone();
  t.delay = delay;
}

void ShowTipNow() {
  HoverState& h = Hover();
  TipState& t = Tips();
  if (h.helpId == 0) return;
  const char* text = GetResString(h.helpId);
  t.text = text ? std::string(text).substr(0, kTipTextLimit) : std::string();
  if (t.text.empty()) return;
  oWindow* w = h.window;
  if (!w || !w->native()) {
    platform::Beep();
    platform::Beep();
    return;
  }
  Point size = platform::MeasureTipText(t.text, w->native()->contentWidth() / 2);
  int x = t.point.x - size.x / 2;
  if (x < w->frame.left) x = w->frame.left;
  else if (x > w->frame.right - size.x) x = w->frame.right - size.x;
  int y = t.point.y + kTipBelowMouse;
  Point screen = w->native()->contentToScreen(Point{x, y});
  platform::ShowTipWindow(t.text, screen.x, screen.y, size.x, size.y);
  t.shown = true;
  t.delay = kTipDelayShown;
}

void HandleMouseMove(oWindow* w, int x, int y) {
  if (g_inMouseMove) return;  // a nested call from a loop run meanwhile
  g_inMouseMove = true;
  HoverState& h = Hover();
  TipState& t = Tips();
  if (!w) {
    if (t.shown) HideTip(kTipDelayAfterHide);
    h = HoverState{};
  } else {
    if (w != h.window) {
      HideTip(kTipDelayNewWindow);
      h.window = w;
      ClearZone();
    }
    if (w->shown && FocusWindow()) {
      Point p = PanePoint(w, x, y);
      if (!InHoverZone(p)) {
        h.enteredAt = platform::Ticks();
        if (t.shown) HideTip(kTipDelayShown);
        AskHover(w, p);
      }
      t.point = p;
    }
  }
  g_inMouseMove = false;
}

void TimeHoverTips() {
  TipState& t = Tips();
  HoverState& h = Hover();
  if (t.held) return;
  Point at;
  platform::Window* native = platform::WindowUnderPointer(&at);
  oWindow* w = native ? static_cast<oWindow*>(native->userData()) : nullptr;
  if (!w) {
    if (t.shown) HideTip(kTipDelayAfterHide);
    h.window = nullptr;
    return;
  }
  if (w != h.window) {
    if (t.shown) HideTip(kTipDelayAfterHide);
    h.window = w;
    ClearZone();
  }
  Point p = PanePoint(w, at.x, at.y);
  std::uint32_t now = platform::Ticks();
  if (InHoverZone(p)) {
    if (TipsAllowed(w) && !t.shown && now - h.enteredAt > t.delay) {
      t.point = p;
      ShowTipNow();
    } else {
      AskHover(w, p);
    }
    return;
  }
  ClearZone();
  if (PtInZone(w->frame, p)) {
    if (t.shown) HideTip(kTipDelaySamePane);
    h.enteredAt = now;
    AskHover(w, p);
    t.point = p;
    return;
  }
  if (t.shown) HideTip(kTipDelayAfterHide);
}

void UpdateCursorUnderMouse() {
  if (Tips().held) return;
  Point at;
  platform::Window* native = platform::WindowUnderPointer(&at);
  oWindow* w = native ? static_cast<oWindow*>(native->userData()) : nullptr;
  Hover().window = w;
  Tips().delay = kTipDelayInitial;
  if (!w) return;
  Point p = PanePoint(w, at.x, at.y);
  if (PtInZone(w->frame, p)) AskHover(w, p);
}

void HoldTips(oWindow* w, bool on) {
  TipState& t = Tips();
  t.held = nullptr;
  if (!TipsAllowed(w)) return;
  t.held = on ? w : nullptr;
  if (on) Hover().window = w;
  HideTip(kTipDelayAfterHide);
}

void TipsDragStart() {
  if (!Tips().held) return;
  Hover().enteredAt = platform::Ticks();
  ClearZone();
}

// While a click is held no tip shows: the drag only keeps the hover state up to date and
// takes a tip that is still up away.
void TipsDragMove(int x, int y) {
  TipState& t = Tips();
  HoverState& h = Hover();
  if (!t.held || !h.window) return;
  Point p = PanePoint(h.window, x, y);
  t.point = p;
  if (InHoverZone(p)) {
    h.point = p;
    return;
  }
  if (PtInZone(h.window->frame, p)) {
    h.enteredAt = platform::Ticks();
    h.window->hover(p, &h.cursorKind, &h.helpId, &h.zone);
    if (t.shown) t.delay = kTipDelayShown;
  } else {
    t.delay = kTipDelayInitial;
    ClearZone();
  }
  if (t.shown) {
    std::uint32_t keep = t.delay;
    HideTip(keep);
    if (h.window->native()) h.window->native()->updateNow();
  }
}

void TipsDragEnd() {
  if (!Tips().held) return;
  HideTip(kTipDelayAfterHide);
  ClearZone();
}

void InitHoverTips() {
  InitCursorManager();
  Hover() = HoverState{};
  Tips() = TipState{};
  std::string value;
  if (ReadProductRegistryValue("NotebookTips", value)) {
    std::string v = Lower(value);
    Tips().notebookTips = v == "on" || v == "yes" || v == "true";
  }
  if (ReadProductRegistryValue("PaletteTips", value)) {
    std::string v = Lower(value);
    if (v.empty() || v == "off" || v == "no") Tips().paletteTips = false;
  }
}

void FreeHoverTips() {
  FreeCursorManager();
  Hover() = HoverState{};
  platform::HideTipWindow();
  Tips().shown = false;
  Tips().held = nullptr;
  Tips().delay = 20000;
}

}  // namespace calvora

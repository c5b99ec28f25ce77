#include "shell/windows/palette_window.h"

#include <cstdio>
#include <string>

#include "core/command_table.h"
#include "core/text/language_class.h"
#include "core/errors.h"
#include "core/text/resstrings.h"
#include "display/display_context.h"
#include "display/display_services.h"
#include "core/command_actions.h"
#include "editing/commands/do_key.h"
#include "editing/editing_services.h"
#include "editing/palettes/name_palettes.h"
#include "editing/palettes/palette_codes.h"
#include "editing/palettes/palette_layouts.h"
#include "editing/palettes/palette_press.h"
#include "editing/palettes/palette_state.h"
#include "editing/palettes/palette_tables.h"
#include "notebook/current_notebook.h"
#include "notebook/notebook.h"
#include "notebook/notebook_services.h"
#include "platform/windows/application.h"
#include "platform/surfaces/screen.h"
#include "platform/system/settings.h"
#include "platform/windows/window.h"
#include "ports/ports/pixmap.h"
#include "ports/ports/port.h"
#include "shell/errors/message_boxes.h"
#include "shell/menus/menus.h"
#include "shell/menus/status_bar.h"
#include "platform/system/product_registry.h"
#include "ui/event_routing.h"
#include "ui/window.h"
#include "message_numbers.h"

namespace calvora {

namespace {

constexpr int kMenuFullPalette = 3073;
constexpr int kMenuSkinnyPalette = 3074;
constexpr int kMenuLargeFullPalette = 3076;
constexpr int kMenuLargeSkinnyPalette = 3077;
constexpr const char* kZoneSetting = "PaletteZone";
constexpr Rgba kFrameBlack{0, 0, 0, 255};
constexpr Rgba kShadowGrey{51, 51, 51, 255};

struct PaletteWindowState {
  PalettePane* pane = nullptr;
  bool rebuildPosted = false;
};
PaletteWindowState& State() {
  static PaletteWindowState state;
  return state;
}

bool CodeAvailable(std::int32_t code) { return CommandCodeAvailable(code); }

PaletteDrawEnv Env() {
  PaletteDrawEnv env = CurrentPaletteEnv(platform::QueryScreen().bitsPerPixel, GetLanguageClass());
  env.available = CodeAvailable;
  return env;
}

bool Available(std::int32_t code) { return PaletteButtonAvailable(code, Palettes().large, CodeAvailable); }

void CheckLayoutItems(int layout) {
  const int items[] = {kMenuFullPalette, kMenuSkinnyPalette, kMenuLargeFullPalette, kMenuLargeSkinnyPalette};
  for (int i = 0; i < 4; ++i) CheckMenuCommand(items[i], layout == i + 1);
}

void RecordWindowZone() {
  PalettePane* pane = State().pane;
  if (!pane || !pane->windowPane()) return;
  Zone z;
  pane->windowPane()->screenZone(&z);
  if (z.right > z.left) Palettes().windowZone = z;
}

// A tool window takes its size only once it is shown: the content gets the grid's size and
// the frame the kept place.
void FitShownWindow(platform::Window& native, const Zone& zone) {
  native.setContentSize(PaletteWidth(), PaletteHeight());
  Zone frame = native.frameZone();
  native.setFrameZone(Zone{zone.left, zone.top, zone.left + frame.right - frame.left,
                           zone.top + frame.bottom - frame.top, 0, 0});
}

std::string WindowTitle() {
  std::string title = GetResString(kMsgProductFullName);
  title += ' ';
  title += GetResString(kMsgVersionText);
  return title;
}

}  // namespace

// ---- The pane

PalettePane::PalettePane() = default;

PalettePane::~PalettePane() {
  if (State().pane == this) {
    State().pane = nullptr;
    MutableCurrentState().paletteOpen = false;
  }
  Palettes().changePending = true;
  CheckMenuCommand(kMenuFullPalette, false);
  CheckMenuCommand(kMenuSkinnyPalette, false);
}

void PalettePane::discardPicture() { picture_.reset(); }

void PalettePane::draw() {
  PaletteDrawEnv env = Env();
  // The toggles show the current notebook's switches (all off without a notebook).
  const NotebookSettings* s = Cur().curSettings;
  SyncPaletteToggles(s && s->showRuler != 0, s && s->autoSimplify != 0, s && s->autoCasing != 0);
  const int w = PaletteWidth(), h = PaletteHeight();
  paintZone(Zone{0, 0, width, height, 0, 0}, env.colours.background);
  if (!picture_) {
    picture_.reset(TryNewPixMap(Zone{0, 0, w, h, 0, 0}));
    if (picture_) DrawPaletteGrid(*picture_, Palettes().main, Point{0, 0}, env);
  }
  if (picture_) restorePix(0, 0, picture_.get());
  else DrawPaletteGrid(*this, Palettes().main, Point{0, 0}, env);
}

void PalettePane::drawSubPalette(const PaletteGrid& sub, Point origin) {
  PaletteDrawEnv env = Env();
  const PaletteMetrics& m = env.metrics;
  Zone z{origin.x, origin.y, origin.x + sub.columns * m.cellWidth, origin.y + sub.rows * m.cellHeight, 0, 0};
  int frameWidth = 2 * m.border, shadow = 4 * m.border;
  paintZone(Zone{z.left + shadow, z.bottom + frameWidth, z.right + frameWidth + shadow, z.bottom + frameWidth + shadow, 0, 0}, kShadowGrey);
  paintZone(Zone{z.right + frameWidth, z.top + shadow, z.right + frameWidth + shadow, z.bottom + frameWidth + shadow, 0, 0}, kShadowGrey);
  paintZone(Zone{z.left - frameWidth, z.top - frameWidth, z.right + frameWidth, z.bottom + frameWidth, 0, 0}, kFrameBlack);
  DrawPaletteGrid(*this, sub, origin, env);
}

void PalettePane::click(Point p) {
  if (!Cur().activeView) return;  // the code would go nowhere
  PalettePressHooks hooks;
  hooks.invert = [this](const Zone& z) { invertZone(z); };
  hooks.showSubPalette = [this](const PaletteGrid& sub, Point origin) { drawSubPalette(sub, origin); };
  hooks.hideSubPalette = [this] { invalidate(nullptr); };
  // A greyed button neither follows the pointer nor opens its sub-palette.
  PaletteHitResult hit;
  if (PaletteHitTest(p, Palettes().main, Palettes().metrics, &hit) && !Available(hit.code)) {
    RefuseUnavailableCommand();
    return;
  }
  PalettePress press(Palettes().main, Palettes().metrics, Palettes().large, hooks);
  if (!press.press(p)) return;
  // A press broken off by the window system sends nothing.
  std::int32_t code = trackMouse([&](Point q) { press.move(q); }, [&](Point q) {
    const std::int32_t released = press.release(q);
    return LastTrackBroken() ? 0 : static_cast<int>(released);
  });
  if (code == 0) return;
  if (!Available(code)) {
    RefuseUnavailableCommand();
    return;
  }
  if (int error = RunGuarded([code] { DoKey(code); })) ShowError(error);
}

int PalettePane::rightClick(Point p) {
  click(p);
  return 1;
}

void PalettePane::hover(Point p, int* cursorKind, int* helpId, Zone* zone) {
  RecordWindowZone();
  if (cursorKind) *cursorKind = 0;
  if (helpId) *helpId = 0;
  PaletteHitResult hit;
  bool button = PaletteHitTest(p, Palettes().main, Palettes().metrics, &hit);
  if (zone) *zone = hit.inGrid ? hit.zone : Zone{p.x - 2, p.y - 2, p.x + 3, p.y + 3, 0, 0};
  if (button && helpId)
    *helpId = Available(hit.code) ? PaletteTipOf(hit.code, Palettes().layout) : kMsgNotAvailableYet;
}

bool PalettePane::canClose() {
  if (Notebook* nb = Cur().curNotebook) {
    nb->settings.paletteLayout = 0;
    MarkNotebookDirty();
  }
  CheckMenuCommand(kMenuFullPalette, false);
  RecordWindowZone();
  WritePaletteZone();
  return true;
}

// ---- The window

bool PaletteWindowOpen() { return State().pane != nullptr; }
PalettePane* ThePalettePane() { return State().pane; }

void OpenPalette(int layout) {
  if (layout <= kLayoutNone || layout > kLayoutLargeSkinny || State().pane) return;
  NotePaletteLayout(layout);
  PreparePaletteLayout(layout);
  Palettes().changePending = false;
  CheckLayoutItems(layout);
  Zone zone = ClampZoneToScreen(Palettes().windowZone, platform::ScreenAvailableZone());
  auto* pane = new PalettePane;
  State().pane = pane;
  MutableCurrentState().paletteOpen = true;
  pane->makeWindow(WindowTitle().c_str(), &zone, kWindowFloating);
  Windows().floating = pane->windowPane();
  pane->windowPane()->show();
  FitShownWindow(*pane->windowPane()->native(), zone);
  RebuildNamePalettesNow();
}

void ClosePalette() {
  PalettePane* pane = State().pane;
  if (!pane) return;
  RecordWindowZone();
  WritePaletteZone();
  oWindow* window = pane->windowPane();
  State().pane = nullptr;
  MutableCurrentState().paletteOpen = false;
  if (window) window->destroyWithoutAsking();
  Palettes().changePending = false;
}

void UpdatePaletteLayout(int layout) {
  if (State().pane) {
    ClosePalette();
    if (layout > kLayoutNone) OpenPalette(layout);
    else Palettes().windowZone = Zone{};
  } else {
    OpenPalette(layout);
  }
  Palettes().changePending = false;
}

void RefreshPalettes() {
  if (PalettePane* pane = State().pane) {
    pane->discardPicture();
    pane->invalidate(nullptr);
  }
}

namespace {

bool ShowsFontButton(std::int32_t code, bool large) {
  if (code == kCodeTextFont) return true;
  const PaletteGrid* sub = SubPaletteOfCode(code, large);
  return sub && sub->Holds(sub->anchorRow, sub->anchorColumn) &&
         sub->at(sub->anchorRow, sub->anchorColumn).code == kCodeTextFont;
}

}  // namespace

void RefreshTypingStyleLabel() {
  if (!State().pane) return;
  for (const PaletteCell& cell : Palettes().main.cells)
    if (ShowsFontButton(cell.code, Palettes().large)) {
      RefreshPalettes();
      return;
    }
}

void RebuildPalette() { RefreshPalettes(); }

void RebuildNamePalettesNow() {
  State().rebuildPosted = false;
  if (!State().pane || !Ports().measurePort) {  // measured when the window is next opened
    Palettes().namesStale = true;
    return;
  }
  DisplayContext measure(*Ports().measurePort, CurrentDisplaySettings());
  RebuildNamePalettes(measure);
  RefreshPalettes();
}

void RequestNamePaletteRebuild() {
  Palettes().namesStale = true;
  if (State().rebuildPosted) return;
  State().rebuildPosted = true;
  platform::PostTask([] {
    if (Palettes().namesStale) RebuildNamePalettesNow();
    State().rebuildPosted = false;
  });
}

void ReadPaletteZone() {
  auto text = platform::ReadSetting(platform::SettingsScope::kUser, ProductRegistryKey(), kZoneSetting);
  if (!text) return;
  Zone z;
  if (std::sscanf(text->c_str(), "%d %d %d %d", &z.left, &z.top, &z.right, &z.bottom) != 4) return;
  if (z.right <= z.left || z.bottom <= z.top) return;
  Palettes().windowZone = z;
}

void WritePaletteZone() {
  const Zone& z = Palettes().windowZone;
  if (z.right <= z.left) return;
  char text[64];
  std::snprintf(text, sizeof text, "%d %d %d %d", z.left, z.top, z.right, z.bottom);
  platform::WriteSetting(platform::SettingsScope::kUser, ProductRegistryKey(), kZoneSetting, text);
}

}  // namespace calvora

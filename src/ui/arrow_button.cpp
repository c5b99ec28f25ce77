#include "ui/arrow_button.h"

#include <algorithm>
#include <memory>

#include "core/errors.h"
#include "platform/dialog_host/arrow_control.h"
#include "platform/surfaces/bitmap.h"
#include "platform/surfaces/painter_pool.h"
#include "ports/ports/graphics_init.h"

namespace calvora {

namespace {

constexpr platform::Rgba kLightGrey{192, 192, 192, 255};
constexpr platform::Rgba kGrey{128, 128, 128, 255};
constexpr platform::Rgba kWhite{255, 255, 255, 255};
constexpr platform::Rgba kBlack{0, 0, 0, 255};

// The drop-down arrow: a black triangle pointing down, rows of 7, 5, 3 and 1 pixels.
constexpr int kArrowWidth = 7;
constexpr int kArrowHeight = 4;

struct State {
  ArrowButtonState shared;
  std::unique_ptr<platform::Bitmap> face;
};
State& S() {
  static State s;
  return s;
}

void DrawArrow(platform::Surface& s, int x, int y) {
  for (int row = 0; row < kArrowHeight; ++row)
    s.fillRect(Zone{x + row, y + row, x + kArrowWidth - row, y + row + 1}, kBlack);
}

class ArrowButtonClass : public platform::ArrowControlClass {
 public:
  void created(platform::ArrowControl&) override { ++S().shared.liveCount; }
  void destroyed(platform::ArrowControl& button) override {
    State& s = S();
    if (s.shared.lastPressed == &button) s.shared.lastPressed = nullptr;
    if (s.shared.liveCount == 1) {
      s.face.reset();
      s.shared.face = nullptr;
    }
    if (s.shared.liveCount > 0) --s.shared.liveCount;
  }
  void paint(platform::ArrowControl& button, platform::Surface& surface,
             const Zone& client) override {
    if (RunGuarded([&] { ArrowButtonPaint(button, surface, client); })) ClearErrorFlag();
  }
  void mouseDown(platform::ArrowControl& button) override {
    S().shared.lastPressed = &button;
    if (RunGuarded([&] { button.sendCommand(); })) ClearErrorFlag();
    button.invalidate(true);
  }
  void mouseUp(platform::ArrowControl& button) override { button.updateNow(); }
};

ArrowButtonClass g_class;

}  // namespace

void InstallArrowButtonClass() { platform::SetArrowControlClass(&g_class); }

void RemoveArrowButtonClass() {
  if (platform::SetArrowControlClass(nullptr) != &g_class)
    CALVORA_INTERNAL_CHECK("another arrow control class was installed");
}

const ArrowButtonState& ArrowButtons() { return S().shared; }

void DrawArrowFace(platform::Surface& s, int w, int h) {
  int depth = (Display().screenScale + 5) / 12;
  s.fillRect(Zone{0, 0, w, h}, kLightGrey);
  s.frameRect(Zone{0, 0, w, h}, 1, platform::FrameStyle::kSolid, kBlack);
  DrawArrow(s, (w - kArrowWidth) / 2, (h - kArrowHeight) / 2);
  int left = 0, top = 0, right = w - 1, bottom = h - 1;
  for (int i = 0; i < depth; ++i) {
    ++left, ++top, --right, --bottom;
    if (right <= left || bottom <= top) break;
    Point shade[] = {{left, bottom}, {right, bottom}, {right, top}};
    s.polyline(shade, 3, 1, kGrey);
    Point light[] = {{left, bottom - 1}, {left, top}, {right, top}};
    s.polyline(light, 3, 1, kWhite);
  }
}

void ArrowButtonPaint(platform::ArrowControl&, platform::Surface& surface, const Zone& client) {
  Zone r{client.left, client.top + 1, client.right - 2, client.bottom - 2};
  int w = r.right - r.left, h = r.bottom - r.top;
  if (w <= 0 || h <= 0) return;
  State& s = S();
  if (!s.face) {
    s.face = std::make_unique<platform::Bitmap>(w, h, platform::BitmapFormat::kRgb32);
    if (!s.face->isValid()) {
      s.face.reset();
      return;
    }
    platform::Surface* fs = platform::AcquireBitmapSurface(*s.face);
    DrawArrowFace(*fs, w, h);
    platform::ReleaseSurface(fs);
    s.shared.face = s.face.get();
    ++s.shared.facesMade;
  }
  int cw = std::min(w, s.face->width()), ch = std::min(h, s.face->height());
  surface.drawBitmap(Zone{r.left, r.top, r.left + cw, r.top + ch}, *s.face, 0, 0, cw, ch,
                     platform::StretchQuality::kNearest);
}

}  // namespace calvora

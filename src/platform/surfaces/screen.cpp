#include "platform/surfaces/screen.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <cmath>
#include <optional>

namespace calvora::platform {

namespace {

std::optional<ScreenInfo>& Pinned() {
  static std::optional<ScreenInfo> pinned;
  return pinned;
}

Rgba Of(const QColor& c) {
  return Rgba{static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
              static_cast<std::uint8_t>(c.blue()), 0};
}

// Classic defaults for the colours a palette has no role for.
Rgba Classic(int index) {
  switch (index) {
    case 1: return Rgba{58, 110, 165, 0};    // desktop
    case 2: return Rgba{10, 36, 106, 0};     // active caption
    case 3: return Rgba{128, 128, 128, 0};   // inactive caption
    case 6: return Rgba{0, 0, 0, 0};         // window frame
    case 9: return Rgba{255, 255, 255, 0};   // caption text
    case 10:
    case 11: return Rgba{212, 208, 200, 0};  // borders
    case 12: return Rgba{128, 128, 128, 0};  // workspace
    case 19: return Rgba{212, 208, 200, 0};  // inactive caption text
    case 27: return Rgba{166, 202, 240, 0};  // gradient active caption
    case 28: return Rgba{192, 192, 192, 0};  // gradient inactive caption
    default: return Rgba{192, 192, 192, 0};
  }
}

}  // namespace

ScreenInfo QueryScreen() {
  if (Pinned()) return *Pinned();
  ScreenInfo info;
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return info;
  info.logicalDpiX = static_cast<int>(std::lround(screen->logicalDotsPerInchX()));
  info.logicalDpiY = static_cast<int>(std::lround(screen->logicalDotsPerInchY()));
  info.widthPx = screen->geometry().width();
  info.heightPx = screen->geometry().height();
  info.widthMm = std::max(1, static_cast<int>(std::lround(screen->physicalSize().width())));
  info.heightMm = std::max(1, static_cast<int>(std::lround(screen->physicalSize().height())));
  info.bitsPerPixel = screen->depth();
  info.planes = 1;
  return info;
}

void PinScreenForTesting(const ScreenInfo* info) {
  if (info) Pinned() = *info;
  else Pinned().reset();
}

Rgba SystemColour(int index) {
  QPalette p = QGuiApplication::palette();
  switch (index) {
    case 0: return Of(p.color(QPalette::Mid));                       // scroll bar
    case 4: return Of(p.color(QPalette::Window));                    // menu
    case 5: return Of(p.color(QPalette::Base));                      // window
    case 7: return Of(p.color(QPalette::WindowText));                // menu text
    case 8: return Of(p.color(QPalette::Text));                      // window text
    case 13: return Of(p.color(QPalette::Highlight));
    case 14: return Of(p.color(QPalette::HighlightedText));
    case 15: return Of(p.color(QPalette::Button));                   // button face
    case 16: return Of(p.color(QPalette::Dark));                     // button shadow
    case 17: return Of(p.color(QPalette::Disabled, QPalette::Text));  // grey text
    case 18: return Of(p.color(QPalette::ButtonText));
    case 20: return Of(p.color(QPalette::Light));                    // button highlight
    case 21: return Of(p.color(QPalette::Shadow));                   // 3D dark shadow
    case 22: return Of(p.color(QPalette::Midlight));                 // 3D light
    case 23: return Of(p.color(QPalette::ToolTipText));
    case 24: return Of(p.color(QPalette::ToolTipBase));
    case 26: return Of(p.color(QPalette::Link));                     // hot-tracked item
    default: return Classic(index);
  }
}

}  // namespace calvora::platform

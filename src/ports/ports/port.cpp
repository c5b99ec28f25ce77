#include "ports/ports/port.h"

#include <cstdio>

#include "core/errors.h"
#include "ports/ports/dc_pool.h"
#include "ports/ports/font_cache.h"
#include "ports/ports/portdc.h"
#include "ports/ports/text_measure.h"

namespace calvora {

namespace {

void Unrealised(const char* message) { CALVORA_INTERNAL_CHECK(message); }

}  // namespace

PortGlobals& Ports() {
  static PortGlobals globals;
  return globals;
}

oMeasurePort::oMeasurePort(Portdc* d, int s, std::uint32_t f)
    : portdc(d), scale(s), roundScale((s + 8) / 16), flag(f) {}

oMeasurePort::oMeasurePort(const oMeasurePort& other)
    : oObject(other),
      portdc(other.portdc),
      scale(other.scale),
      roundScale(other.roundScale),
      flag(other.flag) {
  RetainPortdc(portdc);
}

oObject* oMeasurePort::clone() const { return new oMeasurePort(*this); }

int oMeasurePort::stringWidth(std::string_view text, int font) {
  return MeasureStringWidth(*this, text, font);
}

void oMeasurePort::stringSize(std::string_view text, int font, Zone* out) {
  MeasureStringSize(*this, text, font, out);
}

int oMeasurePort::stringMetrics(std::string_view text, int font, int* left, int* right,
                                int* italic) {
  return MeasureStringMetrics(*this, text, font, left, right, italic);
}

void oMeasurePort::unsetPort() {}
void oMeasurePort::setPort() {}

oMeasurePort::~oMeasurePort() { ReleasePortdc(portdc); }

oMeasurePort* NewMeasurePort(int scale, std::uint32_t flag) {
  return new oMeasurePort(NewPortdc(kPortWindow), scale, flag);
}

oGraphPort::oGraphPort(Portdc* d, int s, std::uint32_t f) : oMeasurePort(d, s, f) {}

oObject* oGraphPort::clone() const { return new oGraphPort(*this); }

void oGraphPort::unsetPort() { Unrealised("oGr::unsetPort"); }
void oGraphPort::setPort() { Unrealised("oGr::setPort"); }

void oGraphPort::drawString(std::string_view text, int font, int x, int y) {
  drawDeluxeString(text, font, x, y, foreColor, 1);
}
void oGraphPort::drawDeluxeString(std::string_view, int, int, int, const Rgba&, int) {
  Unrealised("oGr::drawDeluxeString");
}
void oGraphPort::drawRotatedString(std::string_view, int, int, int, const Rgba&, int, int) {
  Unrealised("oGr::drawRotatedString");
}
void oGraphPort::drawAsianString(std::string_view, int, int, int, const Rgba&, int, int) {
  Unrealised("oGr::drawAsianString");
}
void oGraphPort::startDeluxeLine(int, const Rgba&, int, int) { Unrealised("oGr::startDeluxeLine"); }
void oGraphPort::startLine(int width) { startDeluxeLine(width, foreColor, 0, 1); }
void oGraphPort::moveTo(int, int) { Unrealised("oGr::moveTo"); }
void oGraphPort::move(int, int) { Unrealised("oGr::move"); }
void oGraphPort::lineTo(int, int) { Unrealised("oGr::lineTo"); }
int oGraphPort::line(int, int) {
  Unrealised("oGr::line");
  return 0;
}
void oGraphPort::dotAt(int, int) { Unrealised("oGr::dotAt"); }
void oGraphPort::arct(int, int, int, int, int) { Unrealised("oGr::arct"); }
void oGraphPort::endLine() { Unrealised("oGr::endLine"); }
void oGraphPort::paintZone(const Zone&, const Rgba&) { Unrealised("oGr::paintZone"); }
void oGraphPort::eraseZone(const Zone&) { Unrealised("oGr::eraseZone"); }
void oGraphPort::eraseArea(pRegion*) { Unrealised("oGr::eraseArea"); }
void oGraphPort::paintPolygon(int, Point*, const Rgba*, int, int, int) {
  Unrealised("oGr::paintPolygon");
}
void oGraphPort::frameZone(const Zone&, int, const Rgba&, int, int) { Unrealised("oGr::frameZone"); }
void oGraphPort::paintCircle(const Zone&) { Unrealised("oGr::paintCircle"); }
void oGraphPort::integralSign(const Zone&, int, int, int, int, int) {
  Unrealised("oGr::integralSign");
}
void oGraphPort::paintHorn(const Zone&, int, int, bool) { Unrealised("oGr::paintHorn"); }
bool oGraphPort::isAreaVisible(int, int, int, int) { return false; }
void oGraphPort::savePix(int, int, oPixMap*) { Unrealised("oGr::savePix"); }
void oGraphPort::restorePix(int, int, oPixMap*) { Unrealised("oGr::restorePix"); }
void oGraphPort::restoreStretch(const Zone&, oPixMap*, int) { Unrealised("oGr::restoreStretch"); }
void oGraphPort::restoreColorize(int, int, oPixMap*, const Rgba&, const Rgba&) {
  Unrealised("oGr::restoreColorize");
}
void oGraphPort::drawImage(int, const Zone&, const Rgba&, const Rgba&, int) {
  Unrealised("oGr::drawImage");
}
void oGraphPort::strImage(int, const Zone&) { Unrealised("oGr::strImage"); }
void oGraphPort::clipToZone(const Zone*) { Unrealised("oGr::clipToZone"); }
void oGraphPort::setColors(const Rgba*, const Rgba*) { Unrealised("oGr::setColors"); }

void oGraphPort::drawRuler() {
  for (int y = (frame.top + 24) / 25 * 25; y < frame.bottom; y += 25) {
    startLine(1);
    moveTo(frame.left, y);
    line(10, 0);
    moveTo(frame.right - 1, y);
    line(-10, 0);
    endLine();
    char label[24];
    std::snprintf(label, sizeof label, " %ld", static_cast<long>(y));
    drawString(label, 0, frame.left + 10, y + 3);
    drawString(label, 0, frame.right - 60, y + 3);
  }
}

}  // namespace calvora

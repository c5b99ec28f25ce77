#include "support/test_ports.h"

#include "core/zone.h"

namespace calvora::testing {

namespace {

std::string Join(std::initializer_list<std::string> parts) {
  std::string out;
  for (const std::string& p : parts) {
    if (!out.empty()) out += ' ';
    out += p;
  }
  return out;
}

std::string N(int v) { return std::to_string(v); }
std::string Q(std::string_view t) { return "\"" + std::string(t) + "\""; }

void FixedSize(const FixedMetrics& m, std::string_view text, Zone* out) {
  int w = static_cast<int>(text.size()) * m.charWidth;
  *out = Zone{0, 0, w, m.ascent + m.descent, m.ascent - (m.ascent + m.descent) / 4, m.ascent};
}

}  // namespace

std::string ZoneText(const Zone& z) {
  return N(z.left) + "," + N(z.top) + "," + N(z.right) + "," + N(z.bottom);
}

std::string ColourText(const Rgba& c) {
  return N(c.r) + "," + N(c.g) + "," + N(c.b) + "," + N(c.a);
}

FixedMetricsPort::FixedMetricsPort(FixedMetrics m, int scale)
    : oMeasurePort(nullptr, scale, 0), metrics(m) {}

int FixedMetricsPort::stringWidth(std::string_view text, int) {
  return static_cast<int>(text.size()) * metrics.charWidth;
}
void FixedMetricsPort::stringSize(std::string_view text, int, Zone* out) {
  FixedSize(metrics, text, out);
}
int FixedMetricsPort::stringMetrics(std::string_view text, int, int* left, int* right,
                                    int* italic) {
  if (left) *left = 0;
  if (right) *right = stringWidth(text, 0);
  if (italic) *italic = 0;
  return 0;
}

RecordingPort::RecordingPort(Zone f, FixedMetrics m) : oGraphPort(nullptr, 16, 0), metrics(m) {
  frame = clip = f;
  width = f.right - f.left;
  height = f.bottom - f.top;
  originX = -f.left;
  originY = -f.top;
}

int RecordingPort::stringWidth(std::string_view text, int font) {
  measures.push_back(Join({"stringWidth", Q(text), N(font)}));
  return static_cast<int>(text.size()) * metrics.charWidth;
}
void RecordingPort::stringSize(std::string_view text, int font, Zone* out) {
  measures.push_back(Join({"stringSize", Q(text), N(font)}));
  FixedSize(metrics, text, out);
}
int RecordingPort::stringMetrics(std::string_view text, int font, int* left, int* right,
                                 int* italic) {
  measures.push_back(Join({"stringMetrics", Q(text), N(font)}));
  if (left) *left = 0;
  if (right) *right = static_cast<int>(text.size()) * metrics.charWidth;
  if (italic) *italic = 0;
  return 0;
}
void RecordingPort::unsetPort() { record("unsetPort"); }
void RecordingPort::setPort() { record("setPort"); }
void RecordingPort::drawDeluxeString(std::string_view t, int font, int x, int y, const Rgba& c,
                                     int mode) {
  record(Join({"drawDeluxeString", Q(t), N(font), N(x), N(y), ColourText(c), N(mode)}));
}
void RecordingPort::drawRotatedString(std::string_view t, int font, int x, int y, const Rgba& c,
                                      int mode, int angle) {
  record(Join({"drawRotatedString", Q(t), N(font), N(x), N(y), ColourText(c), N(mode), N(angle)}));
}
void RecordingPort::drawAsianString(std::string_view t, int font, int x, int y, const Rgba& c,
                                    int mode, int angle) {
  record(Join({"drawAsianString", Q(t), N(font), N(x), N(y), ColourText(c), N(mode), N(angle)}));
}
void RecordingPort::startDeluxeLine(int w, const Rgba& c, int style, int mode) {
  record(Join({"startDeluxeLine", N(w), ColourText(c), N(style), N(mode)}));
}
void RecordingPort::moveTo(int x, int y) {
  penX = x, penY = y;
  record(Join({"moveTo", N(x), N(y)}));
}
void RecordingPort::move(int dx, int dy) {
  penX += dx, penY += dy;
  record(Join({"move", N(dx), N(dy)}));
}
void RecordingPort::lineTo(int x, int y) {
  penX = x, penY = y;
  record(Join({"lineTo", N(x), N(y)}));
}
int RecordingPort::line(int dx, int dy) {
  penX += dx, penY += dy;
  record(Join({"line", N(dx), N(dy)}));
  return penX;
}
void RecordingPort::dotAt(int x, int y) {
  penX = x, penY = y;
  record(Join({"dotAt", N(x), N(y)}));
}
void RecordingPort::arct(int x1, int y1, int x2, int y2, int r) {
  record(Join({"arct", N(x1), N(y1), N(x2), N(y2), N(r)}));
}
void RecordingPort::endLine() { record("endLine"); }
void RecordingPort::paintZone(const Zone& z, const Rgba& c) {
  record(Join({"paintZone", ZoneText(z), ColourText(c)}));
}
void RecordingPort::eraseZone(const Zone& z) { record(Join({"eraseZone", ZoneText(z)})); }
void RecordingPort::eraseArea(pRegion*) { record("eraseArea"); }
void RecordingPort::paintPolygon(int count, Point* pts, const Rgba* fill, int mode, int w, int) {
  std::string points;
  for (int i = 0; i < count; ++i) points += (i ? ";" : "") + N(pts[i].x) + "," + N(pts[i].y);
  record(Join({"paintPolygon", N(count), points, fill ? ColourText(*fill) : "null", N(mode), N(w)}));
}
void RecordingPort::frameZone(const Zone& z, int w, const Rgba& c, int style, int mode) {
  record(Join({"frameZone", ZoneText(z), N(w), ColourText(c), N(style), N(mode)}));
}
void RecordingPort::paintCircle(const Zone& z) { record(Join({"paintCircle", ZoneText(z)})); }
void RecordingPort::integralSign(const Zone& z, int spacing, int count, int flags, int w,
                                 int orientation) {
  record(Join({"integralSign", ZoneText(z), N(spacing), N(count), N(flags), N(w), N(orientation)}));
}
void RecordingPort::paintHorn(const Zone& z, int w, int corner, bool vertical) {
  record(Join({"paintHorn", ZoneText(z), N(w), N(corner), N(vertical ? 1 : 0)}));
}
void RecordingPort::savePix(int x, int y, oPixMap*) { record(Join({"savePix", N(x), N(y)})); }
void RecordingPort::restorePix(int x, int y, oPixMap*) { record(Join({"restorePix", N(x), N(y)})); }
void RecordingPort::restoreStretch(const Zone& z, oPixMap*, int mode) {
  record(Join({"restoreStretch", ZoneText(z), N(mode)}));
}
void RecordingPort::restoreColorize(int x, int y, oPixMap*, const Rgba& b, const Rgba& w) {
  record(Join({"restoreColorize", N(x), N(y), ColourText(b), ColourText(w)}));
}
void RecordingPort::drawImage(int id, const Zone& z, const Rgba& f, const Rgba& b, int mode) {
  record(Join({"drawImage", N(id), ZoneText(z), ColourText(f), ColourText(b), N(mode)}));
}
void RecordingPort::strImage(int id, const Zone& z) { record(Join({"strImage", N(id), ZoneText(z)})); }
void RecordingPort::clipToZone(const Zone* z) {
  Zone c = frame;
  if (z && !IntersectZones(frame, *z, c)) c = Zone{frame.left, frame.top, frame.left, frame.top, 0, 0};
  clip = c;
  record(Join({"clipToZone", z ? ZoneText(*z) : "null"}));
}
void RecordingPort::setColors(const Rgba* f, const Rgba* b) {
  foreColor = f ? *f : kOpaqueBlack;
  backColor = b ? *b : kOpaqueWhite;
  record(Join({"setColors", f ? ColourText(*f) : "null", b ? ColourText(*b) : "null"}));
}

}  // namespace calvora::testing

// Ports for tests of the layers that measure and draw: a measuring port with fixed, simple
// metrics (layout arithmetic becomes exact integers) and a drawing port that records every
// call as a line of text.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "ports/ports/port.h"

namespace calvora::testing {

// Every byte is `charWidth` wide; every font has the given ascent and descent.
struct FixedMetrics {
  int charWidth = 8;
  int ascent = 10;
  int descent = 3;
};

// Measuring by FixedMetrics (slots 1-3); the text's ink box is its advance box.
class FixedMetricsPort : public oMeasurePort {
 public:
  explicit FixedMetricsPort(FixedMetrics metrics = {}, int scale = 16);
  oObject* clone() const override { return new FixedMetricsPort(*this); }
  int stringWidth(std::string_view text, int font) override;
  void stringSize(std::string_view text, int font, Zone* out) override;
  int stringMetrics(std::string_view text, int font, int* left, int* right, int* italic) override;

  FixedMetrics metrics;
};

// Measures like FixedMetricsPort and records each drawing slot as "name a b c ..." with the
// arguments in slot order (zones as l,t,r,b; colours as r,g,b,a; text quoted). Each measuring
// call is logged apart, in `measures`, as "name text font", so that a test can tell a draw
// pass that reuses its stored boxes from one that measures again.
class RecordingPort : public oGraphPort {
 public:
  explicit RecordingPort(Zone frame = Zone{0, 0, 200, 100, 0, 0}, FixedMetrics metrics = {});
  oObject* clone() const override { return new RecordingPort(*this); }
  int stringWidth(std::string_view text, int font) override;
  void stringSize(std::string_view text, int font, Zone* out) override;
  int stringMetrics(std::string_view text, int font, int* left, int* right, int* italic) override;
  void unsetPort() override;
  void setPort() override;
  void drawDeluxeString(std::string_view text, int font, int x, int y, const Rgba& colour,
                        int mode) override;
  void drawRotatedString(std::string_view text, int font, int x, int y, const Rgba& colour,
                         int mode, int angle) override;
  void drawAsianString(std::string_view text, int font, int x, int y, const Rgba& colour,
                       int mode, int angle) override;
  void startDeluxeLine(int width, const Rgba& colour, int style, int mode) override;
  void moveTo(int x, int y) override;
  void move(int dx, int dy) override;
  void lineTo(int x, int y) override;
  int line(int dx, int dy) override;
  void dotAt(int x, int y) override;
  void arct(int x1, int y1, int x2, int y2, int radius) override;
  void endLine() override;
  void paintZone(const Zone& zone, const Rgba& colour) override;
  void eraseZone(const Zone& zone) override;
  void eraseArea(pRegion* region) override;
  void paintPolygon(int count, Point* points, const Rgba* fill, int mode, int width,
                    int reserved) override;
  void frameZone(const Zone& zone, int width, const Rgba& colour, int style, int mode) override;
  void paintCircle(const Zone& zone) override;
  void integralSign(const Zone& zone, int spacing, int count, int flags, int width,
                    int orientation) override;
  void paintHorn(const Zone& zone, int width, int corner, bool vertical) override;
  void savePix(int x, int y, oPixMap* pixmap) override;
  void restorePix(int x, int y, oPixMap* pixmap) override;
  void restoreStretch(const Zone& zone, oPixMap* pixmap, int mode) override;
  void restoreColorize(int x, int y, oPixMap* pixmap, const Rgba& forBlack,
                       const Rgba& forWhite) override;
  void drawImage(int id, const Zone& zone, const Rgba& fore, const Rgba& back, int mode) override;
  void strImage(int id, const Zone& zone) override;
  void clipToZone(const Zone* zone) override;
  void setColors(const Rgba* fore, const Rgba* back) override;

  FixedMetrics metrics;
  std::vector<std::string> calls;
  std::vector<std::string> measures;
  int penX = 0;
  int penY = 0;

 private:
  void record(std::string line) { calls.push_back(std::move(line)); }
};

// "l,t,r,b" and "r,g,b,a".
std::string ZoneText(const Zone& z);
std::string ColourText(const Rgba& c);

}  // namespace calvora::testing

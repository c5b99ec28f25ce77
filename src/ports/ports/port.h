// The port family: every measurement of text and every drawing goes through a port, an object
// with a coordinate frame, a clip zone, two colours, a measuring scale and a fixed list of
// virtual operations. The virtual functions below are declared in their slot order (other
// code refers to slots by number); subclasses add theirs after these and never reorder them.
#pragma once
#include <cstdint>
#include <string_view>

#include "core/zone.h"
#include "ports/ports/color.h"

namespace calvora {

struct Portdc;
class pRegion;
class oPixMap;

// Kinds of device a port draws on (the Portdc's kind).
enum PortKind : int {
  kPortWindow = 0,
  kPortMemory = 1,
  kPortPrinter = 2,
  kPortListBox = 3,
  kPortMetafile = 4,
  kPortEnhMetafile = 5,
  kPortOther = 6,
  kPortOwnKind = 7,  // in a request: the port's own kind; in a scope: no device held
};

// Root of the port family.
class oObject {
 public:
  // Slot 0: a copy of the object.
  virtual oObject* clone() const = 0;

 protected:
  oObject() = default;
  oObject(const oObject&) = default;
  ~oObject() = default;
};

// Measures text at its scale; draws nothing.
class oMeasurePort : public oObject {
 public:
  // A port with a descriptor of its own (retained; may be null).
  oMeasurePort(Portdc* portdc, int scale, std::uint32_t flag);
  oMeasurePort(const oMeasurePort& other);  // shares (retains) the descriptor
  oMeasurePort& operator=(const oMeasurePort&) = delete;

  oObject* clone() const override;
  // Slot 1: advance width of the text in the font, in device units.
  virtual int stringWidth(std::string_view text, int font);
  // Slot 2: ink box: left, top, right (advance), bottom (ascent + descent), baseline = centre
  // line below the top, extra = ascent.
  virtual void stringSize(std::string_view text, int font, Zone* out);
  // Slot 3: left and right of the ink box and the italic correction (returned for italic
  // fonts, else 0).
  virtual int stringMetrics(std::string_view text, int font, int* left, int* right, int* italic);
  // Slot 4, 5: end and begin the use of the port's device.
  virtual void unsetPort();
  virtual void setPort();
  // Slot 6.
  virtual ~oMeasurePort();

  Portdc* portdc = nullptr;
  int scale = 16;       // sixteenths of a device pixel per point
  int roundScale = 1;   // (scale + 8) / 16
  std::uint32_t flag = 0;
};

// A port that can draw. Every drawing slot it does not realise itself reports the internal
// check "oGr::" and the slot's name, and draws nothing.
class oGraphPort : public oMeasurePort {
 public:
  oGraphPort(Portdc* portdc, int scale, std::uint32_t flag);
  oGraphPort(const oGraphPort& other) = default;

  oObject* clone() const override;
  void unsetPort() override;
  void setPort() override;

  // 7: drawDeluxeString(text, font, x, y, foreground, 1).
  virtual void drawString(std::string_view text, int font, int x, int y);
  // 8: text with its baseline at y; mode 0 or 1 transparent, 2 and above inverted.
  virtual void drawDeluxeString(std::string_view text, int font, int x, int y, const Rgba& colour,
                                int mode);
  // 9: as 8, turned by angle (hundredths of a degree).
  virtual void drawRotatedString(std::string_view text, int font, int x, int y,
                                 const Rgba& colour, int mode, int angle);
  // 10: text with double-byte characters.
  virtual void drawAsianString(std::string_view text, int font, int x, int y, const Rgba& colour,
                               int mode, int angle);
  // 11: opens a polyline: style 0 solid, 1 dotted, 2 dashed, 3 a third pattern; mode 2
  // exclusive or, else copy.
  virtual void startDeluxeLine(int width, const Rgba& colour, int style, int mode);
  // The same for the strokes of plot items (curves, contours, grid lines, arrows): a device
  // that can smooths its solid copy-mode segments (antialiased); any other port draws the
  // plain line.
  virtual void startSmoothLine(int width, const Rgba& colour, int style, int mode) {
    startDeluxeLine(width, colour, style, mode);
  }
  // 12: startDeluxeLine(width, foreground, 0, 1).
  virtual void startLine(int width);
  virtual void moveTo(int x, int y);      // 13
  virtual void move(int dx, int dy);      // 14
  virtual void lineTo(int x, int y);      // 15
  virtual int line(int dx, int dy);       // 16: returns the new pen x
  virtual void dotAt(int x, int y);       // 17
  virtual void arct(int x1, int y1, int x2, int y2, int radius);  // 18
  virtual void endLine();                 // 19
  virtual void paintZone(const Zone& zone, const Rgba& colour);  // 20
  virtual void eraseZone(const Zone& zone);                       // 21
  virtual void eraseArea(pRegion* region);                        // 22
  // 23: filled with the colour (null: an open polyline); a non-zero width outlines in the
  // foreground colour. Native ports translate the caller's points in place.
  virtual void paintPolygon(int count, Point* points, const Rgba* fill, int mode, int width,
                            int reserved);
  // 24: rectangle outline.
  virtual void frameZone(const Zone& zone, int width, const Rgba& colour, int style, int mode);
  virtual void paintCircle(const Zone& zone);  // 25: filled with the foreground
  // 26: count integral signs the size of the zone, spaced by spacing.
  virtual void integralSign(const Zone& zone, int spacing, int count, int flags, int width,
                            int orientation);
  // 27: one quarter of a curly brace filling the zone (corner 1-4).
  virtual void paintHorn(const Zone& zone, int width, int corner, bool vertical);
  virtual bool isAreaVisible(int x, int y, int width, int height);  // 28
  virtual void savePix(int x, int y, oPixMap* pixmap);               // 29
  virtual void restorePix(int x, int y, oPixMap* pixmap);            // 30
  virtual void restoreStretch(const Zone& zone, oPixMap* pixmap, int mode);  // 31
  virtual void restoreColorize(int x, int y, oPixMap* pixmap, const Rgba& forBlack,
                               const Rgba& forWhite);  // 32
  // 33: an icon (id below 8192) or a bitmap resource into the zone; mode 1 exclusive or.
  virtual void drawImage(int id, const Zone& zone, const Rgba& fore, const Rgba& back, int mode);
  virtual void strImage(int id, const Zone& zone);  // 34
  virtual void clipToZone(const Zone* zone);        // 35: clip = frame n zone (null: frame)
  // 36: null restores opaque black (foreground) or opaque white (background).
  virtual void setColors(const Rgba* fore, const Rgba* back);
  virtual void drawRuler();  // 37

  int originX = 0;
  int originY = 0;
  int width = 0;
  int height = 0;
  Zone frame;
  Zone clip;
  Rgba foreColor = kOpaqueBlack;
  Rgba backColor = kOpaqueWhite;
};

// A measuring port with a fresh window-kind descriptor that has no window.
oMeasurePort* NewMeasurePort(int scale, std::uint32_t flag);

// The globals of the port family.
struct PortGlobals {
  oMeasurePort* measurePort = nullptr;  // made at graphics start-up
  int lastWrappedBottom = 0;            // written by DrawWrappedText
  int defaultFont = 0;                  // font index of the standard font of kind 'd'
  int defaultLineHeight = 0;            // its line height at the screen scale
};
PortGlobals& Ports();

}  // namespace calvora

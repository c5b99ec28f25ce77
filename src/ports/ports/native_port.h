// A port that draws on a pooled device: windows, pixmaps, printers and the other kinds.
// Each operation translates its coordinates by the origin, opens a DcScope, draws and closes
// the scope. Lines are filled polygons (thick, dotted and dashed lines look the same on every
// device); integral signs and brace pieces are filled Bezier outlines.
#pragma once
#include "ports/ports/port.h"

namespace calvora {

class VirtualDc;

class oNativePort : public oGraphPort {
 public:
  // The port takes over one reference on the descriptor.
  oNativePort(Portdc* portdc, int scale, std::uint32_t flag);
  // A copy shares the descriptor but holds no device use of its own.
  oNativePort(const oNativePort& other) : oGraphPort(other) {}

  oObject* clone() const override;
  void unsetPort() override;
  void setPort() override;
  ~oNativePort() override;
  void drawDeluxeString(std::string_view text, int font, int x, int y, const Rgba& colour,
                        int mode) override;
  void drawRotatedString(std::string_view text, int font, int x, int y, const Rgba& colour,
                         int mode, int angle) override;
  void drawAsianString(std::string_view text, int font, int x, int y, const Rgba& colour,
                       int mode, int angle) override;
  void startDeluxeLine(int width, const Rgba& colour, int style, int mode) override;
  void startSmoothLine(int width, const Rgba& colour, int style, int mode) override;
  void startLine(int width) override;
  void moveTo(int x, int y) override;
  void move(int dx, int dy) override;
  void lineTo(int x, int y) override;
  int line(int dx, int dy) override;
  void dotAt(int x, int y) override;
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

  // Uses of the pooled device this port holds through setPort.
  int heldUses() const { return heldUses_; }

 protected:
  Zone toDevice(const Zone& zone) const;
  // Closes the open line when this port opened it and gives back every use taken by setPort
  // (a pixmap does so before its pixels go).
  void releaseDevices();

 private:
  int heldUses_ = 0;
};

// The one line state of the process (lines do not nest).
struct LineState {
  bool open = false;
  const oGraphPort* owner = nullptr;  // the port that opened the line
  int x = 0;
  int y = 0;
};
const LineState& CurrentLine();

// Copies the rectangle `from` of the source port onto the zone of the target port (scaled when
// the sizes differ), each side through its own device; both in their ports' coordinates.
void BlitFromPort(oGraphPort& target, const Zone& zone, oGraphPort& source, const Zone& from,
                  bool smooth = false);

// Hatched rectangle: diagonal lines in dark grey across the zone inset by `inset`, from
// `firstOffset` every `step`.
void HatchRect(oGraphPort& port, const Zone& zone, int inset, int lineWidth, int firstOffset,
               int step);

}  // namespace calvora

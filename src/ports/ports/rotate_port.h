// A port that turns by a quarter or half turn: code that draws upright draws on it, and
// every operation reaches the target port turned. Angles are in hundredths of a degree.
#pragma once
#include "ports/ports/port.h"

namespace calvora {

// 9000: (y, -x); +-18000: (-x, -y); -9000: (-y, x); any other angle leaves the point.
Point RotatePoint(int angle, int x, int y);
// Both corners turned, then ordered; baseline and extra unchanged.
Zone RotateZone(int angle, const Zone& zone);
// a + b brought into -17999..18000.
int AddAngles(int a, int b);
// The corner (1-4) and direction of a brace piece after turning by the angle.
void RotateHorn(int angle, int* corner, bool* vertical);

class oRotatePort : public oGraphPort {
 public:
  oRotatePort(oGraphPort* target, int angle);
  oRotatePort(const oRotatePort& other) = default;
  oObject* clone() const override;

  void startDeluxeLine(int width, const Rgba& colour, int style, int mode) override;
  void moveTo(int x, int y) override;
  void move(int dx, int dy) override;
  void lineTo(int x, int y) override;
  int line(int dx, int dy) override;
  void dotAt(int x, int y) override;
  void endLine() override;
  void paintZone(const Zone& zone, const Rgba& colour) override;
  void eraseZone(const Zone& zone) override;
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

  // 38-40: text turned with the port.
  virtual void drawTurnedString(std::string_view text, int font, int x, int y,
                                const Rgba& colour, int mode);
  virtual void drawTurnedRotatedString(std::string_view text, int font, int x, int y,
                                       const Rgba& colour, int mode, int angle);
  virtual void drawTurnedAsianString(std::string_view text, int font, int x, int y,
                                     const Rgba& colour, int mode, int angle);

  oGraphPort* target;
  int angle;
  int lineWidth = 1;

 private:
  Point turnedCorner(int x, int y) const;
};

oRotatePort* NewRotatePort(oGraphPort* target, int angle);

}  // namespace calvora

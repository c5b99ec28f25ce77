// Templates whose shape is drawn with rules: fence pairs (beside or above and below their
// child), fractions (built up or slashed), long division, roots, overstrike and boxes. No
// fence, bar or radical is a glyph: each is stroked or filled at the size its content needs.
#pragma once
#include <memory>

#include "core/zone.h"
#include "display/templates/template.h"

namespace calvora {

// Fence kinds.
enum FenceKind {
  kFenceNone = 0, kFenceParen, kFenceBrace, kFenceAngle, kFenceBar, kFenceFloor, kFenceCeiling,
  kFenceSquare, kFenceWhiteSquare, kFenceSquareReversed, kFenceDoubleBar
};
inline constexpr std::uint32_t kFenceVertical = 0x100;

// While alive, every oriented drawing operation exchanges x and y when `vertical` is set;
// the previous orientation comes back when it ends.
class VerticalDrawingScope {
 public:
  explicit VerticalDrawingScope(bool vertical);
  ~VerticalDrawingScope();
  VerticalDrawingScope(const VerticalDrawingScope&) = delete;
  VerticalDrawingScope& operator=(const VerticalDrawingScope&) = delete;

 private:
  bool saved_;
};
// True while drawing is turned (what the PostScript output reads).
bool VerticalDrawing();

// The width of one fence of the kind for a content height h at font size s.
int FenceWidth(int h, int s, int kind);
// Strokes one fence inside the zone through the oriented operations; `rightSide` mirrors it.
void DrawFence(oGraphPort& port, Zone zone, int s, int kind, bool rightSide);

class eFence : public eTemplate {
 public:
  eFence() : eTemplate(1) {}
  void measure(ExprDisplayState& st) override;
  void draw(ExprDisplayState& st) override;
  TemplateCode templateCode() const override;
  bool vertical() const { return (subtype & kFenceVertical) != 0; }
  int leftKind() const { return (subtype >> 4) & 0xF; }
  int rightKind() const { return subtype & 0xF; }

 protected:
  eFence(const eFence&) = default;
  std::unique_ptr<eExpr> cloneNode() const override;
};

// Forms: 1 built up with a bar; 2 small slashed; 5 slashed on one line; 6 flat slashed;
// 7 large slashed.
class eFraction : public eTemplate {
 public:
  eFraction() : eTemplate(2) {}
  void measure(ExprDisplayState& st) override;
  void draw(ExprDisplayState& st) override;
  int childSizeStep(int i) const override;
  TemplateCode templateCode() const override;

 protected:
  eFraction(const eFraction&) = default;
  std::unique_ptr<eExpr> cloneNode() const override;

 private:
  void measureForm(ExprDisplayState& st);
  void drawForm(ExprDisplayState& st);
};

// Children: dividend, divisor, quotient, the work written below.
class eLongDivision : public eTemplate {
 public:
  eLongDivision() : eTemplate(4) {}
  void measure(ExprDisplayState& st) override;
  void draw(ExprDisplayState& st) override;
  TemplateCode templateCode() const override { return static_cast<TemplateCode>(0x0080 | count()); }

 protected:
  eLongDivision(const eLongDivision&) = default;
  std::unique_ptr<eExpr> cloneNode() const override;
};

// Children: radicand, index.
class eRoot : public eTemplate {
 public:
  eRoot() : eTemplate(2) {}
  void measure(ExprDisplayState& st) override;
  void draw(ExprDisplayState& st) override;
  int childSizeStep(int i) const override { return i == 1 ? -4 : 0; }
  TemplateCode templateCode() const override { return static_cast<TemplateCode>(0x0030 | count()); }

 protected:
  eRoot(const eRoot&) = default;
  std::unique_ptr<eExpr> cloneNode() const override;
};

// Two items drawn over each other (set apart under the structure frames).
class eOverstrike : public eTemplate {
 public:
  eOverstrike() : eTemplate(2) {}
  void measure(ExprDisplayState& st) override;
  InkExtents inkExtents(ExprDisplayState& st) override;
  TemplateCode templateCode() const override { return static_cast<TemplateCode>(0x0040 | count()); }

 protected:
  eOverstrike(const eOverstrike&) = default;
  std::unique_ptr<eExpr> cloneNode() const override;
};

// Subtype: bits 0-3 the frame thickness, 0x10 drop shadow, 0x20 shadow on the left, 0x40
// height on the grid (centred on the axis), 0x80 width on the grid.
class eBox : public eTemplate {
 public:
  eBox() : eTemplate(1) {}
  void measure(ExprDisplayState& st) override;
  void draw(ExprDisplayState& st) override;
  TemplateCode templateCode() const override;

 protected:
  eBox(const eBox&) = default;
  std::unique_ptr<eExpr> cloneNode() const override;

 private:
  int penWidth(const ExprDisplayState& st) const;
};

std::unique_ptr<eBox> NewBox(std::unique_ptr<eExpr> child);
std::unique_ptr<eFence> NewFence(std::unique_ptr<eExpr> child, std::uint32_t subtype);
std::unique_ptr<eFraction> NewFraction(std::unique_ptr<eExpr> numerator, std::unique_ptr<eExpr> denominator);
std::unique_ptr<eLongDivision> NewLongDivision(std::unique_ptr<eExpr> dividend, std::unique_ptr<eExpr> divisor,
                                               std::unique_ptr<eExpr> quotient, std::unique_ptr<eExpr> below);
std::unique_ptr<eRoot> NewRoot(std::unique_ptr<eExpr> radicand, std::unique_ptr<eExpr> index);
std::unique_ptr<eOverstrike> NewOverstrike(std::unique_ptr<eExpr> first, std::unique_ptr<eExpr> second);

}  // namespace calvora

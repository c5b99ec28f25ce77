// Paragraphs: rows broken into lines to fit a width, each line aligned left, centred or to
// the right, with ten tab stops of five kinds. A paragraph inside a template may take its
// line alignment, width and stops from the paragraph that encloses it.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "display/objects/row.h"

namespace calvora {

class oPixMap;

enum TabKind { kTabLeft = 0, kTabCentre = 1, kTabRight = 2, kTabDecimal = 3, kTabRelation = 4 };
inline constexpr int kTabStops = 10;
inline constexpr int kEmptyTabPosition = 8191;  // a stop at this position is empty
inline constexpr int kLastTabPosition = 8190;
inline constexpr std::uint16_t kEmptyTabStop = 0xFFF8;

inline int TabPosition(std::uint16_t stop) { return stop >> 3; }
inline int TabKindOf(std::uint16_t stop) { return stop & 7; }
inline std::uint16_t MakeTabStop(int position, int kind) {
  return static_cast<std::uint16_t>(position << 3 | (kind & 7));
}

// A line of the line table: its first item and the y of its top, then what breaking it
// found: the height above and below the line's alignment and the width of its items.
struct ParagraphLine {
  int first = 0;
  int y = 0;
  int above = 0, below = 0, width = 0;
};

class eDxString : public eSimpString {
 public:
  eDxString(int n, const eDxString* model, int rulerUnits);
  void measure(ExprDisplayState& st) override;
  // The items as a row; with display flag C a paragraph with a ruler of its own draws it.
  void draw(ExprDisplayState& st) override;
  void getHighlightArea(const TextSelRec& sel, ExprDisplayState& st) override;
  // A press or drag over the items (st.zone is the paragraph's): an item takes it first,
  // else the positions between items nearest the two points, line by line.
  bool click(ExprDisplayState& st, Point anchor, Point current, bool doubleClick, TextSelRec& out) override;
  bool drag(ExprDisplayState& st, Point anchor, Point current, TextSelRec& out) override;
  // Drops the cached picture and the layout.
  eExpr* invalidate() override;
  bool hasPicture() const { return picture_ != nullptr; }
  std::unique_ptr<eExpr> extract(const TextSelRec& sel) override;
  eString* replaceRange(int start, int end, int n) override;
  bool equal(const eExpr& other, bool flag) const override;
  bool isDxString() const override { return true; }

  // The line table of the last measure: one entry per line, then {count + 1, y below}.
  const std::vector<ParagraphLine>& lines() const { return lines_; }
  int lineCount() const { return lines_.empty() ? 0 : static_cast<int>(lines_.size()) - 1; }

  std::uint8_t verticalAlign = 3;  // 0 tops, 1 middles, 2 bottoms, 3 axes, 4 baselines
  std::uint8_t lineAlign = 0;      // 0 left, 1 centred, 2 right
  bool inheritRuler = false;
  bool rulerInherited = false;
  int width = 300;  // points
  std::array<std::uint16_t, kTabStops> tabs{};
  int linesLaidOut = 0;  // lines broken by measures so far (for the timings)

 protected:
  eDxString(const eDxString&) = default;
  std::unique_ptr<eExpr> cloneNode() const override;

 private:
  // What the lines were last broken under. A measure under the same settings breaks again
  // only from the line before the first changed item until a line starts where one
  // started before, after the changed items; the lines from there on are kept.
  struct BreakSettings {
    int width = -1, ruleWidth = 0, pad = 0, count = -1;
    std::uint8_t verticalAlign = 0;
    std::array<std::uint16_t, kTabStops> tabs{};
    bool operator==(const BreakSettings&) const = default;
  };
  void breakLines(ExprDisplayState& st, int changedFrom, int changedTo);

  void drawItself(ExprDisplayState& st, const ExprBox& zone);
  bool drawFromPicture(ExprDisplayState& st, const ExprBox& zone);

  std::vector<ParagraphLine> lines_;
  BreakSettings broken_;
  // The last drawing, with the display flags it was drawn under; dropped by invalidate.
  std::shared_ptr<oPixMap> picture_;
  int pictureFlags_ = 0;
  // Items replaced since the last measure (replaceRange leaves no unmeasured item to tell).
  static constexpr int kNoEdit = 1 << 30;
  int editedFrom_ = kNoEdit, editedTo_ = 0;
};

// A paragraph of n empty slots: a copy of the model's settings (joining its alignment
// ring), or the default settings with stops every inch (every 2.5 cm with ruler units 1).
std::unique_ptr<eDxString> NewDxString(int n, const eDxString* model, int rulerUnits = 3);

inline constexpr int kRemoveTabStop = -1;
// The ruler in the top 2 x scale of the zone (the paragraph's absolute box): ticks and
// labels in the state's ruler units, the stop markers, the right margin and the buttons.
void DrawParagraphRuler(const eDxString& p, ExprDisplayState& st, const ExprBox& zone);
// A press at a port point on the ruler of the paragraph, followed through the user
// services' mouse tracking (toPort maps its points) to the release: a stop or a new stop is
// dragged, the right margin dragged, or an alignment button pressed. The caret goes to the
// first leaf and the tree is laid out again. False when the point is not on the ruler.
bool PressParagraphRuler(TextEditState& ed, eDxString& p, ExprDisplayState& st, Point at,
                         const std::function<Point(Point)>& toPort);
// The paragraph of the tree whose own ruler holds the port point (display flag C), or null.
eDxString* ParagraphRulerAt(eExpr& root, ExprDisplayState& st, Point at);

// A dragged stop released: at a position in points (clamped to the ruler), or removed with
// kRemoveTabStop. The stops return to ascending order, the lines start at the left, and
// an empty first stop becomes a left stop at 36 points.
void DropTabStop(eDxString& p, int stop, int position, int kind);
// The stop a new one is dragged into: the first beyond the paragraph's width (empty stops
// are); -1 when all are in use.
int FreeTabStop(const eDxString& p);
// The ruler position in points of a marker released at x (the zone's left at left).
int RulerPositionAt(int x, int left, int scale, int unitScale, bool doubleSize);

// What a press on a paragraph's ruler (drawn in the top 2 x scale of its zone) reaches.
struct RulerHit {
  enum What { kNothing, kNewStop, kNoFreeStop, kAlignment, kMargin, kStop } what = kNothing;
  int stop = -1;  // the stop dragged (kNewStop, kStop)
  int kind = 0;   // the stop's kind, or the line alignment (kAlignment)
};
// The zone is the paragraph's absolute box; unitScale is the port's device units per point.
RulerHit HitRuler(const eDxString& p, const ExprBox& zone, Point at, int scale, int unitScale);
// A dragged stop released at the point: removed outside the ruler, else moved there.
void ReleaseTabStop(eDxString& p, const ExprBox& zone, const RulerHit& drag, Point at, int scale, int unitScale,
                    bool doubleSize);

}  // namespace calvora

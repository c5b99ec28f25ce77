// Widgets and panes: ports that live in a window. Panes form a tree below one root pane;
// every top-level window (oWindow) is a pane whose single child is its content pane, and
// content panes may hold children of their own. An operation that carries a point (click,
// right click, hover) goes to the first child, in list order, whose rectangle holds it,
// translated into the child's coordinates; most others go up to the window.
//
// The virtual functions are declared in slot order after those of the port classes.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/zone.h"
#include "ports/ports/native_port.h"

namespace calvora {

namespace platform {
class Window;
}
class pRegion;

// Anchor bits of a pane: which of its edges follow a change of its parent's size.
inline constexpr std::uint8_t kAnchorTop = 1;     // follows the parent's height
inline constexpr std::uint8_t kAnchorLeft = 2;    // follows the parent's width
inline constexpr std::uint8_t kAnchorBottom = 4;  // follows the parent's height
inline constexpr std::uint8_t kAnchorRight = 8;   // follows the parent's width

// A port in a window that can follow the mouse.
class oWidget : public oNativePort {
 public:
  // The widget takes over one reference on the descriptor (may be null).
  explicit oWidget(Portdc* portdc = nullptr);
  ~oWidget() override;

  // 28: true when the rectangle is really visible on the screen.
  bool isAreaVisible(int x, int y, int width, int height) override;
  using MoveFn = std::function<void(Point)>;
  using EndFn = std::function<int(Point)>;
  // 38: the mouse-drag loop, until the primary button comes up. onMove gets each new point,
  // onEnd the last one (widget coordinates); the result is onEnd's. onScroll is used by the
  // scroll panes only.
  virtual int trackMouse(const MoveFn& onMove, const EndFn& onEnd, const MoveFn& onScroll = {});
  // 39-41: exclusive-or drawing of feedback.
  virtual void xorStartLine(int width);
  virtual void xorDrawString(std::string_view text, int x, int y, int font);
  virtual void xorPolygon(int count, const Point* points);

  // The port's zone and visible zone become zone; size, colours, scale and flag are reset.
  void initZone(const Zone& zone);

  // Highlight and feedback drawing on zones and regions of the port (undone by repeating).
  void xorFillZone(const Zone& zone, const Rgba& colour);
  void hiliteZone(const Zone& zone, const Rgba& colour);
  void invertZone(const Zone& zone);
  void scrollZone(const Zone& zone, int dx, int dy);
  void invertRegion(pRegion* region);
  void xorFillRegion(pRegion* region, const Rgba& colour);

  // The window-system window the widget draws in (null when none).
  platform::Window* nativeWindow() const;
};

// Inverted highlights instead of exclusive-or with the background (a display setting).
bool& InvertedHighlights();

class oPane : public oWidget {
 public:
  oPane();
  // Deletes the children first (in list order), then leaves the parent's list.
  ~oPane() override;
  oPane(const oPane&) = delete;
  oPane& operator=(const oPane&) = delete;

  virtual void show();                    // 42
  virtual void focus();                   // 43
  virtual void screenZone(Zone* out);     // 44
  virtual void setTitle(const char* title);  // 45
  virtual std::string getTitle();         // 46
  // 47: a zone of the pane (null: all of it) is to be drawn again.
  virtual void invalidate(const Zone* zone);
  // 48: whether the zone (null: all) lies in the area being repainted.
  virtual bool needsUpdate(const Zone* zone);
  virtual bool close();                   // 49
  virtual bool deadKey(int key, int flags);  // 50
  virtual bool keystroke(int code);       // 51
  virtual bool doubleByteChar(int code);  // 52
  // 53: the cursor kind and help text (string number) for the point, and the zone within
  // which that answer holds.
  virtual void hover(Point p, int* cursorKind, int* helpId, Zone* zone);
  virtual void click(Point p);            // 54
  virtual int rightClick(Point p);        // 55
  virtual bool canClose();                // 56
  virtual void resized(int dx, int dy);   // 57
  virtual void updateOrigin();            // 58
  virtual void draw();                    // 59
  virtual void setHiliteShown(bool shown);  // 60
  virtual void activated();               // 61
  virtual void deactivated();             // 62
  virtual void activate();                // 63
  virtual void deactivate();              // 64
  virtual void idle();                    // 65
  virtual bool tick();                    // 66

  // Links the pane as the last child of parent over `zone` (parent coordinates), its own
  // coordinates starting at `offset` there; shares the parent's device descriptor.
  void attach(oPane* parent, const Zone& zone, Point offset);
  // Makes a window for the pane (kind bits of oWindow) and attaches the pane over all of it.
  void makeWindow(const char* title, const Zone* zone, int kind);

  // The first child whose rectangle holds p, and p in its coordinates.
  oPane* childAt(Point p, Point* inChild) const;
  // The top-level window pane above this pane (null for the root).
  class oWindow* windowPane();

  oPane* nextSibling = nullptr;
  oPane* firstChild = nullptr;
  oPane* parent = nullptr;
  Zone zoneInParent;
  std::uint8_t anchors = kAnchorBottom | kAnchorRight;
  std::int32_t inherited = 0;

 protected:
  // Leaves the parent's list (the children stay).
  void unlink();
  // The root (its own parent) and a pane not attached pass nothing up.
  bool isRootOrDetached() const;
};

// The root of every pane tree: its own parent, no device, origin 0,0, the screen's scale.
oPane* RootPane();
// Deletes the root pane (shutdown; every window must be gone).
void DeleteRootPane();

}  // namespace calvora

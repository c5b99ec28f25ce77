// Top-level windows of the program on the window system, with no Qt type in sight.
//
// A window has a content area that the program draws into through its backing image (see
// painter_pool.h); the window's paint event copies the changed part of that image to the
// screen. A frame window also has a menu bar and a status bar slot around its content, and
// its content can carry two scroll bars; a floater is a tool window that stays on top and
// never takes the keyboard focus when shown. Events reach the handler installed on the
// window as calls of WindowHandler, in content-area coordinates.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/zone.h"
#include "platform/windows/key_event.h"
#include "platform/surfaces/painter_pool.h"
#include "platform/surfaces/region.h"

namespace calvora::platform {

enum class WindowKind {
  kFrame,    // a document frame: menu bar, content with scroll bars, status bar
  kPlain,    // a framed window without menu or status bar
  kFloater,  // a tool window that stays on top and does not take the focus when shown
};

// What a scroll bar reports.
enum class ScrollAction {
  kLineUp, kLineDown, kPageUp, kPageDown, kThumbTrack, kThumbPosition, kTop, kBottom, kOther
};

class Window;

// The program's side of a window. Every call comes from the event loop.
class WindowHandler {
 public:
  virtual ~WindowHandler() = default;
  // The content must be drawn into the backing image within `invalid` (may be empty); the
  // window copies the image to the screen afterwards.
  virtual void paint(Window& w, const Region& invalid) = 0;
  virtual void mouseDown(Window& w, int x, int y, bool right, bool doubleClick) = 0;
  virtual void mouseUp(Window& w, int x, int y, bool right) = 0;
  virtual void mouseMove(Window& w, int x, int y) = 0;
  // A wheel turn: the angle in eighths of a degree (120 a notch), positive away from the user.
  virtual void wheel(Window& w, int delta) = 0;
  virtual void scroll(Window& w, bool vertical, ScrollAction action, int trackPosition) = 0;
  virtual void keyDown(Window& w, const KeyEvent& e) = 0;
  virtual void keyUp(Window& w, const KeyEvent& e) = 0;
  // The content area has this size now.
  virtual void resized(Window& w, int width, int height) = 0;
  // The user asked to close the window (its close button). The window stays until the
  // program destroys it.
  virtual void closeRequested(Window& w) = 0;
  // The window became the active window, or stopped being it; `toProgram` tells whether the
  // activation went to another window of this program.
  virtual void activated(Window& w, bool active, bool toProgram) = 0;
  virtual void minimised(Window& w, bool minimised) = 0;
  // The pointer entered the content area: the program sets the cursor it wants.
  virtual void cursorWanted(Window& w) { (void)w; }
};

class Window {
 public:
  Window(WindowKind kind, const std::string& title, WindowHandler* handler);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  WindowKind kind() const { return kind_; }
  // The token of the content area (the backing image is registered under it).
  WindowId id() const { return id_; }
  // The program's object behind the window.
  void setUserData(void* data) { userData_ = data; }
  void* userData() const { return userData_; }
  void setHandler(WindowHandler* handler) { handler_ = handler; }
  WindowHandler* handler() const { return handler_; }

  // Title in the program's code page.
  void setTitle(const std::string& title);
  std::string title() const;

  void show(bool activate);
  void hide();
  bool isVisible() const;
  bool isMinimised() const;
  void minimise();
  void restore();
  void setEnabled(bool enabled);
  bool isEnabled() const;
  void giveFocus();
  void activate();

  // The outer rectangle on the screen, and the content area's size and place on the screen.
  Zone frameZone() const;
  void setFrameZone(const Zone& zone);
  // Sets the size of the content area (the frame grows around it).
  void setContentSize(int width, int height);
  int contentWidth() const;
  int contentHeight() const;
  Point contentToScreen(Point p) const;
  Point screenToContent(Point p) const;

  // Marks a part of the content (null: all of it) as to be drawn again; the next paint calls
  // the handler with it.
  void invalidate(const Zone* zone);
  // The part still to be drawn again.
  Region pendingInvalid() const;
  // Paints now when anything is to be drawn or shown.
  void updateNow();
  // The next screen update copies the backing image again (drawing happened outside a paint).
  void refreshScreen();
  // Moves the pixels of the backing image within `clip` by (dx, dy) and marks the part that
  // was uncovered as to be drawn again.
  void scrollContent(int dx, int dy, const Zone& clip);

  // The scroll bar: range 0..total with `visible` shown at `position`. It shows only when
  // visible <= total (there is something to scroll).
  void setScrollBar(bool vertical, int position, int visible, int total);
  bool scrollBarShown(bool vertical) const;
  int scrollBarPosition(bool vertical) const;

  // Sets the content's cursor: a kind of ImageCursor, or the arrow for -1.
  void setCursorShape(int shape);
  int cursorShape() const { return cursorShape_; }

  // Where the input method shows what is being composed (content coordinates). Text the
  // input method commits arrives as a key event without a key, carrying the text.
  void setImeCaret(Point p);
  // The font the input method composes in: a face as the program names it, at a size in
  // pixels (an empty face gives the content area's own font back).
  void setImeFont(const std::string& face, int pixelSize);

  // The status bar slot of a frame (null elsewhere): an opaque widget pointer for the status
  // bar code, and the menu bar for the menu code, both as void* to keep Qt out of sight.
  void* statusBarSlot() const;
  void* menuBarSlot() const;

  // The copy of the screen as the window shows it (for tests and pictures).
  bool grabToPng(const std::string& path) const;

  struct Impl;
  Impl& impl() { return *impl_; }

 private:
  WindowKind kind_;
  WindowId id_ = 0;
  void* userData_ = nullptr;
  WindowHandler* handler_ = nullptr;
  int cursorShape_ = -1;
  std::unique_ptr<Impl> impl_;
};

// The window whose content area lies under the pointer (null when none) and the pointer's
// point in its content coordinates.
Window* WindowUnderPointer(Point* contentPoint);
// The window whose content area holds the point of the screen (null when none).
Window* WindowAtScreenPoint(Point screen);
// Test seam: a fixed answer for WindowUnderPointer (window null and `active` false: the real
// pointer again).
void SetPointerForTest(bool active, Window* window, Point contentPoint);

// The screen's available area (without task bars), and its full size.
Zone ScreenAvailableZone();
Zone ScreenZone();

// The line height and average character width of the window system's standard font.
int StandardLineHeight();
int StandardAverageCharWidth();
// Lines scrolled per wheel notch.
int WheelScrollLines();

// The mouse-drag loop: grabs the mouse for the window and runs a nested event loop until the
// primary button is released. `onPass` is called with the pointer's content point for every
// mouse move and every 50 ms while the button is held (`moved` tells which); the result is the
// point where the button came up. The window system may break the drag off (the window loses
// its activation or the mouse grab, or Escape is pressed): the loop ends then too, with the
// pointer's last point, and *broken (when given) tells which way it ended.
Point RunMouseDrag(Window& window, const std::function<void(Point p, bool moved)>& onPass,
                   bool* broken = nullptr);
// True while a drag loop runs.
bool MouseDragRunning();

// Sends a mouse event to the content area as the window system would (tests).
enum class SimulatedMouse { kMove, kLeftDown, kLeftUp, kLeftDouble, kRightDown, kWheel };
void SimulateMouse(Window& window, SimulatedMouse what, int x, int y, int wheelDelta = 0);
// Sends a key press and release to the content area (tests): a letter or digit key (its
// virtual key is its character) with the text it types (UTF-8).
void SimulateKey(Window& window, int virtualKey, const std::string& text);
// Sends a key press and release with modifiers held (kMod... bits) to the content area
// (tests): a key numbered as the program numbers keys (a letter, a digit or kVk...), typing
// `text` (UTF-8); `keypad` for a key of the numeric keypad.
void SimulateVirtualKey(Window& window, int virtualKey, unsigned modifiers,
                        const std::string& text = {}, bool keypad = false);
// Sends only the press (down) or only the release of a key, as a user holds it (tests).
void SimulateKeyHold(Window& window, int virtualKey, unsigned modifiers, bool down);
// What the content area answers the input method (tests): the family and pixel size of the
// font it composes in, and the caret it composes at.
struct InputMethodAnswers {
  std::string family;
  int pixelSize = 0;
  Zone caret;
};
InputMethodAnswers QueryInputMethod(Window& window);
// Commits text (UTF-8) through the input method to the content area (tests).
void SimulateInputMethodCommit(Window& window, const std::string& text);
// Runs a scroll bar action as the user would (tests).
void SimulateScrollBar(Window& window, bool vertical, ScrollAction action, int thumbPosition = 0);
// Resizes the content area and delivers the resize at once (tests).
void SimulateResize(Window& window, int width, int height);
// Asks the window to close as its close button would.
void SimulateCloseButton(Window& window);

// The window-system application's activation changed (all windows inactive or one active).
using AppActivationHook = void (*)(bool active);
void SetAppActivationHook(AppActivationHook hook);

// Windows alive now.
int LiveWindowCount();

}  // namespace calvora::platform

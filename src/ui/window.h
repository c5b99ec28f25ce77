// Top-level windows: oWindow is the pane that owns one window of the window system and has
// the content pane (a notebook view, a palette, an information pane) as its only child. This
// file also keeps which window has the focus, which document window was active last and
// where the floating tool window is.
#pragma once
#include <memory>
#include <string>

#include "platform/dialog_host/message_box.h"
#include "platform/surfaces/painter_pool.h"
#include "platform/windows/window.h"
#include "ui/pane.h"
#include "ui/window_set.h"
#include "message_numbers.h"

namespace calvora {

// Kind bits of a window.
inline constexpr int kWindowDocument = 2;    // a framed document window (menu and status bar)
inline constexpr int kWindowResizable = 4;
inline constexpr int kWindowFloating = 8;    // the floating tool window (the palette)
inline constexpr int kWindowScrollBars = 0x40;

class oWindow : public oPane, public AppWindow {
 public:
  oWindow();
  // Leaves the window set; another document window takes over; the last document window
  // gone ends the program (a floating window never does).
  ~oWindow() override;

  // 67: makes the window-system window (zone: its content area on the screen, or null).
  virtual void create(const char* title, const Zone* zone, int kind);

  void show() override;
  void focus() override;
  void screenZone(Zone* out) override;
  void setTitle(const char* title) override;
  std::string getTitle() override;
  void invalidate(const Zone* zone) override;
  bool needsUpdate(const Zone* zone) override;
  // Closes when every pane agrees (canClose); the window is then deleted. True when it closed.
  bool close() override;
  bool deadKey(int key, int flags) override;
  bool keystroke(int code) override;
  bool doubleByteChar(int code) override;
  void activate() override;
  void deactivate() override;
  void idle() override;
  bool tick() override;

  // AppWindow
  bool isDocumentWindow() const override { return kind & kWindowDocument; }
  bool isFloatingWindow() const override { return kind & kWindowFloating; }
  bool isShown() const override { return shown; }
  void destroyWithoutAsking() override { delete this; }

  void setContent(oPane* pane) { content = pane; }
  platform::Window* native() const { return native_.get(); }
  platform::WindowId id() const { return native_ ? native_->id() : 0; }

  oPane* content = nullptr;
  int kind = 0;
  bool shown = false;
  void* servedObject = nullptr;

 private:
  std::unique_ptr<platform::Window> native_;
};

// The oWindow of a window-system window (null when it is none of the program's).
oWindow* WindowOfHandle(platform::WindowId id);
inline bool IsProgramWindow(platform::WindowId id) { return WindowOfHandle(id) != nullptr; }
// The focus window as a pane.
oWindow* FocusPane();

// What the window code keeps for the whole program.
struct WindowState {
  oWindow* lastActivated = nullptr;    // the window last activated by the window system
  oWindow* lastDocument = nullptr;     // the document window that was active last
  oWindow* floating = nullptr;         // the floating tool window
  oWindow* mainFrame = nullptr;        // the frame of the active document window
  oWindow* commandTarget = nullptr;    // where menu commands go
  bool floatingPending = false;  // floating windows to show at the next document activation
  bool windowsHidden = false;    // ShowWindowsOfKind hid windows
  int documentWindowCount = 0;
  bool appActive = true;         // the last application activation state
  bool paintingSuppressed = false;  // no window paints meanwhile (off-screen drawing, printing)
  int quitCode = 2;              // the exit status when the last document window goes
};
WindowState& Windows();

// Shows (showNoActivate) or hides every window whose kind has a bit of mask (mode 0) or has
// none (mode 1).
enum class ShowCommand { kHide, kShowNoActivate, kShow };
void ShowWindowsOfKind(int mask, int mode, ShowCommand command);
void HideFloatingWindow(oWindow* floating);
void ShowFloatingWindow(oWindow* floating);
// The first window of the set with / without the floating kind (null when none).
oWindow* FirstFloatingWindow();
oWindow* FirstNonFloatingWindow();
bool AnyDocumentWindowVisible();
// True when a document window is on the screen and not minimised.
bool AnyDocumentWindowOpen();
void EnableOtherWindows(const oWindow* except, bool enable);
// The window of the set whose native window that is (null when none is).
oWindow* WindowOfNative(const platform::Window* native);
// Places the frame (screen coordinates) on the screen clear of the floating window.
void FitWindowOnScreen(oWindow* window, const Zone& zone);

// The owner of dialogs and boxes: the main frame, else the modal dialog when it is live,
// else null when noActive, or the focus window.
struct OwnerWindow {
  platform::Window* window = nullptr;
  platform::DialogHandle dialog = platform::kNoDialog;
  bool none() const { return !window && dialog == platform::kNoDialog; }
};
OwnerWindow GetOwnerWindow(bool noActive);

// Activation (called by the event routing): a frame or content window became active or
// stopped being it; `toProgram` says whether the focus went to another window of the program.
void OnActivate(oWindow* window, bool active, bool toProgram);
void OnFloatingActivate(oWindow* floating, bool active, bool toProgram);
// The application as a whole became active or inactive.
void OnActivateApp(bool active);

// Start-up and shutdown: the window system's application activation reaches the windows.
bool RegisterWindowClasses();
void UnregisterWindowClasses();

}  // namespace calvora

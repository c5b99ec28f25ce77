// Modal dialogs built from templates (dialog_template.h), with no Qt type in sight.
//
// The host makes the dialog's window and its controls, then calls its client as the dialog
// manager of the window system calls a dialog procedure: init before the dialog shows,
// command for every press, notification and Escape, destroyed before the window goes, and
// the owner-drawn requests of its combo boxes, its pictures and its expression views. The
// client ends the dialog with EndModalDialog; RunModalDialog then returns that result, and
// commands that come after the end reach the client no more.
//
// Dialog units: a horizontal unit is a quarter of the base width and a vertical one an
// eighth of the base height (DialogBaseUnits). All other coordinates are pixels; item
// rectangles are in the dialog's client coordinates.
//
// No exception crosses the window system: an exception thrown by a client call ends the
// dialog's loop, and RunModalDialog throws it again after the window is gone.
//
// The test seam: with an answerer installed the dialog is built and initialised but never
// shown; the answerer acts on it as a user would (the Simulate... calls) and presses the
// button that ends it. A dialog the answerer leaves running gets Escape, and then ends with 0.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "core/zone.h"
#include "platform/windows/key_event.h"
#include "platform/dialog_host/message_box.h"
#include "platform/surfaces/painter_pool.h"
#include "platform/surfaces/surface.h"

namespace calvora::platform {

struct DialogTemplate;
class Window;

// Notification codes passed with command().
inline constexpr int kNotifyClicked = 0;           // a button pressed (also menu-like views)
inline constexpr int kNotifyComboSelChange = 1;    // a combo box's choice made by the user
inline constexpr int kNotifyEditChange = 0x0300;   // an edit field's text changed (after)
inline constexpr int kNotifyEditUpdate = 0x0400;   // an edit field's text changed (before)
inline constexpr int kNotifyViewDoubleClick = 0x7001;  // an expression view double-clicked
// List controls report their own codes (kListSelChange, kListDoubleClick).

// Check-box states.
inline constexpr int kUnchecked = 0;
inline constexpr int kChecked = 1;
inline constexpr int kIndeterminate = 2;

// An entry of an owner-drawn combo box: index -1 is the closed box's own field.
struct ComboItemRequest {
  int controlId = 0;
  int index = -1;
  std::intptr_t itemData = 0;  // of the entry (0 for the field with no choice)
  bool editField = false;
};

struct ComboItemPaint {
  ComboItemRequest item;
  Surface* surface = nullptr;  // the entry's pixels, in entry-area coordinates
  Zone rect;                   // the entry's rectangle
  bool selected = false;
  bool disabled = false;
  bool drawEntire = true;      // a whole redraw, not a selection moving onto the entry
};

class DialogClient {
 public:
  virtual ~DialogClient() = default;
  virtual void init(DialogHandle dialog) = 0;
  // A control's press or notification, or Escape (id 2). `control` is the expression view's
  // window for a click on a view, else 0.
  virtual void command(DialogHandle dialog, int id, int code, std::intptr_t control) = 0;
  // The window is about to go (it still exists, with its position).
  virtual void destroyed(DialogHandle dialog) = 0;
  // A left press on the dialog itself (not on a control that takes it), client pixels.
  virtual void click(DialogHandle dialog, int x, int y) { (void)dialog, (void)x, (void)y; }
  // The dialog's own surface is painted (pictures); the controls paint themselves.
  virtual void paint(DialogHandle dialog, Surface& surface) { (void)dialog, (void)surface; }
  // Owner-drawn combo entries: their size, and their drawing.
  virtual void measureComboItem(DialogHandle dialog, const ComboItemRequest& item, int* width,
                                int* height) {
    (void)dialog, (void)item, (void)width, (void)height;
  }
  virtual void drawComboItem(DialogHandle dialog, const ComboItemPaint& paint) {
    (void)dialog, (void)paint;
  }
  // An expression view is to be drawn into its backing image (registered under `view`,
  // painter_pool.h) within `invalid`; the host shows the image afterwards.
  virtual void paintView(DialogHandle dialog, int id, WindowId view, const Zone& invalid) {
    (void)dialog, (void)id, (void)view, (void)invalid;
  }
};

// The owner of a dialog: a program window, or a live dialog (both empty: no owner).
struct DialogOwnerRef {
  Window* window = nullptr;
  DialogHandle dialog = kNoDialog;
};

// Runs the dialog: its result, or -1 when it cannot be made (an empty template).
int RunModalDialog(const DialogTemplate& tmpl, DialogOwnerRef owner, DialogClient& client);
// Ends the dialog with the result (its loop returns once the current call is over).
void EndModalDialog(DialogHandle dialog, int result);
// The dialog being run (innermost first): whether the handle is one, and its template id.
bool IsHostedDialog(DialogHandle dialog);
int HostedDialogId(DialogHandle dialog);

using DialogAnswerer = std::function<void(DialogHandle dialog, int dialogId)>;
void SetDialogAnswerer(DialogAnswerer answerer);

// Base units in pixels at the screen's resolution (8 and 16 at 96 dots per inch).
struct BaseUnits {
  int x = 8;
  int y = 16;
};
BaseUnits DialogBaseUnits();
// The font of every dialog control (the stock default GUI font: 8 points).
struct FontRequest;
FontRequest DialogFontRequest();

// ---- the dialog window
// The outer rectangle in screen coordinates, and moving it there (size kept).
Zone DialogFrame(DialogHandle dialog);
void MoveDialog(DialogHandle dialog, int x, int y);
int DialogClientWidth(DialogHandle dialog);
int DialogClientHeight(DialogHandle dialog);
void InvalidateDialog(DialogHandle dialog);

// ---- controls, by item id (a missing item: nothing happens, empty answers)
bool HasItem(DialogHandle dialog, int id);
bool SetItemText(DialogHandle dialog, int id, const std::string& text);  // code page text
std::string ItemText(DialogHandle dialog, int id);
void SetCheckState(DialogHandle dialog, int id, int state);
int CheckState(DialogHandle dialog, int id);
bool EnableItem(DialogHandle dialog, int id, bool enable);
bool ItemEnabled(DialogHandle dialog, int id);
void ShowItem(DialogHandle dialog, int id, bool show);
bool ItemShown(DialogHandle dialog, int id);
void FocusItem(DialogHandle dialog, int id);
int FocusedItem(DialogHandle dialog);  // 0 when none
// Selects characters [start, end) of an edit field (end past the text: to its end).
void SetEditSelection(DialogHandle dialog, int id, int start, int end);
bool EditSelection(DialogHandle dialog, int id, int* start, int* end);
// The default push button (drawn with the default frame, pressed by Enter).
void SetDefaultButton(DialogHandle dialog, int id, bool isDefault);
bool IsDefaultButton(DialogHandle dialog, int id);
// The item's rectangle in the dialog's client coordinates, and moving it.
Zone ItemRect(DialogHandle dialog, int id);
void MoveItem(DialogHandle dialog, int id, const Zone& rect);
// Marks the item to be drawn again (an expression view asks its client at the next paint).
void InvalidateItem(DialogHandle dialog, int id);
// The pointer's position in the item's client coordinates ((0, 0) when the item is none).
Point ItemCursorPoint(DialogHandle dialog, int id);
// The backing-image token of an expression view (0 when the item is none).
WindowId ViewWindow(DialogHandle dialog, int id);

// Key capture: every key pressed in the edit field goes to `capture` instead of typing into
// it (Tab and Enter included; their releases and typed characters are swallowed); Caps Lock,
// Num Lock and Scroll Lock are ignored. A null capture gives the field its keys back.
using KeyCapture = std::function<void(int id, const KeyEvent& key)>;
bool SetItemKeyCapture(DialogHandle dialog, int id, KeyCapture capture);

// ---- combo boxes
void ComboReset(DialogHandle dialog, int id);
int ComboAddItem(DialogHandle dialog, int id, std::intptr_t itemData);  // its index, or -1
int ComboCount(DialogHandle dialog, int id);
std::intptr_t ComboItemData(DialogHandle dialog, int id, int index);     // 0 when none
void ComboSetSelection(DialogHandle dialog, int id, int index);          // -1: none
int ComboSelection(DialogHandle dialog, int id);                         // -1: none
// The user data of a combo box (what the program stored with it).
void SetItemUserData(DialogHandle dialog, int id, std::intptr_t data);
std::intptr_t ItemUserData(DialogHandle dialog, int id);

// ---- acting as the user (tests, answerers and scripted runs)
void SimulateButton(DialogHandle dialog, int id);            // a click on a button or box
void SimulateTyping(DialogHandle dialog, int id, const std::string& text);  // replaces
void SimulateComboChoice(DialogHandle dialog, int id, int index);
void SimulateDialogClick(DialogHandle dialog, int x, int y);  // on the dialog itself
void SimulateViewClick(DialogHandle dialog, int id, bool doubleClick);
void SimulateEscape(DialogHandle dialog);
void SimulateEnter(DialogHandle dialog);  // the default button, when there is one
// A letter or digit key (its virtual key is its upper-case character) pressed and released
// in the item with the kMod... modifiers held, as the keyboard would deliver it.
void SimulateItemKey(DialogHandle dialog, int id, int virtualKey, unsigned modifiers);
// The dialog as it would show now, painted offscreen, written as a PNG file.
bool GrabDialogToPng(DialogHandle dialog, const std::string& path);
// A picture of the item's entry `index` as its owner draws it (combo boxes: the popup's
// entry, -1 the closed field), written as a PNG file.
bool GrabComboItemToPng(DialogHandle dialog, int id, int index, bool selected,
                        const std::string& path);

}  // namespace calvora::platform

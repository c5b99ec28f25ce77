// An owner-drawn list box control of a dialog, with no Qt type in sight.
//
// The control keeps one empty entry per item; it never draws an item itself. For each item
// it shows, it calls its client with a surface on the control's pixels, the item's rectangle
// in control coordinates and the item's state, and the client draws the whole item. Every
// entry is client-high (itemHeight). A click selects an entry and reports a selection
// change; a double click also reports itself.
//
// Controls are addressed as a dialog item: a dialog handle and an item id. A dialog host
// makes them inside its dialog; the program finds them by FindListControl.
#pragma once
#include <string>

#include "core/zone.h"
#include "platform/dialog_host/message_box.h"
#include "platform/surfaces/surface.h"

namespace calvora::platform {

// Notification codes of list boxes.
inline constexpr int kListSelChange = 1;
inline constexpr int kListDoubleClick = 2;

struct ListItemPaint {
  Surface* surface = nullptr;  // the control's pixels, in control coordinates
  int index = 0;
  Zone rect;                   // the item's rectangle
  bool selected = false;
  bool disabled = false;
};

class ListControlClient {
 public:
  virtual ~ListControlClient() = default;
  virtual void drawItem(const ListItemPaint& item) = 0;
  // The height of every entry in pixels.
  virtual int itemHeight() = 0;
};

class ListControl {
 public:
  // A control of the given size for the dialog item, inside the dialog's window when that is
  // a live one, else a window of its own (not shown until show()). The control is registered
  // under (dialog, itemId) until it is destroyed.
  ListControl(DialogHandle dialog, int itemId, int width, int height);
  ~ListControl();
  ListControl(const ListControl&) = delete;
  ListControl& operator=(const ListControl&) = delete;

  DialogHandle dialog() const { return dialog_; }
  int itemId() const { return itemId_; }

  // Null: the entries are drawn blank.
  void setClient(ListControlClient* client);
  // Called with each notification code (kListSelChange, kListDoubleClick) as it happens.
  using Notify = void (*)(void* context, int itemId, int code);
  void setNotify(Notify notify, void* context);

  // Entries: all removed; one empty entry inserted before `at` (at the end when out of range).
  void resetContent();
  void insertEmpty(int at);
  int count() const;
  // The selected entry (-1: none); selecting -1 or an index out of range selects nothing.
  int currentSelection() const;
  void setCurrentSelection(int index);
  // Entries take the client's item height again (after it changed).
  void itemHeightChanged();

  // The width and height of the area the entries are drawn in.
  int clientWidth() const;
  int clientHeight() const;
  void setEnabled(bool enabled);
  // Redraws the entries at the next paint (without erasing first).
  void invalidate();
  void show();

  // The user's actions, for tests and scripted runs: a click (or a double click) on an entry.
  void clickEntry(int index, bool doubleClick);
  // The control as it is shown now, painted offscreen, written as a PNG file.
  bool grabToPng(const std::string& path);

  struct Impl;
  Impl& impl() { return *impl_; }

 private:
  DialogHandle dialog_;
  int itemId_;
  Impl* impl_;
};

// The list control of the dialog item, or null.
ListControl* FindListControl(DialogHandle dialog, int itemId);

}  // namespace calvora::platform

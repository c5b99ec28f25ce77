// The font family list of the style dialogs: the dialog's list control holds one entry per
// installed face, in face-name order. The font list box draws the entries (each face name in
// its own face); the dialog keeps the chosen entry and reads the list's notifications as the
// list boxes do.
#pragma once
#include <functional>
#include <memory>

#include "ui/list_box.h"

namespace calvora {

// The face names of the font table (the face list), by position in face-name order.
int FaceCount();
// The face name of entry `index` ("???" when there is none) into 32 bytes.
void FaceNameAt(int index, char* out);

class DialogFontList {
 public:
  DialogFontList() = default;
  ~DialogFontList() { reset(); }
  DialogFontList(const DialogFontList&) = delete;
  DialogFontList& operator=(const DialogFontList&) = delete;

  // Makes the list for the dialog item with the face remembered as its selection (an empty
  // name or a face that is not installed: none).
  void attach(int itemId, const char* face);
  // One entry per face in the control, the remembered one selected.
  void fill();
  // Nothing shows selected; the remembered selection stays.
  void clearVisibleSelection();
  // A selection change takes the control's selection, a double click sets the double-click
  // flag; true for either (the flag is cleared otherwise).
  bool command(int code);
  // The list's command in a running dialog: on a choice (outside another live action)
  // onChoice runs with DialogBusy set, and a double click accepts the dialog; afterwards the
  // double-click flag is cleared while the dialog goes on.
  void dialogCommand(int code, const std::function<void()>& onChoice);
  int selection() const { return selection_; }
  // Deletes the list box.
  void reset();

 private:
  int itemId_ = 0;
  std::unique_ptr<oListBox> list_;
  int count_ = 0;
  int selection_ = -1;
};

}  // namespace calvora

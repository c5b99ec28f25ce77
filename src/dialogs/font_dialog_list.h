// The font family list of the style dialogs: the dialog's list control holds one entry per
// installed face, in face-name order. The shell draws the entries (each face name in its own
// face) through the list box it makes for the control; the dialog keeps the chosen entry and
// reads the list's notifications as the shell's list boxes do.
#pragma once
#include <functional>

namespace calvora {

// What the shell supplies for the font lists (installed at start-up; tests install fakes).
struct FontDialogListLink {
  // Makes the shell's list box for the list control `itemId` of the current dialog, the face
  // named `face` remembered as its selection (an empty name: none). Returns the list box
  // (null when it makes none) and gives the number of faces and the remembered selection.
  void* (*attach)(int itemId, const char* face, int* count, int* selection) = nullptr;
  // Deletes a list box made by attach.
  void (*destroy)(void* list) = nullptr;
};
void SetFontDialogListLink(const FontDialogListLink& link);

class DialogFontList {
 public:
  DialogFontList() = default;
  ~DialogFontList() { reset(); }
  DialogFontList(const DialogFontList&) = delete;
  DialogFontList& operator=(const DialogFontList&) = delete;

  // Makes the list for the dialog item with the face remembered (without a link: no faces).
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
  // Deletes the shell's list box.
  void reset();

 private:
  int itemId_ = 0;
  void* list_ = nullptr;
  int count_ = 0;
  int selection_ = -1;
};

}  // namespace calvora

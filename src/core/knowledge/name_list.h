// The declared-name lists of dialogs: PrepVarListBox gathers the names of the current
// theory's knowledge table, FillVarListBox hands them to a list box of the current dialog,
// VarListBoxItem gives a chosen one back. The list boxes are made and drawn through the core
// services (CoreServices::NewDlgListBox, DrawListName, DrawListText).
#pragma once
#include <string>
#include <vector>

#include "core/handle.h"
#include "message_numbers.h"

namespace calvora {

inline constexpr int kMaxListBoxes = 7;

// What a list box shows: the extra first entry (when there is one), then the names.
struct VarListSetup {
  int itemId = 0;
  bool hasExtra = false;
  std::string extraText;
  int nameCount = 0;
  int selection = -1;  // the entry to select, counting the extra entry; -1 none
};

// Gathers, in table order, a reference to every user-declared name of the current theory's
// table of class 2, or 1 with `constants`, or 3 with `matrices`; with `elements`, each is
// followed by its subscripted elements. Raises 708 when the table has no user-declared
// name. Frees the previous gathering and forgets the extra texts of earlier lists.
void PrepVarListBox(bool elements, bool constants, bool matrices, bool extraEntry);
// A list box for the dialog item listing the gathered names (after the extra entry when the
// gathering asked for one), selecting `current` when it is among them.
void* FillVarListBox(int itemId, ObjHandle current, const char* extraText);
// A new copy of the gathered name at the list index (the names come after the extra entry
// when there is one); none for the extra entry, a negative index or one past the end. The
// caller owns it.
ObjHandle VarListBoxItem(int index);
// Draws entry `index` of a list box made by FillVarListBox.
void drawNameItem(void* list, int index);

// The gathered names (for tests and the host): how many, and name i (the list keeps it).
int PreparedNameCount();
ObjHandle PreparedName(int i);
// Frees the gathering.
void FreeVarListBoxes();

}  // namespace calvora

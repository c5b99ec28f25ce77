// The declared-name lists of dialogs on the ui's list boxes: the lists that FillVarListBox
// asks for (through the core services, which the shell answers with these) are oListBox
// widgets whose entries draw the prepared names.
//
// A name is drawn as the text the user types for it (its symbol letters as an apostrophe
// and a letter), centred in its entry; the extra first entry is its text with a line along
// the bottom of the entry.
#pragma once
#include <string>

#include "core/knowledge/name_list.h"
#include "ui/list_box.h"

namespace calvora {

// A new oListBox around the dialog item of the setup, with room for its names and the extra
// entry (the caller owns it); its entries draw themselves through drawNameItem. Without such
// a control in the current dialog it draws nothing. Its entries are at least minimumHeight
// high (the height of the names as they are drawn).
void* NewNameListBox(const VarListSetup& setup, int minimumHeight = 0);
// Draws a prepared name centred in the list's entry being drawn, or the extra entry's text
// with a line along the bottom of the entry.
void DrawNameListEntry(void* list, ObjHandle name);
void DrawNameListExtra(void* list, const std::string& text);
// The text shown for a prepared name: a name's typed text, a subscripted name as the name,
// "_" and its subscripts separated by commas.
std::string NameEntryText(ObjHandle name);

}  // namespace calvora

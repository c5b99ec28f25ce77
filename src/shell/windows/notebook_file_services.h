// What the notebook's file commands ask of the shell: their windows, the revert
// confirmation, the yes-or-no box, the modifier keys and the emergency close flag.
#pragma once
#include <string>

#include "core/zone.h"

namespace calvora {

class DocumentView;
class FileView;

DocumentView* NewNotebookWindow(const std::string& title, const Zone* rect);
void AddNotebookWindowItem(DocumentView* view, const std::string& title);
void RemoveNotebookWindowItem(DocumentView* view);
void CheckNotebookWindowItem(FileView* view, bool on);
// A yes-or-no note box with the message of that number: true for Yes.
bool AskNotebookYesNo(int message);

}  // namespace calvora

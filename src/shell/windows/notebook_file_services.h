// What the notebook's file commands ask of the shell: their windows, the Open and Save
// dialogs, the revert confirmation, the message boxes, the modifier keys and the emergency
// close flag.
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
// The Open dialog offering notebooks, with the prompt message; true with the chosen path.
bool AskOpenNotebookPath(int prompt, std::string& out);
// The Save dialog from path, with the prompt message; true with the chosen path in it.
bool AskSaveNotebookPath(int prompt, std::string& path);
// Dialog 4138: true when the user chose to discard the changes.
bool ConfirmNotebookRevert();
// A yes-or-no note box with the message of that number: true for Yes.
bool AskNotebookYesNo(int message);
// A note (a message of the notes' range) or an error box.
void ShowNotebookMessage(int message);
bool CtrlAndAltHeld();
bool InEmergencyClose();
std::string NativePathOf(const std::string& path);

}  // namespace calvora

// The notebook's copy and paste commands over the typed clipboard: Copy and Cut put the
// selection as the notebook's linear text (exact, for a paste back) and as plain text for
// other programs; Paste takes the notebook text back, else classifies plain text (a table of
// numbers, typed mathematics or notebook text); Copy as Picture puts a metafile and a PNG;
// Copy and Save as EPS give PostScript of the selection.
#pragma once
#include <cstdint>
#include <string>

#include "core/handle.h"

namespace calvora {

// Where the display-object encoding of a selected part plugs in: the text items' layer
// installs the writer that turns a part into its "]|Expr|[" text and the reader that turns
// such text back into linear notebook text. Until then a Copy carries no encoding, Copy
// Encoding is greyed and an encoding pasted from elsewhere pastes nothing.
struct ExprEncodingHooks {
  std::string (*writePart)(ObjHandle part) = nullptr;
  std::string (*linearTextOf)(const std::string& encoding) = nullptr;
};
ExprEncodingHooks& EncodingHooks();

// The clipboard commands of the selection (Cut only copies: the key handlers delete).
// True when the code was one of them.
bool RunClipboardCommand(std::int32_t code);

void CopySelAsText();
void CopySelEncoding();
void PasteIntoNotebook();
void CopySelAsPicture();
// 0x6126 copies the EPS text, 0x6127 saves it in a file the user names.
void CopySelAsPostScript(std::int32_t code);
// Whether the command can do its work now (the menus grey it otherwise).
bool ClipboardCommandAvailable(std::int32_t code);
// Greys the Edit menu's clipboard rows whose work is not there (their status help says so);
// the text items' layer calls it again when it installs the encoding.
void GreyClipboardRowsToCome();

}  // namespace calvora

// Dialogs about the current notebook as a document: 4142 "노트북 정보" shows its file name,
// author, lock state, contents and the oldest version that opens it; 4138 "복귀 확인"
// confirms throwing away the changes since it was last opened or saved; 4141
// "웹페이지로 저장" asks for the title and the top paragraph of the web page it is published
// as.
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/handle.h"
#include "notebook/views/notebook_files.h"
#include "message_numbers.h"

namespace calvora {

struct DialogArgs;

struct Notebook;

inline constexpr int kDialogNotebookInfo = 4142;
inline constexpr int kDialogWebPage = 4141;
inline constexpr int kItemInfoFileName = 11623;
inline constexpr int kItemInfoAuthor = 11625;
inline constexpr int kItemInfoSecurity = 11627;
inline constexpr int kItemInfoContents = 11629;
inline constexpr int kItemInfoTheories = 11630;
inline constexpr int kItemInfoVersion = 11632;
inline constexpr int kItemWebTitle = 11368;
inline constexpr int kItemWebParagraph = 11371;
inline constexpr std::size_t kInfoFileNameBytes = 260;
inline constexpr std::size_t kWebTitleBytes = 240;
inline constexpr std::size_t kWebParagraphBytes = 248;

// The counts of the notebook's main theory that 4142 shows.
struct NotebookCounts {
  std::int32_t items = 0;  // the main theory itself included
  std::int32_t comments = 0;
  std::int32_t rules = 0;
  std::int32_t declarations = 0;  // declaration items among the main theory's own operands
  std::int32_t objects = 0;       // every node visited
  std::int32_t theories = 0;      // the main theory included
  std::int32_t graphs2d = 0;
  std::int32_t graphs3d = 0;
};

// What 4142 shows, prepared by the notebook-information command.
struct NotebookInfoRecord {
  char fileName[kInfoFileNameBytes] = "-";  // "-" for an untitled notebook
  char authorName[32] = {};
  char authorAddress[32] = {};
  std::int32_t lockKey = 0;
  std::uint8_t locked = 0;
  NotebookCounts counts;
  std::int32_t minReaderVersion = 200;
};

struct WebPageRecord {
  char title[kWebTitleBytes] = {};
  char paragraph[kWebParagraphBytes] = {};  // may hold line breaks
};

// Counts the main theory: every visited node is an object; items ('A' to 'Z', the main
// theory included) are counted with their comments 'Q', rules 'H' and theories ('G', 'M',
// 'T', 'Z', graphs counted apart too); declarations are the 'V' items among the main
// theory's own operands.
NotebookCounts CountNotebookItems(ObjHandle mainTheory);
// The author, lock and count fields of the notebook into the record (the file name and the
// reader version come from the command, which knows the views and the file format).
void NotebookInfoFromNotebook(const Notebook& notebook, NotebookInfoRecord* record);
// The file-name part of a path (after its last '/' or '\'), or "-" when untitled.
void SetInfoFileName(const char* path, bool untitled, NotebookInfoRecord* record);
// The version text of a minimum reader version: "2.50" for 200, else its three digits
// as "d.d.d".
void ReaderVersionText(std::int32_t version, char* text, std::size_t size);

// 1 after OK (the only way out; Escape does nothing), -1 when it cannot be made.
int NotebookInfoDialog(const NotebookInfoRecord* record);
// 1 after "버리기", 0 after "취소"; the argument is not read.
int RevertConfirmDialog(void* unused);
// 1 OK (the record holds both texts), 0 Cancel.
int WebPageDialog(WebPageRecord* record);

// Revert's question on its (empty) record (UserServices::RunDialog): 1 to discard the changes.
int RunRevertConfirm(DialogArgs& none);

}  // namespace calvora

// Dialog 4132 "노트북 출력 선택사양": the page header printed on every page (with a legend of
// its codes) and whether the pages to the right of the vertical run print too. Dialog 4133
// is its header part alone. The header text is stored as typed; printing expands its codes.
#pragma once
#include <cstddef>
#include <cstdint>

#include "notebook/notebook_settings.h"
#include "message_numbers.h"

namespace calvora {

inline constexpr int kDialogPrintOptions = 4132;
inline constexpr int kDialogHeaderText = 4133;
inline constexpr int kItemPrintHeader = 9063;
inline constexpr int kItemPrintVerticalOnly = 9071;
inline constexpr int kItemPrintAcross = 9072;
inline constexpr int kItemHeaderTextField = 9319;
inline constexpr std::size_t kHeaderTextBytes = 240;
inline constexpr std::size_t kMaxHeaderChars = 99;

struct PrintOptionsRecord {
  char headerText[kHeaderTextBytes] = {};
  std::int32_t printAcross = 0;  // 0 vertical pages only, 1 also across; -1 none checked
};

// 1 OK (the record holds both), 0 Cancel, -1 when the dialog cannot be made.
int PrintOptionsDialog(PrintOptionsRecord* record);
// header: a buffer of at least kHeaderTextBytes bytes. 1 OK (edited), 0 Cancel.
int HeaderTextDialog(char* header);

// Runs 4132 on the settings until the header fits: a header of 100 bytes or more
// shows message 835 and opens the dialog again with its first 99 bytes. True when the settings
// were written (the caller then applies them, which marks the notebook changed).
bool EditPrintOptions(NotebookSettings& settings);

}  // namespace calvora

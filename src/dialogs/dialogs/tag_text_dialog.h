// Dialog 4143 "태그 텍스트": the one line of text of a new title tag, edited in the caller's
// buffer; placing the tag is the caller's.
#pragma once
#include "graphs/commands/new_graph_items.h"

namespace calvora {

inline constexpr int kItemTagText = 11881;
inline constexpr int kTagTextBytes = 244;

// 1 OK (the buffer holds the edited text, cut to fit), 0 Cancel (unchanged), -1 when the
// dialog cannot be made. The buffer holds kTagTextBytes bytes with its terminating zero.
int TagTextDialog(char* text);

// The add-tag command's question on its record (UserServices::RunDialog): 1 on OK with the
// typed text in the record's buffer, 0 Cancel, -1 when it cannot be shown.
int RunTagTextDialog(TagTextArgs& args);

}  // namespace calvora

// Dialog 4143 "태그 텍스트": the one line of text of a new title tag, edited in the caller's
// buffer; placing the tag is the caller's.
#pragma once

namespace calvora {

inline constexpr int kDialogTagText = 4143;
inline constexpr int kItemTagText = 11881;
inline constexpr int kTagTextBytes = 244;

// 1 OK (the buffer holds the edited text, cut to fit), 0 Cancel (unchanged), -1 when the
// dialog cannot be made. The buffer holds kTagTextBytes bytes with its terminating zero.
int TagTextDialog(char* text);

// The add-tag command's question on this layer (the shell's graphs services hand it on):
// true on OK with the typed text.
class TagTextDialogAsker {
 public:
  bool AskTagText(const char* initial, char* text, int size);
};

}  // namespace calvora

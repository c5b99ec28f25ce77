// Three small dialogs:
//
// - 4121 "감사의 말": the acknowledgements picture (bitmap 31936, framed) and OK; only OK
//   closes it (1).
// - 4098 "Rename": a new name for a toolbar: 1 OK (the buffer holds the field's text), 0.
// - 4102 "시도해 보십시오": the web browser could not open a page; its address stands in a
//   field to copy. Only OK closes it (1), and the buffer then holds the field's text.
//
// Text buffers have `size` bytes; the copy back is cut to fit without splitting a
// double-byte character.
#pragma once
#include <cstddef>

namespace calvora {

inline constexpr int kDlgRenameToolbar = 4098;
inline constexpr int kDlgCopyAddress = 4102;
inline constexpr int kDlgAcknowledgements = 4121;

inline constexpr int kItemToolbarName = 360;
inline constexpr int kItemAddressField = 1383;
inline constexpr int kAcknowledgementsBitmap = 31936;
inline constexpr std::size_t kDialogTextSize = 1024;

int AcknowledgementsDialog(void* unused);
int RenameToolbarDialog(char* name, std::size_t size = kDialogTextSize);
int CopyAddressDialog(char* address, std::size_t size = kDialogTextSize);

}  // namespace calvora

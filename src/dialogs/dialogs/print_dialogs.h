// The dialogs of printing:
//
// - 4140 asks whether to print a notebook that is more than one page wide; its first line
//   shows the number of pages across in place of the "%d" of its text: 1 print, 0 abandon.
// - 4100 edits a picture resolution in dots per inch as text (not checked to be a number);
//   the printer-default button does nothing: 1 OK (the buffer holds the field's text), 0.
// - 4099 shows the document and the page being printed; only Cancel ends it (0).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace calvora {

inline constexpr int kDlgPrintProgress = 4099;
inline constexpr int kDlgPrinterResolution = 4100;
inline constexpr int kDlgPrintAcross = 4140;

inline constexpr int kItemPagesAcrossText = 11111;
inline constexpr int kItemResolutionField = 873;
inline constexpr int kItemPrinterDefault = 875;
inline constexpr std::size_t kPrintTextSize = 1024;

// The number of pages across of the print job being prepared, which 4140 shows.
void SetPrintJobPagesAcross(int pagesAcross);
int PrintJobPagesAcross();
// Puts the pages-across count into the running dialog's item 11111: its text's first "%d"
// becomes the number (the text is never used as a format, so any other '%' stays as it is).
void SetPagesAcrossText();
// The text with its first "%d" replaced by the number.
std::string FormatPagesAcross(const std::string& text, int pagesAcross);

int PrintAcrossDialog(void* unused);
// text: a buffer of `size` bytes; the copy back is cut to fit without splitting a
// double-byte character.
int PrinterResolutionDialog(char* text, std::size_t size = kPrintTextSize);
int PrintProgressDialog(std::int32_t unused);

// What the print command asks after paginating: false when the user abandons the job. The
// question comes only when the job is more than one page across and the notebook's
// print-across flag is on; a dialog that cannot be made lets printing go on.
bool ConfirmPrintAcross(int pagesAcross, bool printAcrossFlag);

}  // namespace calvora

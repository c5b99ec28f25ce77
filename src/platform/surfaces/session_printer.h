// The program's one printer: the printer chosen in the print dialog, the copies, and the paper
// and margins of the page set-up, kept for the whole session. Print dialogs and print jobs all
// work on it.
#pragma once
#include <string>

namespace calvora::platform {

// The paper and margins as text that the settings keep ("" when nothing was set up): the
// page size, its width and height and the margins in millimetres, and the orientation.
std::string PageSetupText();
// Puts a page set-up saved by PageSetupText back; false (nothing changed) for a text that is
// not one.
bool ApplyPageSetupText(const std::string& text);

// The printable area of the page set up, in device pixels at the printer's resolution, and
// the whole sheet.
struct SessionPageMetrics {
  int resolution = 0;
  int width = 0;
  int height = 0;
  int paperWidth = 0;
  int paperHeight = 0;
};
SessionPageMetrics CurrentPageMetrics();

}  // namespace calvora::platform

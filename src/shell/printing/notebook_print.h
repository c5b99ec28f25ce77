// Printing the current notebook: its page metrics from the printer's page, the walk of the
// laid-out notebook into pages, the page callback and the Print and Page Setup commands.
#pragma once
#include <vector>

#include "core/handle.h"
#include "shell/printing/pagination.h"
#include "message_numbers.h"

namespace calvora {

class wPrinterPort;
struct Notebook;

struct PageMetrics {
  int scale = 16;        // the printer's port scale: sixteenths of a device unit per point
  int width = 600;       // W: printable width, printer units
  int height = 0;        // H: printable height less the header band
  int screenWidth = 600; // W on the screen
  int marginX = 0;       // where the printable zone starts on the page
  int marginY = 0;
};
const PageMetrics& CurrentPageMetrics();
// Reads the page of the current printer (the fallback page without one).
void SetPageMetrics();

// The description of the root's items that pagination walks (the notebook laid out).
std::vector<PageItem> DescribeItems(ObjHandle container, int itemGap);

// Paginates the current notebook at the printer's scale (flow or wide by its print-across
// setting) and keeps the table. Flow mode puts the split markers it needs into the notebook;
// RemoveSplitMarkers takes them out again. Raises 843 at a page break in the middle of a row.
const PageTable& PaginateNotebook(bool wide);
// Flow pagination of the current notebook for the page-break marks on the screen: the
// split markers are counted, never put into the notebook; its layout is dropped afterwards.
PageTable PaginateForScreen();
// Takes out every split marker the last flow pagination put in, each exactly once and only
// when the child at its place is still that marker; then the records forget them.
void RemoveSplitMarkers();
// Split markers in the notebook now (for tests).
int SplitMarkerCount();

// The page callback: page (from 1) of the table made last.
void PrintNotebookPage(wPrinterPort& port, int page);

// The Print command: the print dialog, the pagination, the question for a notebook several
// pages wide, the pages; afterwards the notebook is as it was.
void PrintNotebook();
// The Page Setup command: the page set-up dialog; the paper and margins chosen are kept in
// the settings and the page metrics follow them.
void PageSetup();
// The page set-up kept in the settings, put back at start-up.
void LoadPageSetup();

}  // namespace calvora

// The print loop: prints a range of pages through a page callback onto the current printer,
// with the modeless abort dialog showing the page being printed.
#pragma once
#include <functional>

#include "ports/ports/printer_port.h"
#include "message_numbers.h"

namespace calvora {

using PrintPageFn = std::function<void(wPrinterPort& port, int page)>;

// Prints pages 1..pageCount (or the chosen page range) on the printer of the setup; the
// document is named after the active window. Raises 630 without a printer; errors during the
// job (613 for Cancel) end it and are shown in the error box. Returns 0, or the message
// number that ended the job.
int PrintPages(int pageCount, const PrintPageFn& page);

// What the abort dialog's Cancel does: the job stops after the page being printed.
void CancelPrintJob();

// Called after each page while the abort dialog is up (tests use it to press Cancel).
using PrintPageHook = std::function<void(int page)>;
void SetPrintPageHook(PrintPageHook hook);

}  // namespace calvora

// The program's one printer setup: the printer chosen in the print dialogs, its device (made
// when first needed and kept until the end of the next print job), and the dialogs.
#pragma once
#include <memory>
#include <string>

#include "ports/ports/printer_port.h"

namespace calvora {

namespace platform {
class PrinterTarget;
}

// Print-dialog flags.
inline constexpr unsigned kPdPageNums = 0x2;
inline constexpr unsigned kPdNoSelection = 0x4;
inline constexpr unsigned kPdNoPageNums = 0x8;
inline constexpr unsigned kPdPrintSetup = 0x40;
inline constexpr unsigned kPdReturnDc = 0x100;
inline constexpr unsigned kPdReturnDefault = 0x400;
inline constexpr unsigned kPdUseDevModeCopies = 0x40000;
inline constexpr unsigned kPdJobFlags = kPdUseDevModeCopies | kPdReturnDc | kPdNoPageNums |
                                        kPdNoSelection;  // 0x4010C

struct PrinterSetup {
  unsigned flags = 0;
  int fromPage = 0;
  int toPage = 0;
  int minPage = 0;
  int maxPage = 0;
  int copies = 0;
  // The printer chosen in a dialog (the device names): chosen, and the PDF file it prints into
  // (empty: the system's default printer).
  bool printerChosen = false;
  std::string outputFile;
  // The printer device, kept between uses (null: none made).
  std::unique_ptr<platform::PrinterTarget> target;
  std::unique_ptr<PrinterDevice> dc;
};

// The print state other code reads.
struct PrintState {
  bool printing = false;         // while the print loop runs
  bool abort = false;            // set by the abort dialog's Cancel
  bool dcFromDialog = false;     // the device was made by the print dialog
};
PrintState& GetPrintState();

// Made at start-up, freed at exit (freeing releases the device first).
void NewPrinterSetup();
void FreePrinterSetup();
// The record (null outside NewPrinterSetup ... FreePrinterSetup).
PrinterSetup* GetPrinterSetup();

// The stored device, else one made for the chosen printer, else for the default printer;
// null when there is none. The device is also the one printer-kind ports draw on.
PrinterDevice* GetPrinterDC();
// Deletes the stored device only.
void DeletePrinterDC();
// Deletes the device and forgets the chosen printer.
void ReleasePrinterDC();
// The printer settings of the system changed.
void ResetPrinterSetup();

// The page of the current printer (the fallback page without one). A device made only for
// the query is deleted again.
PageInfo GetPageInfo();

// Runs the print dialog with the flags; true when confirmed.
bool RunPrintDlg(unsigned flags);
void PrintSetupDialog();
// The print dialog before a job: all pages, one copy; true when confirmed.
bool PrintJobDialog();

}  // namespace calvora

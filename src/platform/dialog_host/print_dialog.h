// The print and print-setup dialogs of the window system, and the modeless abort dialog shown
// while a print job runs. A test installs an answerer, and then no print dialog is shown.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/dialog_host/message_box.h"

namespace calvora::platform {

struct PrintDialogRequest {
  bool setupOnly = false;   // the page set-up dialog instead of the print dialog
  bool allowPageRange = true;
  int fromPage = 1;
  int toPage = 1;
  int minPage = 1;
  int maxPage = 65535;
  int copies = 1;
  std::string outputFile;   // the file chosen before (empty: the printer)
};

struct PrintDialogAnswer {
  bool accepted = false;
  bool pageRange = false;   // the user chose pages fromPage..toPage
  int fromPage = 1;
  int toPage = 1;
  int copies = 1;
  std::string outputFile;   // a PDF file to print into (empty: the default printer)
};

using PrintDialogAnswerer = std::function<PrintDialogAnswer(const PrintDialogRequest& request)>;
// With an answerer installed, RunPrintDialog shows nothing and returns what it returns.
void SetPrintDialogAnswerer(PrintDialogAnswerer answerer);
// Runs the dialog modally (owned by the active window).
PrintDialogAnswer RunPrintDialog(const PrintDialogRequest& request);

// True when the window system has a default printer.
bool HasDefaultPrinter();

// The modeless "printing now" dialog: the document name, the page being printed and a Cancel
// button. Cancel calls onCancel and closes the dialog; clicks reach it when events are pumped.
class AbortDialog {
 public:
  AbortDialog(const std::string& documentName, std::function<void()> onCancel);
  ~AbortDialog();
  AbortDialog(const AbortDialog&) = delete;
  AbortDialog& operator=(const AbortDialog&) = delete;

  void setPageNumber(int page);
  std::string pageText() const;     // the page number shown, in the program's code page
  std::string documentText() const;
  bool visible() const;
  DialogHandle handle() const;
  // Dispatches the events waiting for the program's windows (so that Cancel is seen).
  void pump();
  // What a click on Cancel does (for tests).
  void clickCancel();
  void destroy();  // closes the dialog; later calls do nothing

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace calvora::platform

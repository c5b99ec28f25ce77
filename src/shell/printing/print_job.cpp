#include "shell/printing/print_job.h"

#include <optional>
#include <string>

#include "core/errors.h"
#include "platform/dialog_host/print_dialog.h"
#include "ports/ports/dc_pool.h"
#include "shell/errors/message_boxes.h"
#include "shell/printing/printer_setup.h"
#include "ui/window.h"

namespace calvora {

namespace {

PrintPageHook& PageHook() {
  static PrintPageHook hook;
  return hook;
}

std::string ActiveWindowTitle() {
  oWindow* w = Windows().lastActivated;
  return w ? w->getTitle() : std::string();
}

struct PageRange {
  int first = 1;
  int last = 0;
};

PageRange RangeOf(int pageCount) {
  PrinterSetup* s = GetPrinterSetup();
  if (s && (s->flags & kPdPageNums)) return PageRange{s->fromPage, s->toPage};
  return PageRange{1, pageCount};
}

// Ends a document that an error interrupted; further errors of the spooler are not shown.
void AbandonDocument(bool pageOpen) {
  if (pageOpen) RunGuarded([] { PrintEnv::endPage(); });
  if (PrintEnv::abortDoc() < 1) RunGuarded([] { PrintEnv::endDoc(); });
}

// The job proper: the document and its pages. The printer's device is held from the start of
// the document to its end, so that every page draws on the document's painter.
struct Job {
  wPrinterPort& port;
  PrinterDevice& printer;
  platform::AbortDialog& dialog;
  std::optional<DcScope> scope;
  bool pageOpen = false;

  void run(const std::string& name, PageRange range, const PrintPageFn& page) {
    CheckSpoolerResult(printer.startDoc(name.c_str()));
    scope.emplace(&port);
    for (int p = range.first; p <= range.last; ++p) {
      dialog.setPageNumber(p);
      PrintEnv::startPage();
      pageOpen = true;
      page(port, p);
      PrintEnv::endPage();
      pageOpen = false;
      if (PageHook()) PageHook()(p);
      dialog.pump();
      if (GetPrintState().abort) RaiseError(kMsgUserCancelled);
    }
    PrintEnv::endDoc();
  }
};

}  // namespace

void SetPrintPageHook(PrintPageHook hook) { PageHook() = std::move(hook); }

void CancelPrintJob() {
  GetPrintState().abort = true;
  EnableOtherWindows(nullptr, true);
}

int PrintPages(int pageCount, const PrintPageFn& page) {
  PrinterDevice* printer = GetPrinterDC();
  wPrinterPort port(printer);  // raises 630 without a printer
  std::string name = ActiveWindowTitle();
  PageRange range = RangeOf(pageCount);
  PrintState& state = GetPrintState();
  ModalState& modal = GetModalState();
  state.printing = true;
  platform::DialogHandle savedMarker = modal.currentDialog;
  int error = 0;
  {
    platform::AbortDialog dialog(name, [] { CancelPrintJob(); });
    modal.currentDialog = dialog.handle();
    state.abort = false;
    Job job{port, *printer, dialog, std::nullopt, false};
    error = RunGuarded([&] { job.run(name, range, page); });
    if (error) AbandonDocument(job.pageOpen);
    dialog.destroy();
    modal.currentDialog = savedMarker;
    job.scope.reset();  // the document's painter ends here, which finishes the output
  }
  if (error) {
    ShowError(error);
    ClearErrorFlag();
  }
  state.printing = false;
  state.dcFromDialog = false;
  DeletePrinterDC();
  return error;
}

}  // namespace calvora

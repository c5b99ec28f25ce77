#include "shell/printing/printer_setup.h"

#include "platform/dialog_host/print_dialog.h"
#include "platform/surfaces/printer_target.h"
#include "ports/ports/printer_device.h"
#include "shell/errors/message_boxes.h"
#include "ui/window.h"

namespace calvora {

namespace {

std::unique_ptr<PrinterSetup> g_setup;

platform::PrintDialogRequest RequestFrom(const PrinterSetup& s) {
  platform::PrintDialogRequest r;
  r.setupOnly = (s.flags & kPdPrintSetup) != 0;
  r.allowPageRange = (s.flags & kPdNoPageNums) == 0;
  r.fromPage = s.fromPage;
  r.toPage = s.toPage;
  r.minPage = s.minPage;
  r.maxPage = s.maxPage;
  r.copies = s.copies > 0 ? s.copies : 1;
  r.outputFile = s.outputFile;
  return r;
}

void TakeAnswer(PrinterSetup& s, const platform::PrintDialogAnswer& a) {
  bool changed = !s.printerChosen || a.outputFile != s.outputFile;
  if (changed) DeletePrinterDC();
  s.printerChosen = true;
  s.outputFile = a.outputFile;
  s.copies = a.copies;
  if (a.pageRange && (s.flags & kPdNoPageNums) == 0) {
    s.flags |= kPdPageNums;
    s.fromPage = a.fromPage;
    s.toPage = a.toPage;
  } else {
    s.flags &= ~kPdPageNums;
  }
}

// Runs the dialog with the other windows disabled and the modal marker set.
platform::PrintDialogAnswer RunDialogModally(const platform::PrintDialogRequest& request) {
  ModalState& modal = GetModalState();
  platform::DialogHandle saved = modal.currentDialog;
  modal.currentDialog = platform::kBoxIsUp;
  EnableOtherWindows(nullptr, false);
  platform::PrintDialogAnswer answer = platform::RunPrintDialog(request);
  EnableOtherWindows(nullptr, true);
  modal.currentDialog = saved;
  return answer;
}

}  // namespace

PrintState& GetPrintState() {
  static PrintState state;
  return state;
}

void NewPrinterSetup() {
  if (!g_setup) g_setup = std::make_unique<PrinterSetup>();
}

void FreePrinterSetup() {
  if (!g_setup) return;
  ReleasePrinterDC();
  g_setup.reset();
}

PrinterSetup* GetPrinterSetup() { return g_setup.get(); }

PrinterDevice* GetPrinterDC() {
  PrinterSetup* s = g_setup.get();
  if (!s) return nullptr;
  if (s->dc) return s->dc.get();
  if (!s->printerChosen && !platform::HasDefaultPrinter()) return nullptr;
  if (s->outputFile.empty() && !platform::HasDefaultPrinter()) return nullptr;
  s->target = std::make_unique<platform::PrinterTarget>(s->outputFile, s->copies);
  s->dc = std::make_unique<PrinterTargetDevice>(*s->target);
  SetPrinterDevice(s->dc.get());
  return s->dc.get();
}

void DeletePrinterDC() {
  PrinterSetup* s = g_setup.get();
  if (!s || !s->dc) return;
  if (CurrentPrinterDevice() == s->dc.get()) SetPrinterDevice(nullptr);
  s->dc.reset();
  s->target.reset();
}

void ReleasePrinterDC() {
  DeletePrinterDC();
  if (!g_setup) return;
  g_setup->printerChosen = false;
  g_setup->outputFile.clear();
}

void ResetPrinterSetup() { ReleasePrinterDC(); }

PageInfo GetPageInfo() {
  PrinterDevice* dc = GetPrinterDC();
  PageInfo info = PageInfoOf(dc);
  if (dc && !GetPrintState().dcFromDialog) DeletePrinterDC();
  return info;
}

bool RunPrintDlg(unsigned flags) {
  PrinterSetup* s = g_setup.get();
  if (!s) return false;
  s->flags = flags;
  if (flags & kPdReturnDefault) ReleasePrinterDC();
  platform::PrintDialogAnswer answer = RunDialogModally(RequestFrom(*s));
  if (!answer.accepted) return false;
  TakeAnswer(*s, answer);
  if (flags & kPdReturnDc) GetPrinterDC();
  return true;
}

void PrintSetupDialog() { RunPrintDlg(kPdPrintSetup); }

bool PrintJobDialog() {
  PrinterSetup* s = g_setup.get();
  if (!s) return false;
  s->fromPage = 65535;
  s->toPage = 65535;
  s->minPage = 1;
  s->maxPage = 65535;
  s->copies = 1;
  if (!RunPrintDlg(kPdJobFlags)) return false;
  GetPrintState().dcFromDialog = true;
  return true;
}

}  // namespace calvora

#include "platform/surfaces/printer_target.h"

#include <QPrinter>

#include "platform/surfaces/painter_pool.h"
#include "platform/surfaces/painter_pool_qt.h"
#include "platform/system/qt_text.h"
#include "platform/surfaces/session_printer.h"
#include "platform/surfaces/session_printer_qt.h"

namespace calvora::platform {

struct PrinterTarget::Impl {
  QPrinter& printer = SessionPrinter();
  Surface* document = nullptr;  // the document's own use of the painter
  bool pageOpen = false;
  bool firstPage = true;
};

PrinterTarget::PrinterTarget(const std::string& pdfPath, int copies)
    : impl_(std::make_unique<Impl>()) {
  UseSessionOutput(QString::fromStdString(pdfPath));
  impl_->printer.setCopyCount(copies > 0 ? copies : 1);
}

PrinterTarget::~PrinterTarget() {
  if (impl_->document) endDoc();
}

int PrinterTarget::startDoc(const std::string& name) {
  if (impl_->document) return -1;
  impl_->printer.setDocName(AnsiToQString(name));
  Surface* s = AcquireDeviceSurface(&impl_->printer);
  if (!s->valid()) {
    ReleaseSurface(s);
    return -1;
  }
  impl_->document = s;
  impl_->firstPage = true;
  return 1;
}

int PrinterTarget::startPage() {
  if (!impl_->document) return -1;
  if (!impl_->firstPage && !impl_->printer.newPage()) return -1;
  impl_->firstPage = false;
  impl_->pageOpen = true;
  return 1;
}

int PrinterTarget::endPage() {
  if (!impl_->document || !impl_->pageOpen) return -1;
  impl_->pageOpen = false;
  return 1;
}

int PrinterTarget::endDoc() {
  if (!impl_->document) return -1;
  Surface* s = impl_->document;
  impl_->document = nullptr;
  impl_->pageOpen = false;
  ReleaseSurface(s);  // the painter ends with its last use, which finishes the document
  return 1;
}

int PrinterTarget::abortDoc() {
  if (!impl_->document) return -1;
  impl_->printer.abort();
  endDoc();
  return 1;
}

Surface* PrinterTarget::surface() {
  if (!impl_->document) return nullptr;
  return AcquireDeviceSurface(&impl_->printer);
}

void PrinterTarget::releaseSurface(Surface* s) {
  if (s) ReleaseSurface(s);
}

// The sizes come from the page layout set up (the paint rectangle within the margins).
int PrinterTarget::resolution() const { return impl_->printer.resolution(); }
int PrinterTarget::pageWidth() const { return CurrentPageMetrics().width; }
int PrinterTarget::pageHeight() const { return CurrentPageMetrics().height; }
int PrinterTarget::paperWidth() const { return CurrentPageMetrics().paperWidth; }
int PrinterTarget::paperHeight() const { return CurrentPageMetrics().paperHeight; }

}  // namespace calvora::platform

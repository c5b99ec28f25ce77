#include "platform/dialog_host/print_dialog.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPageSetupDialog>
#include <QHBoxLayout>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/dialog_host/message_box_qt.h"
#include "platform/system/qt_text.h"
#include "platform/surfaces/session_printer_qt.h"

namespace calvora::platform {

namespace {

PrintDialogAnswerer& Answerer() {
  static PrintDialogAnswerer answerer;
  return answerer;
}

void PrepareDialogPrinter(QPrinter& printer, const PrintDialogRequest& r) {
  if (!r.outputFile.empty()) UseSessionOutput(AnsiToQString(r.outputFile));
  printer.setCopyCount(r.copies);
  printer.setFromTo(r.fromPage, r.toPage);
}

PrintDialogAnswer AnswerFrom(const QPrinter& printer, bool accepted) {
  PrintDialogAnswer a;
  a.accepted = accepted;
  a.copies = printer.copyCount();
  a.pageRange = printer.printRange() == QPrinter::PageRange;
  a.fromPage = printer.fromPage();
  a.toPage = printer.toPage();
  if (printer.outputFormat() == QPrinter::PdfFormat)
    a.outputFile = QStringToAnsi(printer.outputFileName());
  return a;
}

}  // namespace

void SetPrintDialogAnswerer(PrintDialogAnswerer answerer) { Answerer() = std::move(answerer); }

PrintDialogAnswer RunPrintDialog(const PrintDialogRequest& request) {
  if (Answerer()) return Answerer()(request);
  // The dialogs work on the session's printer, so that the printer, the paper and the
  // margins chosen stay for the next job.
  QPrinter& printer = SessionPrinter();
  PrepareDialogPrinter(printer, request);
  QWidget* owner = QApplication::activeWindow();
  if (request.setupOnly) {
    QPageSetupDialog dialog(&printer, owner);
    bool ok = dialog.exec() == QDialog::Accepted;
    if (ok) KeepSessionPageLayout();
    return AnswerFrom(printer, ok);
  }
  QPrintDialog dialog(&printer, owner);
  dialog.setMinMax(request.minPage, request.maxPage);
  QAbstractPrintDialog::PrintDialogOptions options = dialog.options();
  options.setFlag(QAbstractPrintDialog::PrintPageRange, request.allowPageRange);
  options.setFlag(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOptions(options);
  bool ok = dialog.exec() == QDialog::Accepted;
  if (ok) KeepSessionPageLayout();
  return AnswerFrom(printer, ok);
}

bool HasDefaultPrinter() { return !QPrinterInfo::defaultPrinter().isNull(); }

struct AbortDialog::Impl {
  QPointer<QDialog> dialog;  // null once closed
  QPointer<QDialog> owned;   // deleted with the object (never from inside its own signal)
  QLabel* document = nullptr;
  QLabel* page = nullptr;
  std::function<void()> onCancel;
};

AbortDialog::AbortDialog(const std::string& documentName, std::function<void()> onCancel)
    : impl_(std::make_unique<Impl>()) {
  impl_->onCancel = std::move(onCancel);
  auto* d = new QDialog(QApplication::activeWindow());
  d->setAttribute(Qt::WA_DeleteOnClose, false);
  d->setWindowTitle(QString::fromUtf8("인쇄"));
  d->setWindowFlag(Qt::WindowCloseButtonHint, false);
  auto* layout = new QVBoxLayout(d);
  impl_->document = new QLabel(AnsiToQString(documentName), d);
  layout->addWidget(impl_->document);
  layout->addWidget(new QLabel(QString::fromUtf8("지금 인쇄 중"), d));
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(QStringLiteral("Page:"), d));
  impl_->page = new QLabel(d);
  row->addWidget(impl_->page);
  layout->addLayout(row);
  auto* cancel = new QPushButton(QString::fromUtf8("취소"), d);
  layout->addWidget(cancel);
  QObject::connect(cancel, &QPushButton::clicked, [this] { clickCancel(); });
  impl_->dialog = d;
  impl_->owned = d;
  d->show();
  d->raise();
}

AbortDialog::~AbortDialog() {
  destroy();
  delete impl_->owned.data();
}

void AbortDialog::setPageNumber(int page) {
  if (impl_->dialog) impl_->page->setText(QString::number(page));
}

std::string AbortDialog::pageText() const {
  return impl_->dialog ? QStringToAnsi(impl_->page->text()) : std::string();
}

std::string AbortDialog::documentText() const {
  return impl_->dialog ? QStringToAnsi(impl_->document->text()) : std::string();
}

bool AbortDialog::visible() const { return impl_->dialog && impl_->dialog->isVisible(); }

DialogHandle AbortDialog::handle() const {
  return impl_->dialog ? HandleOfWidget(impl_->dialog.data()) : kNoDialog;
}

void AbortDialog::pump() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void AbortDialog::clickCancel() {
  if (!impl_->dialog) return;
  std::function<void()> onCancel = impl_->onCancel;
  destroy();
  if (onCancel) onCancel();
}

void AbortDialog::destroy() {
  if (!impl_->dialog) return;
  impl_->dialog->hide();
  impl_->dialog = nullptr;
}

}  // namespace calvora::platform

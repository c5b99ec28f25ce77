#include "platform/surfaces/session_printer.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>

#include <clocale>
#include <cstdio>

#include "platform/surfaces/session_printer_qt.h"

namespace calvora::platform {
namespace {

struct Session {
  QPrinter printer{QPrinter::HighResolution};
  QPageLayout layout;  // invalid until a page was set up
};

Session& TheSession() {
  static Session session;
  return session;
}

}  // namespace

QPrinter& SessionPrinter() { return TheSession().printer; }

void UseSessionOutput(const QString& pdfPath) {
  Session& s = TheSession();
  if (pdfPath.isEmpty()) {
    s.printer.setOutputFormat(QPrinter::NativeFormat);
  } else {
    s.printer.setOutputFormat(QPrinter::PdfFormat);
    s.printer.setOutputFileName(pdfPath);
  }
  if (s.layout.isValid()) s.printer.setPageLayout(s.layout);
}

void KeepSessionPageLayout() { TheSession().layout = TheSession().printer.pageLayout(); }

std::string PageSetupText() {
  const QPageLayout& layout = TheSession().layout;
  if (!layout.isValid()) return std::string();
  const QSizeF paper = layout.pageSize().size(QPageSize::Millimeter);
  const QMarginsF m = layout.margins(QPageLayout::Millimeter);
  char text[200];
  std::snprintf(text, sizeof text, "%d %.2f %.2f %d %.2f %.2f %.2f %.2f",
                static_cast<int>(layout.pageSize().id()), paper.width(), paper.height(),
                layout.orientation() == QPageLayout::Landscape ? 1 : 0, m.left(), m.top(),
                m.right(), m.bottom());
  return text;
}

bool ApplyPageSetupText(const std::string& text) {
  int id = 0, landscape = 0;
  double w = 0, h = 0, l = 0, t = 0, r = 0, b = 0;
  if (std::sscanf(text.c_str(), "%d %lf %lf %d %lf %lf %lf %lf", &id, &w, &h, &landscape, &l,
                  &t, &r, &b) != 8)
    return false;
  if (w < 10 || h < 10 || w > 5000 || h > 5000 || l < 0 || t < 0 || r < 0 || b < 0 ||
      l + r >= w || t + b >= h)
    return false;
  const auto sizeId = static_cast<QPageSize::PageSizeId>(id);
  QPageSize size = id >= 0 && id <= QPageSize::LastPageSize && sizeId != QPageSize::Custom
                       ? QPageSize(sizeId)
                       : QPageSize(QSizeF(w, h), QPageSize::Millimeter);
  QPageLayout layout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                     QMarginsF(l, t, r, b), QPageLayout::Millimeter);
  if (!layout.isValid()) return false;
  Session& s = TheSession();
  s.layout = layout;
  s.printer.setPageLayout(layout);
  return true;
}

SessionPageMetrics CurrentPageMetrics() {
  QPrinter& p = SessionPrinter();
  const QPageLayout layout = p.pageLayout();
  const int res = p.resolution();
  SessionPageMetrics m;
  m.resolution = res;
  const QRect paint = layout.paintRectPixels(res);
  const QRect full = layout.fullRectPixels(res);
  m.width = paint.width();
  m.height = paint.height();
  m.paperWidth = full.width();
  m.paperHeight = full.height();
  return m;
}

}  // namespace calvora::platform

#include "platform/windows/tip_window.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include "platform/system/qt_text.h"

namespace calvora::platform {
namespace {

constexpr int kTextFlags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;

QFont TipFont() {
  QFont f(QStringLiteral("Helvetica"));
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(14);
  f.setWeight(QFont::Normal);
  return f;
}

class TipWidget : public QWidget {
 public:
  explicit TipWidget(const QString& text) : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint), text_(text) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
  }
  const QString& text() const { return text_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QRect r = rect();
    p.fillRect(r, QColor(255, 255, 127));
    p.setPen(Qt::black);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setFont(TipFont());
    p.drawText(r.adjusted(2, 2, -2, -2), kTextFlags, text_);
  }

 private:
  QString text_;
};

QPointer<TipWidget>& Tip() {
  static QPointer<TipWidget> tip;
  return tip;
}

}  // namespace

Point MeasureTipText(const std::string& text, int maxWidth) {
  QFontMetrics fm(TipFont());
  QRect r = fm.boundingRect(QRect(0, 0, std::max(1, maxWidth), 100000), kTextFlags, AnsiToQString(text));
  return Point{r.width() + 4, r.height() + 4};
}

void ShowTipWindow(const std::string& text, int x, int y, int width, int height) {
  HideTipWindow();
  auto* tip = new TipWidget(AnsiToQString(text));
  tip->setGeometry(x, y, width, height);
  tip->show();
  Tip() = tip;
}

void HideTipWindow() {
  if (Tip()) delete Tip().data();
  Tip() = nullptr;
}

bool TipWindowShown() { return !Tip().isNull(); }

Zone TipWindowZone() {
  if (!Tip()) return Zone{};
  QRect r = Tip()->geometry();
  return Zone{r.left(), r.top(), r.right() + 1, r.bottom() + 1, 0, 0};
}

std::string TipWindowText() { return Tip() ? QStringToAnsi(Tip()->text()) : std::string(); }

bool GrabTipToPng(const std::string& path) {
  return Tip() && Tip()->grab().save(QString::fromStdString(path), "PNG");
}

}  // namespace calvora::platform

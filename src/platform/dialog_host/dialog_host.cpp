#include "platform/dialog_host/dialog_host.h"

#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <utility>

#include "platform/dialog_host/dialog_host_qt.h"
#include "platform/surfaces/fonts.h"
#include "platform/surfaces/painter_surface.h"
#include "platform/system/qt_text.h"
#include "platform/surfaces/screen.h"
#include "platform/windows/window_qt.h"

namespace calvora::platform {

namespace {

std::vector<HostDialog*>& Running() {
  static std::vector<HostDialog*> dialogs;
  return dialogs;
}

DialogAnswerer& Answerer() {
  static DialogAnswerer answerer;
  return answerer;
}

QRect PixelRect(const Zone& du) {
  BaseUnits u = DialogBaseUnits();
  int l = du.left * u.x / 4, t = du.top * u.y / 8;
  int r = du.right * u.x / 4, b = du.bottom * u.y / 8;
  return QRect(l, t, std::max(1, r - l), std::max(1, b - t));
}

QFont DialogQFont() {
  FontRequest f = DialogFontRequest();
  QFont font(QString::fromStdString(FamilyForFace(f.face)));
  font.setPixelSize(f.pixelSize);
  return font;
}

QWidget* MakeButton(const ControlTemplate& t, HostDialog* d, HostedControl& c) {
  QString text = AnsiToQString(t.text);
  switch (t.cls) {
    case ControlClass::kCheck: {
      auto* b = new QCheckBox(text, d);
      b->setTristate((t.style & kStyle3State) != 0);
      QObject::connect(b, &QCheckBox::clicked, d, [d, id = t.id] { d->sendCommand(id, kNotifyClicked, 0); });
      return b;
    }
    case ControlClass::kRadio: {
      auto* b = new QRadioButton(text, d);
      b->setAutoExclusive(false);
      int index = d->indexOf(&c);
      QObject::connect(b, &QRadioButton::clicked, d, [d, index] {
        d->radioPressed(d->controls()[static_cast<std::size_t>(index)]);
      });
      return b;
    }
    default: {
      auto* b = new QPushButton(text, d);
      b->setAutoDefault(false);
      b->setDefault((t.style & kStyleDefault) != 0);
      QObject::connect(b, &QPushButton::clicked, d, [d, id = t.id] { d->sendCommand(id, kNotifyClicked, 0); });
      return b;
    }
  }
}

QWidget* MakeEdit(const ControlTemplate& t, HostDialog* d) {
  int id = t.id;
  auto notify = [d, id] {
    d->sendCommand(id, kNotifyEditUpdate, 0);
    d->sendCommand(id, kNotifyEditChange, 0);
  };
  if (t.style & kStyleMultiline) {
    auto* e = new QPlainTextEdit(AnsiToQString(t.text), d);
    e->setReadOnly((t.style & kStyleReadOnly) != 0);
    QObject::connect(e, &QPlainTextEdit::textChanged, d, notify);
    return e;
  }
  auto* e = new QLineEdit(AnsiToQString(t.text), d);
  e->setReadOnly((t.style & kStyleReadOnly) != 0);
  if (t.style & kStylePassword) e->setEchoMode(QLineEdit::Password);
  QObject::connect(e, &QLineEdit::textChanged, d, notify);
  return e;
}

QWidget* MakeStatic(const ControlTemplate& t, HostDialog* d) {
  if (t.cls == ControlClass::kGroup) return new QGroupBox(AnsiToQString(t.text), d);
  auto* l = new QLabel(AnsiToQString(t.text), d);
  l->setTextFormat(Qt::PlainText);
  l->setWordWrap(true);
  Qt::Alignment h = (t.style & kStyleCenter) ? Qt::AlignHCenter
                    : (t.style & kStyleRight) ? Qt::AlignRight : Qt::AlignLeft;
  l->setAlignment(h | Qt::AlignTop);
  return l;
}

// The widget a list or arrow control made inside the dialog: its newest direct child.
QWidget* NewestChild(HostDialog* d, const QList<QWidget*>& before) {
  for (QWidget* w : d->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!before.contains(w)) return w;
  return nullptr;
}

}  // namespace

HostDialog::HostDialog(QWidget* parent, const DialogTemplate& tmpl, DialogClient& client)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      client_(client), templateId_(tmpl.id) {
  setWindowTitle(AnsiToQString(tmpl.caption));
  setFont(DialogQFont());
  QRect size = PixelRect(Zone{0, 0, tmpl.width, tmpl.height});
  setFixedSize(size.width(), size.height());
  build(tmpl);
}

HostDialog::~HostDialog() {
  for (HostedControl& c : controls_) {
    c.list.reset();
    c.arrow.reset();
  }
}

QWidget* HostDialog::makeWidget(const ControlTemplate& t, HostedControl& c, const QRect& r) {
  switch (t.cls) {
    case ControlClass::kButton:
    case ControlClass::kCheck:
    case ControlClass::kRadio: return MakeButton(t, this, c);
    case ControlClass::kEdit: return MakeEdit(t, this);
    case ControlClass::kStatic:
    case ControlClass::kGroup: return MakeStatic(t, this);
    case ControlClass::kCombo: return MakeOwnerCombo(this, t.id, r);
    case ControlClass::kOtherPort: return MakeExpressionView(this, t.id, r);
    case ControlClass::kList: {
      QList<QWidget*> before = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
      c.list = std::make_unique<ListControl>(handle(), t.id, r.width(), r.height());
      c.list->setNotify(
          [](void* self, int id, int code) { static_cast<HostDialog*>(self)->sendCommand(id, code, 0); },
          this);
      return NewestChild(this, before);
    }
    case ControlClass::kArrow: {
      QList<QWidget*> before = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
      c.arrow = std::make_unique<ArrowControl>(handle(), t.id, r.width(), r.height());
      c.arrow->setCommandTarget(
          [](void* self, int id, ArrowControl*) {
            static_cast<HostDialog*>(self)->sendCommand(id, kNotifyClicked, 0);
          },
          this);
      return NewestChild(this, before);
    }
  }
  return nullptr;
}

void HostDialog::build(const DialogTemplate& tmpl) {
  controls_.resize(tmpl.controls.size());
  int groupStart = -1;
  for (std::size_t i = 0; i < tmpl.controls.size(); ++i) {
    const ControlTemplate& t = tmpl.controls[i];
    HostedControl& c = controls_[i];
    c.id = t.id;
    c.cls = t.cls;
    c.style = t.style;
    if (t.cls == ControlClass::kRadio) {
      if (groupStart < 0 || (t.style & kStyleGroup)) groupStart = static_cast<int>(i);
      c.group = groupStart;
    } else {
      groupStart = -1;
    }
    QRect r = PixelRect(t.rect);
    QWidget* w = makeWidget(t, c, r);
    c.widget = w;
    if (!w) continue;
    if (t.cls != ControlClass::kCombo) w->setGeometry(r);
    else w->move(r.topLeft());
    w->setEnabled((t.style & kStyleDisabled) == 0);
    w->setVisible((t.style & kStyleHidden) == 0);
    if (t.cls == ControlClass::kGroup) w->lower();
  }
}

HostedControl* HostDialog::control(int id) {
  for (HostedControl& c : controls_)
    if (c.id == id && c.widget) return &c;
  return nullptr;
}

int HostDialog::indexOf(const HostedControl* c) const {
  return static_cast<int>(c - controls_.data());
}

void HostDialog::sendCommand(int id, int code, std::intptr_t control) {
  // Once ended, the dialog's loop returns at once: later presses reach nothing.
  if (ended_) return;
  guard([&] { client_.command(handle(), id, code, control); });
}

void HostDialog::radioPressed(HostedControl& radio) {
  for (HostedControl& c : controls_)
    if (c.cls == ControlClass::kRadio && c.group == radio.group && c.widget)
      static_cast<QRadioButton*>(c.widget.data())->setChecked(&c == &radio);
  sendCommand(radio.id, kNotifyClicked, 0);
}

void HostDialog::end(int result) {
  if (ended_) return;
  ended_ = true;
  result_ = result;
  if (loop_) loop_->quit();
}

void HostDialog::escape() {
  if (control(2)) sendCommand(2, kNotifyClicked, 0);
}

void HostDialog::enter() {
  for (HostedControl& c : controls_)
    if (auto* b = qobject_cast<QPushButton*>(c.widget.data()); b && b->isDefault()) {
      b->click();
      return;
    }
}

void HostDialog::paintEvent(QPaintEvent*) {
  PainterSurface surface(static_cast<QPaintDevice*>(this));
  guard([&] { client_.paint(handle(), surface); });
}

void HostDialog::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  QPoint p = event->position().toPoint();
  guard([&] { client_.click(handle(), p.x(), p.y()); });
}

void HostDialog::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape: escape(); return;
    case Qt::Key_Return:
    case Qt::Key_Enter: enter(); return;
    default: QWidget::keyPressEvent(event);
  }
}

void HostDialog::closeEvent(QCloseEvent* event) { event->ignore(); }

HostDialog* FindHostDialog(DialogHandle dialog) {
  for (HostDialog* d : Running())
    if (d->handle() == dialog) return d;
  return nullptr;
}

// ---- running

namespace {

QWidget* OwnerWidget(DialogOwnerRef owner) {
  if (owner.window && owner.window->impl().top) return owner.window->impl().top.data();
  return LiveWidgetOf(owner.dialog);
}

void RunLoop(HostDialog* d) {
  d->setWindowModality(Qt::ApplicationModal);
  d->show();
  if (d->ended()) return;
  QEventLoop loop;
  d->setLoop(&loop);
  loop.exec(QEventLoop::DialogExec);
  d->setLoop(nullptr);
}

void RunAnswered(HostDialog* d) {
  d->guard([&] { Answerer()(d->handle(), d->templateId()); });
  if (!d->ended()) d->escape();
  if (!d->ended()) d->end(0);
}

}  // namespace

int RunModalDialog(const DialogTemplate& tmpl, DialogOwnerRef owner, DialogClient& client) {
  if (tmpl.width <= 0 || tmpl.height <= 0) return -1;
  auto* d = new HostDialog(OwnerWidget(owner), tmpl, client);
  Running().push_back(d);
  d->guard([&] { client.init(d->handle()); });
  if (!d->ended()) {
    if (Answerer()) RunAnswered(d);
    else RunLoop(d);
  }
  // The client hears of the end while the window still exists; the error of the run wins
  // over one raised while it is told.
  std::exception_ptr error = d->error();
  try {
    client.destroyed(d->handle());
  } catch (...) {
    if (!error) error = std::current_exception();
  }
  int result = d->result();
  d->hide();
  Running().erase(std::find(Running().begin(), Running().end(), d));
  delete d;
  if (error) std::rethrow_exception(error);
  return result;
}

void EndModalDialog(DialogHandle dialog, int result) {
  if (HostDialog* d = FindHostDialog(dialog)) d->end(result);
}

bool IsHostedDialog(DialogHandle dialog) { return FindHostDialog(dialog) != nullptr; }

int HostedDialogId(DialogHandle dialog) {
  HostDialog* d = FindHostDialog(dialog);
  return d ? d->templateId() : 0;
}

void SetDialogAnswerer(DialogAnswerer answerer) { Answerer() = std::move(answerer); }

BaseUnits DialogBaseUnits() {
  ScreenInfo s = QueryScreen();
  return BaseUnits{8 * s.logicalDpiX / 96, 16 * s.logicalDpiY / 96};
}

FontRequest DialogFontRequest() {
  FontRequest f;
  f.face = StockFontFace(17);
  f.pixelSize = 11 * QueryScreen().logicalDpiY / 96;
  return f;
}

}  // namespace calvora::platform

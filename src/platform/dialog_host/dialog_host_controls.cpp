// The control operations of hosted dialogs, and their owner-drawn combo boxes and
// expression views.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <QStylePainter>

#include "platform/surfaces/bitmap_qt.h"
#include "platform/dialog_host/dialog_host.h"
#include "platform/dialog_host/dialog_host_qt.h"
#include "platform/windows/key_event_qt.h"
#include "platform/surfaces/painter_surface.h"
#include "platform/system/qt_text.h"

namespace calvora::platform {

namespace {

constexpr int kItemDataRole = Qt::UserRole;

HostedControl* Find(DialogHandle dialog, int id) {
  HostDialog* d = FindHostDialog(dialog);
  return d ? d->control(id) : nullptr;
}

template <class W>
W* As(DialogHandle dialog, int id) {
  HostedControl* c = Find(dialog, id);
  return c ? qobject_cast<W*>(c->widget.data()) : nullptr;
}

ComboItemRequest RequestOf(int id, QComboBox* box, int index, bool field) {
  ComboItemRequest r;
  r.controlId = id;
  r.index = index;
  r.editField = field;
  if (index >= 0 && index < box->count()) r.itemData = box->itemData(index, kItemDataRole).value<qintptr>();
  return r;
}

// Draws one entry through the dialog's client into an image of the entry's size.
QImage DrawEntry(HostDialog* d, int id, QComboBox* box, int index, bool field, QSize size,
                 bool selected) {
  QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  image.fill(Qt::white);
  PainterSurface surface(&image);
  ComboItemPaint p;
  p.item = RequestOf(id, box, index, field);
  p.surface = &surface;
  p.rect = Zone{0, 0, image.width(), image.height()};
  p.selected = selected;
  p.disabled = !box->isEnabled();
  p.drawEntire = !selected;
  d->guard([&] { d->client().drawComboItem(d->handle(), p); });
  return image;
}

class ComboDelegate : public QStyledItemDelegate {
 public:
  ComboDelegate(HostDialog* d, int id, QComboBox* box) : QStyledItemDelegate(box), d_(d), id_(id), box_(box) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    bool selected = (option.state & QStyle::State_Selected) != 0;
    painter->drawImage(option.rect.topLeft(),
                       DrawEntry(d_, id_, box_, index.row(), false, option.rect.size(), selected));
  }
  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override {
    int w = 0, h = 0;
    ComboItemRequest r = RequestOf(id_, box_, index.row(), false);
    d_->guard([&] { d_->client().measureComboItem(d_->handle(), r, &w, &h); });
    return QSize(std::max(w, 1), std::max(h, 1));
  }

 private:
  HostDialog* d_;
  int id_;
  QComboBox* box_;
};

// A drop-down list whose closed field and entries its owner draws.
class OwnerCombo : public QComboBox {
 public:
  OwnerCombo(HostDialog* d, int id) : QComboBox(d), d_(d), id_(id) {
    setItemDelegate(new ComboDelegate(d, id, this));
    connect(this, qOverload<int>(&QComboBox::activated), d,
            [d, id](int) { d->sendCommand(id, kNotifyComboSelChange, 0); });
  }
  QRect fieldRect() {
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    return style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter painter(this);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    opt.currentText.clear();
    painter.drawComplexControl(QStyle::CC_ComboBox, opt);
    QRect field = fieldRect();
    painter.drawImage(field.topLeft(), DrawEntry(d_, id_, this, currentIndex(), true, field.size(), false));
  }

 private:
  HostDialog* d_;
  int id_;
};

// An expression view: the dialog draws into its backing image, the view shows it.
class ExpressionView : public QWidget {
 public:
  ExpressionView(HostDialog* d, int id, const QRect& r) : QWidget(d), d_(d), id_(id) {
    setGeometry(r);
    RegisterWindowImage(token(), r.width(), r.height());
  }
  ~ExpressionView() override { UnregisterWindowImage(token()); }
  WindowId token() const { return reinterpret_cast<WindowId>(this); }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QRect u = event->rect();
    Zone invalid{u.left(), u.top(), u.right() + 1, u.bottom() + 1};
    d_->guard([&] { d_->client().paintView(d_->handle(), id_, token(), invalid); });
    if (Bitmap* image = WindowImage(token())) {
      QPainter painter(this);
      painter.drawImage(0, 0, QtImage(*image));
    }
  }
  void resizeEvent(QResizeEvent*) override { RegisterWindowImage(token(), width(), height()); }
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) d_->sendCommand(id_, kNotifyClicked, static_cast<std::intptr_t>(token()));
  }
  void mouseReleaseEvent(QMouseEvent*) override {}
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) d_->sendCommand(id_, kNotifyViewDoubleClick, 0);
  }

 private:
  HostDialog* d_;
  int id_;
};

// Takes every key of a field for its capture.
class KeyCaptureFilter : public QObject {
 public:
  KeyCaptureFilter(HostDialog* d, int id, KeyCapture capture) : d_(d), id_(id), capture_(std::move(capture)) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::ShortcutOverride: event->accept(); return true;
      case QEvent::KeyRelease: return true;
      case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_CapsLock || key->key() == Qt::Key_NumLock ||
            key->key() == Qt::Key_ScrollLock)
          return true;
        KeyEvent e = ToKeyEvent(*key);
        d_->guard([&] { capture_(id_, e); });
        return true;
      }
      default: return false;
    }
  }

 private:
  HostDialog* d_;
  int id_;
  KeyCapture capture_;
};

}  // namespace

QWidget* MakeOwnerCombo(HostDialog* dialog, int id, const QRect& r) {
  auto* box = new OwnerCombo(dialog, id);
  int w = 0, h = 0;
  ComboItemRequest field;
  field.controlId = id;
  field.editField = true;
  dialog->guard([&] { dialog->client().measureComboItem(dialog->handle(), field, &w, &h); });
  box->setGeometry(r.left(), r.top(), r.width(), std::max(h, 12) + 8);
  box->setMaxVisibleItems(std::max(1, r.height() / std::max(h, 12)));
  return box;
}

QWidget* MakeExpressionView(HostDialog* dialog, int id, const QRect& r) {
  return new ExpressionView(dialog, id, r);
}

WindowId ExpressionViewId(QWidget* view) {
  auto* v = dynamic_cast<ExpressionView*>(view);
  return v ? v->token() : 0;
}

// ---- the dialog window

Zone DialogFrame(DialogHandle dialog) {
  HostDialog* d = FindHostDialog(dialog);
  if (!d) return Zone{};
  QRect f = d->frameGeometry();
  return Zone{f.left(), f.top(), f.right() + 1, f.bottom() + 1};
}

void MoveDialog(DialogHandle dialog, int x, int y) {
  if (HostDialog* d = FindHostDialog(dialog)) d->move(x, y);
}

int DialogClientWidth(DialogHandle dialog) {
  HostDialog* d = FindHostDialog(dialog);
  return d ? d->width() : 0;
}

int DialogClientHeight(DialogHandle dialog) {
  HostDialog* d = FindHostDialog(dialog);
  return d ? d->height() : 0;
}

void InvalidateDialog(DialogHandle dialog) {
  if (HostDialog* d = FindHostDialog(dialog)) d->update();
}

// ---- controls

bool HasItem(DialogHandle dialog, int id) { return Find(dialog, id) != nullptr; }

bool SetItemText(DialogHandle dialog, int id, const std::string& text) {
  HostedControl* c = Find(dialog, id);
  if (!c) return false;
  QString t = AnsiToQString(text);
  QWidget* w = c->widget;
  if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(t);
  else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) m->setPlainText(t);
  else if (auto* l = qobject_cast<QLabel*>(w)) l->setText(t);
  else if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(t);
  else if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(t);
  else return false;
  return true;
}

std::string ItemText(DialogHandle dialog, int id) {
  HostedControl* c = Find(dialog, id);
  if (!c) return std::string();
  QWidget* w = c->widget;
  if (auto* e = qobject_cast<QLineEdit*>(w)) return QStringToAnsi(e->text());
  if (auto* m = qobject_cast<QPlainTextEdit*>(w)) return QStringToAnsi(m->toPlainText());
  if (auto* l = qobject_cast<QLabel*>(w)) return QStringToAnsi(l->text());
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return QStringToAnsi(b->text());
  if (auto* g = qobject_cast<QGroupBox*>(w)) return QStringToAnsi(g->title());
  return std::string();
}

void SetCheckState(DialogHandle dialog, int id, int state) {
  if (auto* b = As<QCheckBox>(dialog, id)) {
    b->setCheckState(state == kChecked ? Qt::Checked
                     : state == kIndeterminate && b->isTristate() ? Qt::PartiallyChecked
                                                                   : Qt::Unchecked);
  } else if (auto* r = As<QAbstractButton>(dialog, id); r && r->isCheckable()) {
    r->setChecked(state == kChecked);
  }
}

int CheckState(DialogHandle dialog, int id) {
  if (auto* b = As<QCheckBox>(dialog, id)) {
    switch (b->checkState()) {
      case Qt::Checked: return kChecked;
      case Qt::PartiallyChecked: return kIndeterminate;
      default: return kUnchecked;
    }
  }
  auto* r = As<QAbstractButton>(dialog, id);
  return r && r->isChecked() ? kChecked : kUnchecked;
}

bool EnableItem(DialogHandle dialog, int id, bool enable) {
  HostedControl* c = Find(dialog, id);
  if (!c) return false;
  bool was = c->widget->isEnabled();
  c->widget->setEnabled(enable);
  return !was;  // as the window system answers: whether it was disabled
}

bool ItemEnabled(DialogHandle dialog, int id) {
  HostedControl* c = Find(dialog, id);
  return c && c->widget->isEnabled();
}

void ShowItem(DialogHandle dialog, int id, bool show) {
  if (HostedControl* c = Find(dialog, id)) c->widget->setVisible(show);
}

bool ItemShown(DialogHandle dialog, int id) {
  HostedControl* c = Find(dialog, id);
  return c && !c->widget->isHidden();
}

void FocusItem(DialogHandle dialog, int id) {
  if (HostedControl* c = Find(dialog, id)) c->widget->setFocus(Qt::OtherFocusReason);
}

int FocusedItem(DialogHandle dialog) {
  HostDialog* d = FindHostDialog(dialog);
  if (!d) return 0;
  QWidget* focus = d->focusWidget();
  for (HostedControl& c : d->controls())
    if (c.widget && (c.widget == focus || c.widget->isAncestorOf(focus))) return c.id;
  return 0;
}

void SetEditSelection(DialogHandle dialog, int id, int start, int end) {
  auto* e = As<QLineEdit>(dialog, id);
  if (!e || start < 0 || end < 0) return;
  int n = static_cast<int>(e->text().size());
  start = std::min(start, n);
  end = std::min(end, n);
  e->setSelection(start, end - start);
}

bool EditSelection(DialogHandle dialog, int id, int* start, int* end) {
  auto* e = As<QLineEdit>(dialog, id);
  if (!e) return false;
  if (e->hasSelectedText()) {
    *start = e->selectionStart();
    *end = e->selectionEnd();
  } else {
    *start = *end = e->cursorPosition();
  }
  return true;
}

void SetDefaultButton(DialogHandle dialog, int id, bool isDefault) {
  if (auto* b = As<QPushButton>(dialog, id)) b->setDefault(isDefault);
}

bool IsDefaultButton(DialogHandle dialog, int id) {
  auto* b = As<QPushButton>(dialog, id);
  return b && b->isDefault();
}

Zone ItemRect(DialogHandle dialog, int id) {
  HostedControl* c = Find(dialog, id);
  if (!c) return Zone{};
  QRect g = c->widget->geometry();
  return Zone{g.left(), g.top(), g.right() + 1, g.bottom() + 1};
}

void MoveItem(DialogHandle dialog, int id, const Zone& rect) {
  if (HostedControl* c = Find(dialog, id))
    c->widget->setGeometry(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

void InvalidateItem(DialogHandle dialog, int id) {
  if (HostedControl* c = Find(dialog, id)) c->widget->update();
}

Point ItemCursorPoint(DialogHandle dialog, int id) {
  HostedControl* c = Find(dialog, id);
  if (!c) return Point{};
  QPoint p = c->widget->mapFromGlobal(QCursor::pos());
  return Point{p.x(), p.y()};
}

WindowId ViewWindow(DialogHandle dialog, int id) {
  HostedControl* c = Find(dialog, id);
  return c ? ExpressionViewId(c->widget) : 0;
}

bool SetItemKeyCapture(DialogHandle dialog, int id, KeyCapture capture) {
  HostDialog* d = FindHostDialog(dialog);
  HostedControl* c = d ? d->control(id) : nullptr;
  if (!c || !qobject_cast<QLineEdit*>(c->widget.data())) return false;
  if (c->keyCapture) c->widget->removeEventFilter(c->keyCapture.get());
  c->keyCapture.reset();
  if (!capture) return true;
  c->keyCapture = std::make_unique<KeyCaptureFilter>(d, id, std::move(capture));
  c->widget->installEventFilter(c->keyCapture.get());
  return true;
}

// ---- combo boxes

void ComboReset(DialogHandle dialog, int id) {
  if (auto* b = As<QComboBox>(dialog, id)) b->clear();
}

int ComboAddItem(DialogHandle dialog, int id, std::intptr_t itemData) {
  auto* b = As<QComboBox>(dialog, id);
  if (!b) return -1;
  b->addItem(QString(), QVariant::fromValue<qintptr>(itemData));
  return b->count() - 1;
}

int ComboCount(DialogHandle dialog, int id) {
  auto* b = As<QComboBox>(dialog, id);
  return b ? b->count() : 0;
}

std::intptr_t ComboItemData(DialogHandle dialog, int id, int index) {
  auto* b = As<QComboBox>(dialog, id);
  if (!b || index < 0 || index >= b->count()) return 0;
  return b->itemData(index, kItemDataRole).value<qintptr>();
}

void ComboSetSelection(DialogHandle dialog, int id, int index) {
  auto* b = As<QComboBox>(dialog, id);
  if (b) b->setCurrentIndex(index >= 0 && index < b->count() ? index : -1);
}

int ComboSelection(DialogHandle dialog, int id) {
  auto* b = As<QComboBox>(dialog, id);
  return b ? b->currentIndex() : -1;
}

void SetItemUserData(DialogHandle dialog, int id, std::intptr_t data) {
  if (HostedControl* c = Find(dialog, id)) c->userData = data;
}

std::intptr_t ItemUserData(DialogHandle dialog, int id) {
  HostedControl* c = Find(dialog, id);
  return c ? c->userData : 0;
}

// ---- acting as the user

void SimulateButton(DialogHandle dialog, int id) {
  HostedControl* c = Find(dialog, id);
  if (!c) return;
  if (auto* b = qobject_cast<QAbstractButton*>(c->widget.data())) b->click();
  else if (c->arrow) {
    c->arrow->pressMouse();
    c->arrow->releaseMouse();
  }
}

void SimulateTyping(DialogHandle dialog, int id, const std::string& text) {
  HostedControl* c = Find(dialog, id);
  if (!c || !c->widget->isEnabled()) return;
  SetItemText(dialog, id, text);
}

void SimulateComboChoice(DialogHandle dialog, int id, int index) {
  auto* b = As<QComboBox>(dialog, id);
  if (!b || !b->isEnabled() || index < 0 || index >= b->count()) return;
  b->setCurrentIndex(index);
  emit b->activated(index);
}

void SimulateDialogClick(DialogHandle dialog, int x, int y) {
  HostDialog* d = FindHostDialog(dialog);
  if (!d) return;
  d->guard([&] { d->client().click(dialog, x, y); });
}

void SimulateViewClick(DialogHandle dialog, int id, bool doubleClick) {
  HostDialog* d = FindHostDialog(dialog);
  WindowId view = ViewWindow(dialog, id);
  if (!d || !view) return;
  d->sendCommand(id, kNotifyClicked, static_cast<std::intptr_t>(view));
  if (doubleClick) d->sendCommand(id, kNotifyViewDoubleClick, 0);
}

void SimulateEscape(DialogHandle dialog) {
  if (HostDialog* d = FindHostDialog(dialog)) d->escape();
}

void SimulateEnter(DialogHandle dialog) {
  if (HostDialog* d = FindHostDialog(dialog)) d->enter();
}

void SimulateItemKey(DialogHandle dialog, int id, int virtualKey, unsigned modifiers) {
  HostedControl* c = Find(dialog, id);
  if (!c) return;
  Qt::KeyboardModifiers mods;
  if (modifiers & kModShift) mods |= Qt::ShiftModifier;
  if (modifiers & kModCtrl) mods |= Qt::ControlModifier;
  if (modifiers & kModAlt) mods |= Qt::AltModifier;
  int qtKey = virtualKey;  // letters and digits: the same codes
  QString text;
  if (!(mods & (Qt::ControlModifier | Qt::AltModifier))) {
    QChar ch(virtualKey);
    text = (mods & Qt::ShiftModifier) ? QString(ch) : QString(ch).toLower();
  }
  QKeyEvent press(QEvent::KeyPress, qtKey, mods, text);
  QKeyEvent release(QEvent::KeyRelease, qtKey, mods, text);
  QCoreApplication::sendEvent(c->widget, &press);
  QCoreApplication::sendEvent(c->widget, &release);
}

bool GrabDialogToPng(DialogHandle dialog, const std::string& path) {
  HostDialog* d = FindHostDialog(dialog);
  return d && d->grab().save(QString::fromStdString(path), "PNG");
}

bool GrabComboItemToPng(DialogHandle dialog, int id, int index, bool selected,
                        const std::string& path) {
  HostDialog* d = FindHostDialog(dialog);
  HostedControl* c = Find(dialog, id);
  auto* b = c ? dynamic_cast<OwnerCombo*>(c->widget.data()) : nullptr;
  if (!d || !b) return false;
  QImage image;
  if (index < 0) {
    image = DrawEntry(d, id, b, b->currentIndex(), true, b->fieldRect().size(), false);
  } else {
    int w = 0, h = 0;
    ComboItemRequest r = RequestOf(id, b, index, false);
    d->guard([&] { d->client().measureComboItem(dialog, r, &w, &h); });
    image = DrawEntry(d, id, b, index, false, QSize(std::max(w, b->width()), std::max(h, 1)), selected);
  }
  return image.save(QString::fromStdString(path), "PNG");
}

}  // namespace calvora::platform

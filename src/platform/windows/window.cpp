#include "platform/windows/window.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QEventLoop>
#include <QFontMetrics>
#include <QIcon>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QLayout>
#include <QResizeEvent>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QWindow>
#include <cstring>
#include <set>

#include "platform/surfaces/bitmap_qt.h"
#include "platform/surfaces/fonts.h"
#include "platform/windows/cursor_images_qt.h"
#include "platform/windows/key_event_qt.h"
#include "platform/windows/menu_bar_qt.h"
#include "platform/surfaces/painter_pool.h"
#include "platform/system/qt_text.h"
#include "platform/surfaces/region_qt.h"
#include "platform/windows/window_qt.h"

namespace calvora::platform {
namespace {

std::set<Window*>& Live() {
  static auto* live = new std::set<Window*>;
  return *live;
}

int g_dispatchDepth = 0;  // handler calls under way (a window deleted meanwhile goes later)
int g_lastPainterCount = -1;
AppActivationHook g_appHook = nullptr;
Window* g_lastActive = nullptr;  // the window that was activated last
bool g_pointerSeam = false;
Window* g_pointerWindow = nullptr;
Point g_pointerPoint;

using Dispatch = DispatchScope;

// Drawing done outside a paint (the caret, highlights, feedback) reaches the screen when the
// loop is about to wait: every window copies its image again when any painter ran since.
void RefreshScreensWhenDrawn() {
  static bool connected = false;
  if (connected || !QAbstractEventDispatcher::instance()) return;
  connected = true;
  QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                   [] {
                     int count = PainterBeginCount();
                     if (count == g_lastPainterCount) return;
                     g_lastPainterCount = count;
                     for (Window* w : Live()) w->refreshScreen();
                   });
  QObject::connect(qApp, &QGuiApplication::applicationStateChanged, [](Qt::ApplicationState s) {
    if (g_appHook) g_appHook(s == Qt::ApplicationActive);
  });
}

ScrollAction ActionOf(int action) {
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub: return ScrollAction::kLineUp;
    case QAbstractSlider::SliderSingleStepAdd: return ScrollAction::kLineDown;
    case QAbstractSlider::SliderPageStepSub: return ScrollAction::kPageUp;
    case QAbstractSlider::SliderPageStepAdd: return ScrollAction::kPageDown;
    case QAbstractSlider::SliderToMinimum: return ScrollAction::kTop;
    case QAbstractSlider::SliderToMaximum: return ScrollAction::kBottom;
    case QAbstractSlider::SliderMove: return ScrollAction::kThumbTrack;
    default: return ScrollAction::kOther;
  }
}

QScrollBar* BarOf(ContentArea* c, bool vertical) {
  return vertical ? c->verticalScrollBar() : c->horizontalScrollBar();
}

// A window that is not on screen gets no resize events: its layout is brought up to date by
// hand so that the content's size can be read and set before it shows.
void SyncLayout(Window::Impl& impl) {
  if (!impl.top || !impl.content || impl.top->isVisible()) return;
  if (QLayout* layout = impl.top->layout()) layout->activate();
  QResizeEvent e(impl.content->size(), impl.content->size());
  QApplication::sendEvent(impl.content, &e);
}

}  // namespace

// ---- the content area

ContentArea::ContentArea(Window* owner) : owner_(owner) {
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  viewport()->setMouseTracking(true);
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  viewport()->setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_InputMethodEnabled);
  for (bool vertical : {false, true}) {
    QScrollBar* bar = BarOf(this, vertical);
    bar->setRange(0, 0);
    connect(bar, &QAbstractSlider::actionTriggered, this,
            [this, vertical](int action) { barAction(vertical, action); });
  }
}

void ContentArea::barAction(bool vertical, int action) {
  Window* w = owner_;
  if (!w || !w->handler()) return;
  QScrollBar* bar = BarOf(this, vertical);
  int track = bar->sliderPosition();
  Dispatch d;
  w->handler()->scroll(*w, vertical, ActionOf(action), track);
  // The program has set the bar to where it scrolled; the slider follows that.
  if (owner_) bar->setSliderPosition(w->scrollBarPosition(vertical));
}

bool ContentArea::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::Enter || event->type() == QEvent::HoverMove) {
    if (Window* w = owner_; w && w->handler()) {
      Dispatch d;
      w->handler()->cursorWanted(*w);
    }
  }
  return QAbstractScrollArea::viewportEvent(event);
}

void ContentArea::paintEvent(QPaintEvent* event) {
  Window* w = owner_;
  if (!w) return;
  RegisterWindowImage(w->id(), std::max(1, viewport()->width()), std::max(1, viewport()->height()));
  if (w->handler()) {
    QRegion todo = invalid;
    invalid = QRegion();
    Dispatch d;
    w->handler()->paint(*w, RegionFromQt(todo));
  }
  if (!owner_) return;
  Bitmap* image = WindowImage(owner_->id());
  QPainter p(viewport());
  if (!image) {
    p.fillRect(event->rect(), Qt::white);
    return;
  }
  p.setClipRegion(event->region());
  p.drawImage(0, 0, QtImage(*image));
}

void ContentArea::mousePressEvent(QMouseEvent* event) {
  Window* w = owner_;
  if (!w || !w->handler()) return;
  if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) return;
  Dispatch d;
  QPoint p = event->position().toPoint();
  w->handler()->mouseDown(*w, p.x(), p.y(), event->button() == Qt::RightButton, false);
}

void ContentArea::mouseDoubleClickEvent(QMouseEvent* event) {
  Window* w = owner_;
  if (!w || !w->handler()) return;
  QPoint p = event->position().toPoint();
  Dispatch d;
  if (event->button() == Qt::LeftButton)
    w->handler()->mouseDown(*w, p.x(), p.y(), false, w->kind() != WindowKind::kFloater);
  else if (event->button() == Qt::RightButton)
    w->handler()->mouseDown(*w, p.x(), p.y(), true, false);
}

void ContentArea::mouseReleaseEvent(QMouseEvent* event) {
  Window* w = owner_;
  if (!w || !w->handler()) return;
  QPoint p = event->position().toPoint();
  Dispatch d;
  w->handler()->mouseUp(*w, p.x(), p.y(), event->button() == Qt::RightButton);
}

void ContentArea::mouseMoveEvent(QMouseEvent* event) {
  Window* w = owner_;
  if (!w || !w->handler()) return;
  QPoint p = event->position().toPoint();
  Dispatch d;
  w->handler()->mouseMove(*w, p.x(), p.y());
}

void ContentArea::wheelEvent(QWheelEvent* event) {
  Window* w = owner_;
  if (!w || !w->handler()) return;
  int delta = event->angleDelta().y();
  if (delta == 0) return;
  Dispatch d;
  w->handler()->wheel(*w, delta);
}

void ContentArea::keyPressEvent(QKeyEvent* event) {
  Window* w = owner_;
  if (!w || !w->handler()) return;
  Dispatch d;
  w->handler()->keyDown(*w, ToKeyEvent(*event));
}

void ContentArea::keyReleaseEvent(QKeyEvent* event) {
  Window* w = owner_;
  if (!w || !w->handler() || event->isAutoRepeat()) return;
  Dispatch d;
  w->handler()->keyUp(*w, ToKeyEvent(*event));
}

void ContentArea::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  Window* w = owner_;
  if (!w) return;
  int width = viewport()->width(), height = viewport()->height();
  RegisterWindowImage(w->id(), std::max(1, width), std::max(1, height));
  if (!w->handler()) return;
  Dispatch d;
  w->handler()->resized(*w, width, height);
}

void ContentArea::inputMethodEvent(QInputMethodEvent* event) {
  Window* w = owner_;
  if (!w || !w->handler() || event->commitString().isEmpty()) return;
  KeyEvent typed;
  typed.text = QStringToAnsi(event->commitString());
  Dispatch d;
  w->handler()->keyDown(*w, typed);
}

QVariant ContentArea::inputMethodQuery(Qt::InputMethodQuery query) const {
  if (query == Qt::ImCursorRectangle) return QRect(imeCaret, QSize(1, 16));
  if (query == Qt::ImFont && imeFontSet) return imeFont;
  return QAbstractScrollArea::inputMethodQuery(query);
}

// ---- the top-level widget

TopLevel::TopLevel(Window* owner, WindowKind kind) : owner_(owner) {
  if (kind == WindowKind::kFloater) {
    // A floater (the palette) never takes the activation: a click on it leaves the document
    // window active, so the code it sends reaches that window's notebook.
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
  }
}

void TopLevel::closeEvent(QCloseEvent* event) {
  event->ignore();  // the program decides, and destroys the window itself
  Window* w = owner_;
  if (!w || !w->handler()) return;
  Dispatch d;
  w->handler()->closeRequested(*w);
}

void TopLevel::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  bool minimised = isMinimized();
  if (minimised == wasMinimised_) return;
  wasMinimised_ = minimised;
  Window* w = owner_;
  if (!w || !w->handler()) return;
  Dispatch d;
  w->handler()->minimised(*w, minimised);
}

bool TopLevel::event(QEvent* event) {
  bool result = QMainWindow::event(event);
  if (event->type() == QEvent::WindowActivate) {
    // Whether the activation came from another window of the program.
    bool fromProgram = g_lastActive && Live().count(g_lastActive) != 0;
    Window* w = owner_;
    g_lastActive = w;
    if (w && w->handler()) {
      Dispatch d;
      w->handler()->activated(*w, true, fromProgram);
    }
  } else if (event->type() == QEvent::WindowDeactivate) {
    // Where the activation goes is known once the window system has activated the next window.
    QPointer<TopLevel> self(this);
    QTimer::singleShot(0, this, [self] {
      if (!self || !self->owner_ || !self->owner_->handler()) return;
      Window* w = self->owner_;
      if (w->impl().top && w->impl().top->isActiveWindow()) return;  // active again meanwhile
      bool toProgram = QApplication::activeWindow() != nullptr;
      if (!toProgram) g_lastActive = nullptr;
      Dispatch d;
      w->handler()->activated(*w, false, toProgram);
    });
  }
  return result;
}

// ---- Window

Window::Window(WindowKind kind, const std::string& title, WindowHandler* handler)
    : kind_(kind), handler_(handler), impl_(std::make_unique<Impl>()) {
  RefreshScreensWhenDrawn();
  impl_->top = new TopLevel(this, kind);
  impl_->content = new ContentArea(this);
  impl_->top->setCentralWidget(impl_->content);
  if (kind == WindowKind::kFrame) {
    impl_->menu = new QMenuBar;
    impl_->top->setMenuBar(impl_->menu);
    FillMenuBar(impl_->menu);
    impl_->status = new QStatusBar;
    impl_->top->setStatusBar(impl_->status);
  }
  id_ = reinterpret_cast<WindowId>(impl_->content->viewport());
  impl_->top->setWindowTitle(AnsiToQString(title));
  impl_->top->setWindowIcon(QIcon(OwnIcon(kProgramIcon)));
  impl_->top->resize(400, 300);
  RegisterWindowImage(id_, impl_->content->viewport()->width(),
                      impl_->content->viewport()->height());
  Live().insert(this);
}

Window::~Window() {
  Live().erase(this);
  if (g_pointerWindow == this) g_pointerWindow = nullptr;
  if (g_lastActive == this) g_lastActive = nullptr;
  UnregisterWindowImage(id_);
  if (!impl_->top) return;
  impl_->top->forget();
  if (impl_->content) impl_->content->forget();
  impl_->top->hide();
  if (g_dispatchDepth > 0) impl_->top->deleteLater();
  else delete impl_->top.data();
}

DispatchScope::DispatchScope() { ++g_dispatchDepth; }
DispatchScope::~DispatchScope() { --g_dispatchDepth; }

void Window::setTitle(const std::string& title) {
  if (impl_->top) impl_->top->setWindowTitle(AnsiToQString(title));
}

std::string Window::title() const {
  return impl_->top ? QStringToAnsi(impl_->top->windowTitle()) : std::string();
}

void Window::show(bool activate) {
  if (!impl_->top) return;
  impl_->top->setAttribute(Qt::WA_ShowWithoutActivating, !activate || kind_ == WindowKind::kFloater);
  if (impl_->top->isMinimized()) impl_->top->showNormal();
  else impl_->top->show();
  if (activate && kind_ != WindowKind::kFloater) {
    impl_->top->raise();
    impl_->top->activateWindow();
    impl_->content->setFocus();
  }
}

void Window::hide() {
  if (impl_->top) impl_->top->hide();
}

bool Window::isVisible() const { return impl_->top && impl_->top->isVisible(); }
bool Window::isMinimised() const { return impl_->top && impl_->top->isMinimized(); }
void Window::minimise() {
  if (impl_->top) impl_->top->showMinimized();
}
void Window::restore() {
  if (impl_->top) impl_->top->showNormal();
}
void Window::setEnabled(bool enabled) {
  if (impl_->top) impl_->top->setEnabled(enabled);
}
bool Window::isEnabled() const { return impl_->top && impl_->top->isEnabled(); }
void Window::giveFocus() {
  if (impl_->content) impl_->content->setFocus();
}
void Window::activate() {
  if (!impl_->top) return;
  impl_->top->activateWindow();
  giveFocus();
}

Zone Window::frameZone() const {
  if (!impl_->top) return Zone{};
  QRect r = impl_->top->frameGeometry();
  return Zone{r.left(), r.top(), r.right() + 1, r.bottom() + 1, 0, 0};
}

void Window::setFrameZone(const Zone& z) {
  if (!impl_->top) return;
  QRect frame = impl_->top->frameGeometry(), inner = impl_->top->geometry();
  int dw = frame.width() - inner.width(), dh = frame.height() - inner.height();
  impl_->top->setGeometry(z.left + (inner.left() - frame.left()), z.top + (inner.top() - frame.top()),
                          std::max(1, z.right - z.left - dw), std::max(1, z.bottom - z.top - dh));
}

void Window::setContentSize(int width, int height) {
  if (!impl_->top || !impl_->content) return;
  for (int pass = 0; pass < 2; ++pass) {
    SyncLayout(*impl_);
    QSize now = impl_->content->viewport()->size();
    if (now == QSize(width, height)) break;
    QSize top = impl_->top->size();
    impl_->top->resize(top.width() + width - now.width(), top.height() + height - now.height());
  }
  SyncLayout(*impl_);
}

int Window::contentWidth() const {
  SyncLayout(*impl_);
  return impl_->content ? impl_->content->viewport()->width() : 0;
}
int Window::contentHeight() const {
  SyncLayout(*impl_);
  return impl_->content ? impl_->content->viewport()->height() : 0;
}

Point Window::contentToScreen(Point p) const {
  if (!impl_->content) return p;
  QPoint q = impl_->content->viewport()->mapToGlobal(QPoint(p.x, p.y));
  return Point{q.x(), q.y()};
}

Point Window::screenToContent(Point p) const {
  if (!impl_->content) return p;
  QPoint q = impl_->content->viewport()->mapFromGlobal(QPoint(p.x, p.y));
  return Point{q.x(), q.y()};
}

void Window::invalidate(const Zone* zone) {
  ContentArea* c = impl_->content;
  if (!c) return;
  QRect r = zone ? QtRect(*zone) : c->viewport()->rect();
  if (zone) r = r.intersected(QRect(-1000000, -1000000, 2000000, 2000000));
  c->invalid += r;
  c->viewport()->update(r);
}

Region Window::pendingInvalid() const {
  return impl_->content ? RegionFromQt(impl_->content->invalid) : Region();
}

void Window::updateNow() {
  if (!impl_->content) return;
  if (impl_->content->isVisible()) {
    impl_->content->viewport()->repaint(impl_->content->invalid.boundingRect());
    return;
  }
  // Not on screen: the program still draws what is due into the image.
  ContentArea* c = impl_->content;
  if (c->invalid.isEmpty() || !handler_) return;
  QRegion todo = c->invalid;
  c->invalid = QRegion();
  Dispatch d;
  handler_->paint(*this, RegionFromQt(todo));
}

void Window::refreshScreen() {
  if (impl_->content) impl_->content->viewport()->update();
}

void Window::scrollContent(int dx, int dy, const Zone& clip) {
  ContentArea* c = impl_->content;
  Bitmap* image = WindowImage(id_);
  if (!c || !image || (dx == 0 && dy == 0)) return;
  QImage& img = QtImage(*image);
  QRect area = QtRect(clip).intersected(img.rect());
  if (area.isEmpty()) return;
  QRect moved = area.translated(dx, dy).intersected(area);
  if (!moved.isEmpty()) {
    // Rows in the order that never reads a row already written.
    const int bytes = moved.width() * 4;
    auto copyRow = [&](int y) {
      const uchar* src = img.constScanLine(y - dy) + (moved.left() - dx) * 4;
      uchar* dst = img.scanLine(y) + moved.left() * 4;
      std::memmove(dst, src, bytes);
    };
    if (dy > 0)
      for (int y = moved.bottom(); y >= moved.top(); --y) copyRow(y);
    else
      for (int y = moved.top(); y <= moved.bottom(); ++y) copyRow(y);
  }
  QRegion uncovered = QRegion(area).subtracted(QRegion(moved));
  // Whatever was still to be drawn moves with the pixels.
  QRegion pending = c->invalid.intersected(area).translated(dx, dy).intersected(area);
  c->invalid = c->invalid.subtracted(QRegion(area)).united(pending).united(uncovered);
  c->viewport()->update(area);
}

void Window::setScrollBar(bool vertical, int position, int visible, int total) {
  ContentArea* c = impl_->content;
  if (!c) return;
  QScrollBar* bar = BarOf(c, vertical);
  bool show = visible > 0 && visible <= total;
  const QSignalBlocker block(bar);
  bar->setRange(0, show ? std::max(0, total - visible + 1) : 0);
  bar->setPageStep(std::max(1, visible));
  bar->setValue(position);
  bar->setSliderPosition(position);
  bar->setProperty("calvoraPosition", position);
  Qt::ScrollBarPolicy policy = show ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
  if (vertical) {
    if (c->verticalScrollBarPolicy() != policy) c->setVerticalScrollBarPolicy(policy);
  } else if (c->horizontalScrollBarPolicy() != policy) {
    c->setHorizontalScrollBarPolicy(policy);
  }
}

bool Window::scrollBarShown(bool vertical) const {
  ContentArea* c = impl_->content;
  if (!c) return false;
  return (vertical ? c->verticalScrollBarPolicy() : c->horizontalScrollBarPolicy()) ==
         Qt::ScrollBarAlwaysOn;
}

int Window::scrollBarPosition(bool vertical) const {
  ContentArea* c = impl_->content;
  return c ? BarOf(c, vertical)->property("calvoraPosition").toInt() : 0;
}

void Window::setCursorShape(int shape) {
  if (shape == cursorShape_) return;
  cursorShape_ = shape;
  if (impl_->content) impl_->content->viewport()->setCursor(CursorForShape(shape));
}

void Window::setImeCaret(Point p) {
  if (!impl_->content || impl_->content->imeCaret == QPoint(p.x, p.y)) return;
  impl_->content->imeCaret = QPoint(p.x, p.y);
  if (QGuiApplication::inputMethod()) QGuiApplication::inputMethod()->update(Qt::ImCursorRectangle);
}

void Window::setImeFont(const std::string& face, int pixelSize) {
  if (!impl_->content) return;
  ContentArea& c = *impl_->content;
  QFont font(QString::fromStdString(FamilyForFace(face)));
  font.setPixelSize(std::max(1, pixelSize));
  if (c.imeFontSet == !face.empty() && (face.empty() || c.imeFont == font)) return;  // as it is
  c.imeFontSet = !face.empty();
  c.imeFont = font;
  if (QGuiApplication::inputMethod()) QGuiApplication::inputMethod()->update(Qt::ImFont);
}

InputMethodAnswers QueryInputMethod(Window& window) {
  InputMethodAnswers out;
  ContentArea* content = window.impl().content;
  if (!content) return out;
  // The queries the input method itself makes of the focused widget.
  const QFont font = content->answerInputMethod(Qt::ImFont).value<QFont>();
  out.family = font.family().toStdString();
  out.pixelSize = font.pixelSize();
  const QRect r = content->answerInputMethod(Qt::ImCursorRectangle).toRect();
  out.caret = Zone{r.left(), r.top(), r.right() + 1, r.bottom() + 1, 0, 0};
  return out;
}

void* Window::statusBarSlot() const { return impl_->status.data(); }
void* Window::menuBarSlot() const { return impl_->menu.data(); }

bool Window::grabToPng(const std::string& path) const {
  if (!impl_->top) return false;
  return impl_->top->grab().save(QString::fromStdString(path), "PNG");
}

// ---- the pointer, the screen, the standard font

Window* WindowUnderPointer(Point* contentPoint) {
  if (g_pointerSeam) {
    if (contentPoint) *contentPoint = g_pointerPoint;
    return g_pointerWindow;
  }
  QPoint global = QCursor::pos();
  QWidget* under = QApplication::widgetAt(global);
  for (Window* w : Live()) {
    QWidget* viewport = w->impl().content ? w->impl().content->viewport() : nullptr;
    if (viewport && under == viewport) {
      QPoint p = viewport->mapFromGlobal(global);
      if (contentPoint) *contentPoint = Point{p.x(), p.y()};
      return w;
    }
  }
  return nullptr;
}

Window* WindowAtScreenPoint(Point screen) {
  QWidget* under = QApplication::widgetAt(QPoint(screen.x, screen.y));
  for (Window* w : Live())
    if (w->impl().content && under == w->impl().content->viewport()) return w;
  return nullptr;
}

void SetPointerForTest(bool active, Window* window, Point contentPoint) {
  g_pointerSeam = active || window;
  g_pointerWindow = window;
  g_pointerPoint = contentPoint;
}

Zone ScreenAvailableZone() {
  QScreen* s = QGuiApplication::primaryScreen();
  QRect r = s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
  return Zone{r.left(), r.top(), r.right() + 1, r.bottom() + 1, 0, 0};
}

Zone ScreenZone() {
  QScreen* s = QGuiApplication::primaryScreen();
  QRect r = s ? s->geometry() : QRect(0, 0, 1024, 768);
  return Zone{r.left(), r.top(), r.right() + 1, r.bottom() + 1, 0, 0};
}

int StandardLineHeight() { return QFontMetrics(QApplication::font()).height(); }
int StandardAverageCharWidth() { return QFontMetrics(QApplication::font()).averageCharWidth(); }
int WheelScrollLines() { return std::max(1, QApplication::wheelScrollLines()); }

void SetAppActivationHook(AppActivationHook hook) {
  g_appHook = hook;
  RefreshScreensWhenDrawn();
}

int LiveWindowCount() { return static_cast<int>(Live().size()); }

}  // namespace calvora::platform

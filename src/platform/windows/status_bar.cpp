#include "platform/windows/status_bar.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStatusBar>

#include <set>

#include "platform/system/qt_text.h"

namespace calvora::platform {
namespace {

StatusBarMadeHandler g_made = nullptr;
MenuSelectHandler g_select = nullptr;

std::set<void*>& LiveBars() {
  static std::set<void*> bars;
  return bars;
}

void Made(QStatusBar* bar) {
  if (LiveBars().insert(bar).second)
    QObject::connect(bar, &QObject::destroyed, [bar] { LiveBars().erase(bar); });
  if (g_made) g_made(bar);
}

constexpr const char* kTextLabel = "calvoraStatusText";
constexpr const char* kWatched = "calvoraStatusWatched";

// The bar's text sits in a label of its own: the bar's temporary messages (the status tips
// Qt shows for menu items) then never wipe it.
QLabel* TextLabel(QStatusBar* bar, bool make) {
  auto* label = bar->findChild<QLabel*>(kTextLabel, Qt::FindDirectChildrenOnly);
  if (!label && make) {
    label = new QLabel(bar);
    label->setObjectName(kTextLabel);
    label->setTextFormat(Qt::PlainText);
    bar->addWidget(label, 1);
  }
  return label;
}

// The menu bar a pop-up belongs to, through its parents (null for a pop-up of its own).
QMenuBar* OwningBar(QObject* menu) {
  for (QObject* o = menu->parent(); o; o = o->parent()) {
    if (auto* bar = qobject_cast<QMenuBar*>(o)) return bar;
    if (!qobject_cast<QMenu*>(o)) return nullptr;
  }
  return nullptr;
}

QStatusBar* StatusBarOf(QMenuBar* bar) {
  auto* frame = qobject_cast<QMainWindow*>(bar->window());
  if (!frame) return nullptr;
  return frame->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly);
}

int ItemIdOf(QAction* action) {
  if (!action || action->isSeparator() || action->menu()) return 0;
  return action->data().toInt();
}

// A greyed item is never made current, so the menu does not report it as hovered: the mouse
// over it is watched here, so that its help (why it is greyed) still shows.
class GreyedItemHover : public QObject {
 public:
  explicit GreyedItemHover(QMenu* menu) : QObject(menu), menu_(menu) {}

 protected:
  bool eventFilter(QObject* target, QEvent* event) override {
    if (target != menu_ || event->type() != QEvent::MouseMove) return false;
    QAction* action = menu_->actionAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    QMenuBar* owner = OwningBar(menu_);
    if (action && !action->isEnabled() && action != shown_ && g_select && owner)
      g_select(StatusBarOf(owner), ItemIdOf(action));
    shown_ = action && !action->isEnabled() ? action : nullptr;
    return false;
  }

 private:
  QMenu* menu_;
  QAction* shown_ = nullptr;
};

void WatchMenu(QMenu* menu) {
  if (menu->property(kWatched).toBool()) return;
  QMenuBar* bar = OwningBar(menu);
  if (!bar) return;
  menu->setProperty(kWatched, true);
  menu->installEventFilter(new GreyedItemHover(menu));
  QObject::connect(menu, &QMenu::hovered, menu, [menu](QAction* action) {
    QMenuBar* owner = OwningBar(menu);
    if (g_select && owner) g_select(StatusBarOf(owner), ItemIdOf(action));
  });
  QObject::connect(menu, &QMenu::aboutToHide, menu, [menu] {
    QMenuBar* owner = OwningBar(menu);
    if (g_select && owner) g_select(StatusBarOf(owner), 0);
  });
}

// Sees frames receive their status bar and menu-bar pop-ups open.
class Watcher : public QObject {
 protected:
  bool eventFilter(QObject* target, QEvent* event) override {
    if (event->type() == QEvent::ChildAdded) {
      auto* child = static_cast<QChildEvent*>(event)->child();
      auto* bar = qobject_cast<QStatusBar*>(child);
      if (bar && qobject_cast<QMainWindow*>(target)) Made(bar);
    } else if (event->type() == QEvent::Show) {
      if (auto* menu = qobject_cast<QMenu*>(target)) WatchMenu(menu);
    }
    return false;
  }
};

void InstallWatcher() {
  static Watcher* watcher = nullptr;
  QCoreApplication* app = QCoreApplication::instance();
  if (!app || watcher) return;
  watcher = new Watcher;
  watcher->setParent(app);
  QObject::connect(watcher, &QObject::destroyed, [] { watcher = nullptr; });
  app->installEventFilter(watcher);
}

}  // namespace

void SetStatusBarText(void* slot, const std::string& codePageText) {
  if (!slot) return;
  TextLabel(static_cast<QStatusBar*>(slot), true)->setText(AnsiToQString(codePageText));
}

std::string StatusBarText(void* slot) {
  if (!slot) return {};
  QLabel* label = TextLabel(static_cast<QStatusBar*>(slot), false);
  return label ? QStringToAnsi(label->text()) : std::string();
}

void SetStatusBarShown(void* slot, bool shown) {
  if (slot) static_cast<QStatusBar*>(slot)->setVisible(shown);
}

bool StatusBarShown(void* slot) {
  return slot && !static_cast<QStatusBar*>(slot)->isHidden();
}

bool IsLiveStatusBar(void* slot) { return slot && LiveBars().count(slot); }

void SetStatusBarHandlers(StatusBarMadeHandler made, MenuSelectHandler select) {
  g_made = made;
  g_select = select;
  if (QCoreApplication::instance()) {
    InstallWatcher();
  } else {
    static bool queued = false;
    if (!queued) qAddPreRoutine(InstallWatcher);
    queued = true;
  }
}

}  // namespace calvora::platform

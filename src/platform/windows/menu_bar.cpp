#include "platform/windows/menu_bar.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include <map>
#include <vector>

#include "platform/system/codepage.h"
#include "platform/windows/menu_bar_qt.h"
#include "platform/windows/window_qt.h"

namespace calvora::platform {
namespace {

struct MenuState {
  MenuEntry root{MenuEntry::Kind::kPopup, {}, 0, 0, true, false, {}};
  std::map<int, QAction*> actions;  // shared by every bar, owned by `owner`
  QPointer<QObject> owner;  // goes with the application object, and the actions with it
  std::vector<QPointer<QMenuBar>> bars;
  std::vector<QPointer<QMenu>> builtMenus;
  MenuCommandHandler handler = nullptr;
  PopupAnswerer answerer;
};

MenuState& State() {
  static MenuState state;
  return state;
}

const MenuEntry* FindEntry(const MenuEntry& node, int id) {
  for (const MenuEntry& child : node.children) {
    if (child.kind == MenuEntry::Kind::kItem && child.id == id) return &child;
    if (child.kind == MenuEntry::Kind::kPopup)
      if (const MenuEntry* found = FindEntry(child, id)) return found;
  }
  return nullptr;
}

MenuEntry* FindPopup(MenuEntry& node, int number) {
  if (number == 0) return &node;
  for (MenuEntry& child : node.children) {
    if (child.kind != MenuEntry::Kind::kPopup) continue;
    if (child.number == number) return &child;
    if (MenuEntry* found = FindPopup(child, number)) return found;
  }
  return nullptr;
}

void ApplyEntry(QAction* action, const MenuEntry& entry) {
  action->setText(QString::fromStdString(MenuDisplayText(entry.text)));
  action->setEnabled(entry.enabled);
  action->setCheckable(entry.checked);
  action->setChecked(entry.checked);
}

QAction* SharedAction(const MenuEntry& entry) {
  MenuState& s = State();
  if (!s.owner) {
    s.actions.clear();
    s.owner = new QObject(QCoreApplication::instance());
  }
  QAction*& action = s.actions[entry.id];
  if (!action) {
    action = new QAction(s.owner);
    action->setData(entry.id);
    // Shortcut texts are shown only: the action never takes a key of its own.
    action->setShortcutContext(Qt::WidgetShortcut);
    int id = entry.id;
    QObject::connect(action, &QAction::triggered, [id] {
      // The command may close the window whose menu runs it.
      DispatchScope dispatching;
      MenuState& st = State();
      // A checkable action flips itself; the program decides the state.
      if (const MenuEntry* e = FindEntry(st.root, id)) ApplyEntry(st.actions[id], *e);
      if (st.handler) st.handler(id);
    });
  }
  ApplyEntry(action, entry);
  return action;
}

void MakeActions(const MenuEntry& node) {
  for (const MenuEntry& child : node.children) {
    if (child.kind == MenuEntry::Kind::kItem) SharedAction(child);
    if (child.kind == MenuEntry::Kind::kPopup) MakeActions(child);
  }
}

void FillMenu(QMenu* menu, const MenuEntry& popup) {
  for (const MenuEntry& child : popup.children) {
    switch (child.kind) {
      case MenuEntry::Kind::kSeparator:
        menu->addSeparator();
        break;
      case MenuEntry::Kind::kItem:
        menu->addAction(SharedAction(child));
        break;
      case MenuEntry::Kind::kPopup: {
        QMenu* sub = menu->addMenu(QString::fromStdString(MenuDisplayText(child.text)));
        FillMenu(sub, child);
        break;
      }
    }
  }
}

void FillBar(QMenuBar* bar) {
  MenuState& s = State();
  bar->clear();
  for (const MenuEntry& popup : s.root.children) {
    if (popup.kind != MenuEntry::Kind::kPopup) {
      if (popup.kind == MenuEntry::Kind::kItem) bar->addAction(SharedAction(popup));
      continue;
    }
    QMenu* menu = new QMenu(QString::fromStdString(MenuDisplayText(popup.text)), bar);
    s.builtMenus.push_back(menu);
    FillMenu(menu, popup);
    bar->addMenu(menu);
  }
}

// Rebuilds every bar; the menus of the old build are deleted once the event loop is back,
// since one of them may be the menu whose item is running now.
void RefillBars() {
  MenuState& s = State();
  std::vector<QPointer<QMenu>> old;
  old.swap(s.builtMenus);
  std::erase_if(s.bars, [](const QPointer<QMenuBar>& b) { return b.isNull(); });
  for (auto& bar : s.bars) FillBar(bar);
  for (auto& menu : old)
    if (menu) menu->deleteLater();
}

}  // namespace

std::string MenuDisplayText(const std::string& codePageText) {
  std::string text = AnsiToUtf8(codePageText);
  std::size_t cut = text.find('\x08');
  if (cut == std::string::npos) cut = text.find('\t');
  if (cut == std::string::npos) return text;
  std::string label = text.substr(0, cut);
  while (!label.empty() && label.back() == ' ') label.pop_back();
  return label + '\t' + text.substr(cut + 1);
}

void SetMainMenu(const MenuEntry& root) {
  MenuState& s = State();
  s.root = root;
  MakeActions(s.root);
  RefillBars();
}

const MenuEntry& MainMenuEntries() { return State().root; }

void AppendMainMenuEntry(int popupNumber, const MenuEntry& entry) {
  MenuState& s = State();
  MenuEntry* popup = FindPopup(s.root, popupNumber);
  if (!popup) popup = &s.root;
  popup->children.push_back(entry);
  MakeActions(*popup);
  RefillBars();
}

void RemoveMainMenuItem(int popupNumber, int id) {
  MenuState& s = State();
  MenuEntry* popup = FindPopup(s.root, popupNumber);
  if (!popup) popup = &s.root;
  std::erase_if(popup->children, [id](const MenuEntry& e) {
    return e.kind == MenuEntry::Kind::kItem && e.id == id;
  });
  RefillBars();
}

void SetMainMenuItemState(int id, bool enabled, bool checked) {
  MenuState& s = State();
  MenuEntry* entry = const_cast<MenuEntry*>(FindEntry(s.root, id));
  if (!entry) return;
  entry->enabled = enabled;
  entry->checked = checked;
  auto it = s.actions.find(id);
  if (it != s.actions.end()) ApplyEntry(it->second, *entry);
}

void SetMenuCommandHandler(MenuCommandHandler handler) { State().handler = handler; }

bool TriggerMainMenuItem(int id) {
  MenuState& s = State();
  auto it = s.actions.find(id);
  if (it == s.actions.end() || !FindEntry(s.root, id)) return false;
  it->second->trigger();
  return true;
}

namespace {

// The menu of the bar's current build (not one an earlier build left for deleting) that
// holds the action, at any depth.
QMenu* CurrentMenuHolding(const QList<QAction*>& items, QAction* action) {
  for (QAction* item : items) {
    QMenu* menu = item->menu();
    if (!menu) continue;
    if (menu->actions().contains(action)) return menu;
    if (QMenu* inner = CurrentMenuHolding(menu->actions(), action)) return inner;
  }
  return nullptr;
}

}  // namespace

bool ChooseMenuItemInWindow(Window& window, int id) {
  MenuState& s = State();
  QMenuBar* bar = window.impl().menu;
  auto it = s.actions.find(id);
  if (!bar || it == s.actions.end()) return false;
  // An old build's menus are still the bar's children until the event loop deletes them;
  // choosing from one would run the command under a menu that its next pass of events
  // deletes.
  if (QMenu* menu = CurrentMenuHolding(bar->actions(), it->second)) {
    QPointer<QMenu> open(menu);
    menu->popup(QPoint(0, 0));
    menu->setActiveAction(it->second);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(menu, &press);
    if (open) open->hide();
    return true;
  }
  return false;
}

void FillMenuBar(QMenuBar* bar) {
  MenuState& s = State();
  s.bars.push_back(bar);
  FillBar(bar);
}

QAction* MainMenuAction(int id) {
  MenuState& s = State();
  auto it = s.actions.find(id);
  return it == s.actions.end() ? nullptr : it->second;
}

int RunPopupMenu(const MenuEntry& popup, int screenX, int screenY) {
  MenuState& s = State();
  if (s.answerer) return s.answerer(popup, screenX, screenY);
  QMenu menu;
  std::function<void(QMenu*, const MenuEntry&)> fill = [&](QMenu* m, const MenuEntry& node) {
    for (const MenuEntry& child : node.children) {
      if (child.kind == MenuEntry::Kind::kSeparator) {
        m->addSeparator();
      } else if (child.kind == MenuEntry::Kind::kPopup) {
        fill(m->addMenu(QString::fromStdString(MenuDisplayText(child.text))), child);
      } else {
        QAction* a = m->addAction(QString::fromStdString(MenuDisplayText(child.text)));
        a->setData(child.id);
        a->setEnabled(child.enabled);
        a->setCheckable(child.checked);
        a->setChecked(child.checked);
      }
    }
  };
  fill(&menu, popup);
  QAction* chosen = menu.exec(QPoint(screenX, screenY));
  return chosen ? chosen->data().toInt() : 0;
}

void SetPopupAnswerer(PopupAnswerer answerer) { State().answerer = std::move(answerer); }

}  // namespace calvora::platform

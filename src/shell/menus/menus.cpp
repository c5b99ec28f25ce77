#include "shell/menus/menus.h"

#include <cstdio>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <vector>

#include "core/errors.h"
#include "core/text/resstrings.h"
#include "platform/windows/menu_bar.h"
#include "resource_tables.h"
#include "shell/files/help_topics.h"
#include "core/command_actions.h"
#include "shell/menus/dispatch.h"

namespace calvora {
namespace {

struct AdHocMenuItem {
  int number = 0;
  int id = 0;
  std::string text;
  AdHocCallback callback = nullptr;
  std::int32_t value = 0;
};

struct MenuGlobals {
  MenuResource main;
  bool mainLoaded = false;
  std::map<int, MenuNode*> subMenuCache[2];  // [byItem]
  std::list<AdHocMenuItem> adHoc;            // in the order of addition
};

MenuGlobals& G() {
  static MenuGlobals g;
  return g;
}

std::string_view EmbeddedText(const char* name) {
  const resources::EmbeddedFile* f = resources::FindEmbedded(name);
  return f ? std::string_view(f->data, f->size) : std::string_view();
}

}  // namespace

platform::MenuEntry ToEntry(const MenuNode& node) {
  platform::MenuEntry e;
  e.kind = node.isPopup()       ? platform::MenuEntry::Kind::kPopup
           : node.isSeparator() ? platform::MenuEntry::Kind::kSeparator
                                : platform::MenuEntry::Kind::kItem;
  e.text = node.text;
  e.id = node.id;
  e.number = node.number;
  e.enabled = node.enabled;
  e.checked = node.checked;
  for (const auto& child : node.children) e.children.push_back(ToEntry(*child));
  return e;
}

namespace {

bool MatchesNumber(const MenuNode& popup, int number) {
  for (const auto& child : popup.children)
    if (!child->isPopup() && !child->isSeparator()) return (child->id >> 8) == number;
  return false;
}

MenuNode* SearchSubMenu(MenuNode& menu, int key, bool byItem) {
  bool match = byItem ? menu.findItem(key) != nullptr : MatchesNumber(menu, key);
  if (match) return &menu;
  for (auto& child : menu.children)
    if (child->isPopup())
      if (MenuNode* found = SearchSubMenu(*child, key, byItem)) return found;
  return nullptr;
}

bool IsAdHocItem(int id) {
  for (const AdHocMenuItem& record : G().adHoc)
    if (record.id == id) return true;
  return false;
}

// A row whose command is still to come shows greyed whatever its own state says.
bool ItemAvailable(int id) { return IsAdHocItem(id) || MenuCommandAvailable(id); }

platform::MenuEntry ToMainEntry(const MenuNode& node) {
  platform::MenuEntry e = ToEntry(node);
  std::function<void(platform::MenuEntry&)> grey = [&](platform::MenuEntry& entry) {
    if (entry.kind == platform::MenuEntry::Kind::kItem)
      entry.enabled = entry.enabled && ItemAvailable(entry.id) && !MenuCommandWaitsForHelpSite(entry.id);
    for (auto& child : entry.children) grey(child);
  };
  grey(e);
  return e;
}

void SyncItem(const MenuNode& item) {
  const bool usable = ItemAvailable(item.id) && !MenuCommandWaitsForHelpSite(item.id);
  platform::SetMainMenuItemState(item.id, item.enabled && usable, item.checked);
}

void SendAboutCommand(std::int32_t) { DispatchMenuCommand(kAboutCommand, 0); }

// The entry from the window system's menus: nothing may escape into the event loop.
void RouteMenuCommand(int id) {
  try {
    DispatchMenuCommand(static_cast<std::uint32_t>(id), 0);
  } catch (...) {
    CALVORA_INTERNAL_CHECK("menu command");
  }
}

std::string AboutText() {
  const char* format = GetResString(kMsgAboutFormat);
  const char* product = GetResString(602);
  std::string f = format ? format : "%s";
  std::size_t at = f.find("%s");
  if (at != std::string::npos) f.replace(at, 2, product ? product : "");
  return f;
}

}  // namespace

void AdHocSeparator(std::int32_t) {}

void InitMainMenu() {
  MenuGlobals& g = G();
  std::string error;
  if (!ParseMainMenu(EmbeddedText("menus/RedavuzMenu.txt"), g.main, &error)) {
    CALVORA_INTERNAL_CHECK(("InitMainMenu: " + error).c_str());
    g.main = MenuResource{};
    g.main.root.kind = MenuNode::Kind::kPopup;
  }
  g.mainLoaded = true;
  for (auto& cache : g.subMenuCache) cache.clear();
  g.adHoc.clear();
  if (MenuNode* windows = FindSubMenu(nullptr, kWindowListMenu, false))
    if (windows->children.size() == 1) windows->children.clear();
  platform::SetMainMenu(ToMainEntry(g.main.root));
  platform::SetMenuCommandHandler(RouteMenuCommand);
  if (g.main.root.children.empty()) return;
  // The last pop-up is the help menu; its number is the high byte of its first item.
  MenuNode& help = *g.main.root.children.back();
  int number = 0;
  for (const auto& child : help.children)
    if (!child->isPopup() && !child->isSeparator()) {
      number = child->id >> 8;
      break;
    }
  if (number == 0) return;
  AddAdHocMenuItem(number, "-", AdHocSeparator, 0);
  AddAdHocMenuItem(number, AboutText().c_str(), SendAboutCommand, 0);
}

void FreeMenus() {
  MenuGlobals& g = G();
  g.main = MenuResource{};
  g.mainLoaded = false;
  for (auto& cache : g.subMenuCache) cache.clear();
  g.adHoc.clear();
  ForgetPopupMenus();
  platform::SetMainMenu(platform::MenuEntry{platform::MenuEntry::Kind::kPopup, {}, 0, 0, true, false, {}});
}

MenuNode& MainMenu() { return G().main.root; }

MenuNode* FindSubMenu(MenuNode* menu, int key, bool byItem) {
  MenuGlobals& g = G();
  auto& cache = g.subMenuCache[byItem ? 1 : 0];
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  MenuNode* found = SearchSubMenu(menu ? *menu : g.main.root, key, byItem);
  if (found) cache[key] = found;
  return found;
}

void CheckMenuCommand(int id, bool on) {
  MenuNode* menu = FindSubMenu(nullptr, id >> 8, false);
  MenuNode* item = (menu ? *menu : MainMenu()).findItem(id);
  if (!item) return;
  item->checked = on;
  SyncItem(*item);
}

void EnableMenuCommand(int id, bool on) {
  MenuNode* item = nullptr;
  if (MenuNode* menu = FindSubMenu(nullptr, id >> 8, false)) {
    item = menu->findItem(id);
    if (item) {
      item->enabled = on;
      SyncItem(*item);
    }
    return;
  }
  if (MenuNode* popup = CachedPopupMenu(id >> 8))
    if ((item = popup->findItemDeep(id))) item->enabled = on;
}

void ApplyMenuStates() {}

bool MenuItemAvailable(int id) { return ItemAvailable(id); }

void GreyCommandsToCome() {
  if (G().mainLoaded) platform::SetMainMenu(ToMainEntry(G().main.root));
}

int AddAdHocMenuItem(int number, const char* text, AdHocCallback callback, std::int32_t value) {
  if (!text || !*text) return 0;
  MenuNode* menu = FindSubMenu(nullptr, number, false);
  MenuNode& target = menu ? *menu : MainMenu();
  int id = target.highestId() + 1;
  if (id < number * 256) id += number * 256;
  auto node = std::make_unique<MenuNode>();
  bool separator = callback == AdHocSeparator;
  node->kind = separator ? MenuNode::Kind::kSeparator : MenuNode::Kind::kItem;
  node->id = id;
  node->text = separator ? std::string() : std::string(text).substr(0, 1023);
  if (separator) node->value = kSeparatorValue;
  G().adHoc.push_back({number, id, std::string(text).substr(0, 1023), callback, value});
  platform::AppendMainMenuEntry(menu ? menu->number : 0, ToEntry(*node));
  target.children.push_back(std::move(node));
  return id;
}

void RemoveAdHocMenuItem(int number, std::int32_t value) {
  MenuGlobals& g = G();
  for (const AdHocMenuItem& record : g.adHoc) {
    if (record.value != value) continue;
    MenuNode* menu = FindSubMenu(nullptr, number, false);
    MenuNode& target = menu ? *menu : MainMenu();
    std::erase_if(target.children, [&](const std::unique_ptr<MenuNode>& n) {
      return n->kind == MenuNode::Kind::kItem && n->id == record.id;
    });
    platform::RemoveMainMenuItem(menu ? menu->number : 0, record.id);
    AdHocCallback callback = record.callback;
    DeleteAdHocListItem(callback, value);
    return;
  }
}

void DeleteAdHocListItem(AdHocCallback callback, std::int32_t value) {
  auto& list = G().adHoc;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->callback == callback && it->value == value) {
      list.erase(it);
      return;
    }
  }
  CALVORA_INTERNAL_CHECK("DeleteAdHocListItem");
}

void CheckAdHocMenuItem(int number, AdHocCallback callback, std::int32_t value, bool on) {
  for (const AdHocMenuItem& record : G().adHoc) {
    if (record.callback != callback || record.value != value) continue;
    MenuNode* menu = FindSubMenu(nullptr, number, false);
    if (MenuNode* item = (menu ? *menu : MainMenu()).findItem(record.id)) {
      item->checked = on;
      SyncItem(*item);
    }
    return;
  }
}

bool DispatchAdHocItem(std::uint32_t wParam, long lParam) {
  if (lParam != 0 && (wParam >> 16) != 1) return false;
  int id = static_cast<int>(wParam & 0xFFFF);
  for (const AdHocMenuItem& record : G().adHoc) {
    if (record.number != (id >> 8) || record.id != id) continue;
    // The callback may change the list: call it on a copy of what it needs.
    AdHocCallback callback = record.callback;
    std::int32_t value = record.value;
    if (callback) callback(value);
    return true;
  }
  return false;
}

int AdHocItemCount() { return static_cast<int>(G().adHoc.size()); }

void CopyMenuItems(MenuNode& dest, const MenuNode& source, const std::set<int>& leaveOut) {
  int position = 0;
  for (const auto& child : source.children) {
    if (leaveOut.count(position++)) continue;
    auto copy = std::make_unique<MenuNode>();
    copy->kind = child->kind;
    copy->text = child->text;
    copy->id = child->id;
    copy->number = child->number;
    copy->value = child->value;
    copy->enabled = child->enabled;
    copy->checked = child->checked;
    if (child->isPopup()) CopyMenuItems(*copy, *child, leaveOut);
    dest.children.push_back(std::move(copy));
  }
}

}  // namespace calvora

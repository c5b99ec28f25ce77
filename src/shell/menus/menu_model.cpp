#include "shell/menus/menu_model.h"

#include <cstdlib>
#include <functional>

#include "platform/system/codepage.h"

namespace calvora {
namespace {

using Kind = MenuNode::Kind;

// A line split into its keyword, its quoted text and whatever follows the text.
struct MenuLine {
  std::string keyword;
  std::string text;  // UTF-8, escapes decoded
  std::string rest;
  bool hasText = false;
};

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

bool SplitLine(std::string_view line, MenuLine& out, std::string& error) {
  std::size_t i = 0;
  while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
  out.keyword = std::string(line.substr(0, i));
  std::string_view after = Trim(line.substr(i));
  if (after.empty() || after.front() != '"') {
    out.rest = std::string(after);
    return true;
  }
  out.hasText = true;
  std::size_t k = 1;
  for (; k < after.size() && after[k] != '"'; ++k) {
    char c = after[k];
    if (c != '\\') {
      out.text += c;
      continue;
    }
    if (++k == after.size()) break;
    char e = after[k];
    if (e == 'b') out.text += '\x08';
    else if (e == 't') out.text += '\t';
    else out.text += e;
  }
  if (k >= after.size()) {
    error = "unterminated text";
    return false;
  }
  out.rest = std::string(Trim(after.substr(k + 1)));
  return true;
}

std::unique_ptr<MenuNode> NewNode(Kind kind, const std::string& utf8) {
  auto node = std::make_unique<MenuNode>();
  node->kind = kind;
  node->text = platform::Utf8ToAnsi(utf8);
  if (kind == Kind::kSeparator) node->value = kSeparatorValue;
  return node;
}

// Reads the nesting of POPUP/MENUITEM/SEPARATOR/END lines into `root`. `onMenu` handles the
// value file's MENU lines (it receives the line and returns the new top pop-up or null).
struct TreeReader {
  std::vector<MenuNode*> stack;
  std::string error;
  int lineNo = 0;

  bool fail(const std::string& why) {
    error = "line " + std::to_string(lineNo) + ": " + why;
    return false;
  }
  bool entry(const MenuLine& l, bool withValues) {
    if (stack.empty()) return fail(l.keyword + " outside a menu");
    MenuNode* parent = stack.back();
    if (l.keyword == "SEPARATOR") {
      parent->children.push_back(NewNode(Kind::kSeparator, ""));
    } else if (l.keyword == "MENUITEM") {
      if (!l.hasText) return fail("MENUITEM without text");
      auto item = NewNode(Kind::kItem, l.text);
      if (withValues) {
        if (l.rest.size() < 2 || l.rest[0] != '=') return fail("item without a value");
        std::string v(Trim(std::string_view(l.rest).substr(1)));
        char* end = nullptr;
        long n = std::strtol(v.c_str(), &end, 0);
        if (v.empty() || *end != '\0') return fail("bad value");
        item->value = static_cast<std::int32_t>(n);
      }
      parent->children.push_back(std::move(item));
    } else if (l.keyword == "POPUP") {
      if (!l.hasText) return fail("POPUP without title");
      parent->children.push_back(NewNode(Kind::kPopup, l.text));
      stack.push_back(parent->children.back().get());
    } else if (l.keyword == "END") {
      stack.pop_back();
    } else {
      return fail("unknown keyword " + l.keyword);
    }
    return true;
  }
};

template <class OnLine>
bool ForEachLine(std::string_view text, TreeReader& reader, OnLine onLine) {
  while (!text.empty()) {
    std::size_t nl = text.find('\n');
    std::string_view line = Trim(text.substr(0, nl));
    text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
    ++reader.lineNo;
    if (line.empty() || line.front() == '#') continue;
    MenuLine l;
    if (!SplitLine(line, l, reader.error)) return reader.fail(reader.error);
    if (!onLine(l)) return false;
  }
  return true;
}

// Main menu: pop-ups numbered depth first; positions per pop-up.
void NumberMainMenu(MenuNode& popup, int& next) {
  int position = 0;
  for (auto& child : popup.children) {
    ++position;
    if (child->isPopup()) {
      child->number = ++next;
      NumberMainMenu(*child, next);
    } else if (child->kind == Kind::kItem) {
      child->id = (popup.number << 8) | position;
    }
  }
}

// Value menu: one running position over the whole menu; sub-menu titles take none.
void NumberValueMenu(MenuNode& popup, int number, int& position, std::vector<std::int32_t>& values) {
  for (auto& child : popup.children) {
    if (child->isPopup()) {
      child->number = number;
      NumberValueMenu(*child, number, position, values);
      continue;
    }
    ++position;
    values.push_back(child->value);
    if (child->kind == Kind::kItem) child->id = (number << 8) | position;
  }
}

}  // namespace

int MenuNode::highestId() const {
  int highest = 0;
  for (const auto& child : children)
    if (!child->isPopup() && child->id > highest) highest = child->id;
  return highest;
}

MenuNode* MenuNode::findItem(int wanted) {
  for (auto& child : children)
    if (child->kind == Kind::kItem && child->id == wanted) return child.get();
  return nullptr;
}

MenuNode* MenuNode::findItemDeep(int wanted) {
  for (auto& child : children) {
    if (child->kind == Kind::kItem && child->id == wanted) return child.get();
    if (child->isPopup())
      if (MenuNode* found = child->findItemDeep(wanted)) return found;
  }
  return nullptr;
}

bool ParseMainMenu(std::string_view text, MenuResource& out, std::string* error) {
  out.root = MenuNode{};
  out.root.kind = Kind::kPopup;
  TreeReader reader;
  reader.stack.push_back(&out.root);
  bool ok = ForEachLine(text, reader, [&](const MenuLine& l) {
    if (l.keyword == "END" && reader.stack.size() == 1) return reader.fail("END without POPUP");
    if (reader.stack.size() == 1 && l.keyword != "POPUP") return reader.fail("only pop-ups at the top");
    return reader.entry(l, false);
  });
  if (ok && reader.stack.size() != 1) ok = reader.fail("POPUP without END");
  if (!ok) {
    if (error) *error = reader.error;
    return false;
  }
  int next = 0;
  NumberMainMenu(out.root, next);
  return true;
}

bool ParseValueMenus(std::string_view text, std::vector<ValueMenu>& out, std::string* error) {
  out.clear();
  TreeReader reader;
  bool ok = ForEachLine(text, reader, [&](const MenuLine& l) {
    if (l.keyword != "MENU") return reader.entry(l, true);
    if (!reader.stack.empty()) return reader.fail("MENU inside a menu");
    char* end = nullptr;
    long number = std::strtol(l.rest.c_str(), &end, 10);
    if (end == l.rest.c_str() || number < 1 || number > 255) return reader.fail("bad menu number");
    MenuLine title;
    if (!SplitLine("MENU " + std::string(Trim(end)), title, reader.error) || !title.hasText)
      return reader.fail("MENU without title");
    ValueMenu& menu = out.emplace_back();
    menu.number = static_cast<int>(number);
    menu.resource.root.kind = Kind::kPopup;
    menu.resource.root.children.push_back(NewNode(Kind::kPopup, title.text));
    menu.resource.root.children.back()->number = menu.number;
    reader.stack.push_back(menu.resource.root.children.back().get());
    return true;
  });
  if (ok && !reader.stack.empty()) ok = reader.fail("MENU without END");
  if (!ok) {
    if (error) *error = reader.error;
    out.clear();
    return false;
  }
  for (ValueMenu& menu : out) {
    int position = 0;
    NumberValueMenu(*menu.resource.root.children.front(), menu.number, position, menu.values);
  }
  return true;
}

void CollectItems(MenuNode& node, std::vector<MenuNode*>& out) {
  for (auto& child : node.children) {
    if (child->kind == Kind::kItem) out.push_back(child.get());
    if (child->isPopup()) CollectItems(*child, out);
  }
}

}  // namespace calvora

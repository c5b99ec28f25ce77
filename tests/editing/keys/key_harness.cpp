#include "editing/keys/key_harness.h"

#include <map>

#include "core/nodes/obj.h"
#include "editing/keys/command_codes.h"
#include "editing/keys/key_selection.h"
#include "editing/keys/key_state.h"
#include "support/tree_builder.h"

namespace calvora::editing_test {

std::vector<std::int32_t> KeyCodes(std::string_view keys) {
  static const std::map<std::string, std::int32_t> named = {
      {"BS", kCodeDelete},     {"CLR", kCodeClear},      {"CUT", kCodeCut},
      {"L", kCodeCaretLeft},   {"R", kCodeCaretRight},   {"U", kCodeCaretUp},
      {"D", kCodeCaretDown},   {"TAB", kCharTab},        {"RET", kCharReturn},
      {"SP", ' '},             {"NEW", kCodeNewStatement}, {"ROW", kCodeMatrixRow},
      {"COL", kCodeMatrixColumn},
  };
  std::vector<std::int32_t> codes;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] == '{') {
      std::size_t end = keys.find('}', i);
      std::string name(keys.substr(i + 1, end - i - 1));
      if (name[0] == 'x')
        codes.push_back(static_cast<std::int32_t>(std::stoul(name.substr(1), nullptr, 16)));
      else
        codes.push_back(named.at(name));
      i = end;
      continue;
    }
    codes.push_back(static_cast<unsigned char>(keys[i]));
  }
  return codes;
}

KeyHarnessTest::KeyHarnessTest() {
  Keys() = KeyState{};
  Keys().fortranTyping = false;
}

KeyHarnessTest::~KeyHarnessTest() { Keys() = KeyState{}; }

void KeyHarnessTest::Type(std::string_view keys) {
  for (std::int32_t code : KeyCodes(keys)) KeySelection(code);
}

void KeyHarnessTest::SelectAt(ObjHandle item, std::initializer_list<int> path,
                              std::int32_t range) {
  ClearSelList(list_);
  Select(At(item, path), range);
}

std::string RangeText(ObjHandle node, std::int32_t range) {
  switch (range) {
    case kSelWhole: return "whole";
    case kSelWholeParens: return "parens";
    case kSelBefore: return "before";
    case kSelAfter: return "after";
    default: break;
  }
  if (TypeOf(node) == kObjMatrix) return "block";
  std::string text = std::to_string((range >> 16) & 0x7FFF) + ":" +
                     std::to_string(range & kSelRunEndMask);
  return range & kSelWordEnded ? text + "+" : text;
}

std::string KeyHarnessTest::SelectionText() const {
  std::string out;
  for (int i = 0; list_.slots[i].obj; ++i) {
    if (i) out += " & ";
    const SelRec& e = list_.slots[i];
    out += test::TreeText(e.obj) + "@" + RangeText(e.obj, e.range);
  }
  return out;
}

std::string KeyHarnessTest::ItemsText() const {
  std::string out;
  for (const std::string& t : ItemTexts()) out += (out.empty() ? "" : " | ") + t;
  return out;
}

std::string KeyHarnessTest::LinkFault() const { return test::TreeLinkFault(root_); }

}  // namespace calvora::editing_test

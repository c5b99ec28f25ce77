#include "objects_fixture.h"

#include <algorithm>

#include "display/objects/leaf.h"
#include "display/objects/style_record.h"

namespace calvora::objects_test {

std::unique_ptr<eSimpString> Row(std::initializer_list<std::string_view> items) {
  auto row = NewSimpString(static_cast<int>(items.size()));
  int i = 0;
  for (std::string_view t : items) {
    const dobj::StyleRecord unset = dobj::UnsetStyle();
    if (t == " ") row->setChild(i++, NewPseudo('s', &unset, 0));
    else if (t == "\t") row->setChild(i++, NewPseudo('T', &unset, 0));
    else row->setChild(i++, NewWord(t, 0, unset, 0));
  }
  return row;
}

std::string Items(const eExpr& row) {
  std::string out;
  for (int i = 0; i < row.count(); ++i) {
    const eExpr* item = row.child(i);
    if (!out.empty()) out += '|';
    if (!item) out += "null";
    else if (item->isWord()) out += std::string(static_cast<const eWord*>(item)->text());
    else if (item->isSpace()) out += "[s]";
    else if (item->isTab()) out += "[T]";
    else out += "<" + Items(*item) + ">";
  }
  return out;
}

void TwoFields::measure(ExprDisplayState& st) {
  int x = 0, above = 0, below = 0;
  for (int i = 0; i < count(); ++i)
    if (eExpr* k = child(i)) {
      MeasureNode(*k, st);
      above = std::max(above, k->box.axis);
      below = std::max(below, k->box.bottom - k->box.axis);
    }
  for (int i = 0; i < count(); ++i)
    if (eExpr* k = child(i)) {
      PlaceChild(*k, x, above - k->box.axis);
      x = k->box.right;
    }
  box = ExprBox{0, 0, x, above + below, above, above};
  size = 12;
  setValid();
}

std::string BoxText(const eExpr& n) {
  const ExprBox& b = n.box;
  return std::to_string(b.left) + "," + std::to_string(b.top) + "," + std::to_string(b.right) + "," +
         std::to_string(b.bottom) + "/" + std::to_string(b.axis) + "/" + std::to_string(b.baseline);
}

std::vector<std::string> DrawnTexts(const std::vector<std::string>& calls) {
  std::vector<std::string> out;
  for (const std::string& c : calls) {
    if (c.rfind("drawDeluxeString ", 0) != 0 && c.rfind("drawAsianString ", 0) != 0) continue;
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at <= c.size()) {
      const std::size_t sp = c.find(' ', at);
      words.push_back(c.substr(at, sp == std::string::npos ? std::string::npos : sp - at));
      if (sp == std::string::npos) break;
      at = sp + 1;
    }
    if (words.size() > 4) out.push_back(words[1].substr(1, words[1].size() - 2) + "@" + words[3] + "," + words[4]);
  }
  return out;
}

ObjectsTest::ObjectsTest() {
  dobj::ResetStyleTable();
  dobj::BuildSizeLadder(12);
}

ObjectsTest::~ObjectsTest() = default;

void ObjectsTest::Type(std::string_view keys) {
  for (char k : keys) {
    ed.code = static_cast<unsigned char>(k);
    ASSERT_NE(ed.current.owner, nullptr);
    ed.selections.clear();
    ed.current.owner->keystroke(ed);
    MergeSelectedWords(ed);
  }
}

}  // namespace calvora::objects_test

#include "objects_fixture.h"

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

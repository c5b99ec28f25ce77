#include <map>
#include <string>

#include <gtest/gtest.h>

#include "display/objects/text_selection.h"
#include "objects_fixture.h"

namespace calvora::objects_test {
namespace {

// outer = "p" then a two-field node T: field f0 = "ab" space "cd", field f1 = "xy".
class TextSelectionTest : public ObjectsTest {
 protected:
  TextSelectionTest() {
    outer = NewSimpString(2);
    outer->setChild(0, Row({"p"})->takeChild(0));
    outer->setChild(1, std::make_unique<TwoFields>(Row({"ab", " ", "cd"}), Row({"xy"})));
    T = outer->child(1);
    f0 = T->child(0), f1 = T->child(1);
    names = {{outer.get(), "outer"}, {T, "T"}, {f0, "f0"}, {f1, "f1"}, {f0->child(0), "ab"},
             {f0->child(1), "sp"}, {f0->child(2), "cd"}, {f1->child(0), "xy"}, {outer->child(0), "p"}};
  }
  eExpr* Node(const std::string& name) {
    for (auto& [node, n] : names)
      if (n == name) return node;
    return nullptr;
  }
  std::string Text(const TextSelRec& r) {
    if (!r.owner) return "none";
    std::string s = names[r.owner] + ":" + std::to_string(r.start);
    if (r.end != r.start) s += "-" + std::to_string(r.end);
    return s;
  }
  std::string Set() {
    std::string s;
    for (const TextSelRec& r : ed.selections) s += (s.empty() ? "" : " ") + Text(r);
    return s;
  }
  std::unique_ptr<eSimpString> outer;
  eExpr *T, *f0, *f1;
  std::map<eExpr*, std::string> names;
};

TEST_F(TextSelectionTest, CaretMovesAcrossWordsRowsAndFields) {
  struct Case {
    const char* owner;
    int start, end;
    char key;  // L, R, or l, r with Shift
    const char* after;
  } cases[] = {
      {"ab", 1, 1, 'R', "ab:2"},
      {"ab", 2, 2, 'R', "f0:2"},     // past the word, over the space
      {"f0", 2, 2, 'R', "cd:1"},     // into the next word after its first letter
      {"cd", 2, 2, 'R', "f1:0"},     // the end of a field: the start of the next
      {"xy", 2, 2, 'R', "outer:2"},  // the end of the last field: after the node
      {"outer", 1, 1, 'R', "f0:0"},  // into the node's first field
      {"outer", 2, 2, 'R', "outer:2"},  // the end of the tree: stays
      {"ab", 1, 1, 'L', "ab:0"},
      {"ab", 0, 0, 'L', "outer:1"},  // the start of the first field: before the node
      {"f1", 0, 0, 'L', "f0:3"},     // the start of a field: the end of the one before
      {"cd", 0, 0, 'L', "f0:1"},     // before the space
      {"outer", 2, 2, 'L', "f1:1"},  // into the last field, before its last letter
      {"ab", 0, 2, 'L', "ab:0"},     // a range collapses to its start or end
      {"ab", 0, 2, 'R', "ab:2"},
      {"ab", 1, 1, 'r', "ab:1-2"},   // Shift extends by one character
      {"cd", 1, 1, 'l', "cd:0-1"},
      {"ab", 1, 2, 'r', "f0:0-2"},   // extending past a word joins at the row
      {"xy", 0, 2, 'r', "outer:1-2"},  // and past a field at the node
  };
  for (const Case& c : cases) {
    ed.selections.clear();
    ed.shift = c.key == 'l' || c.key == 'r';
    AddSelection(ed, Node(c.owner), c.start, c.end);
    if (c.key == 'L' || c.key == 'l') MoveSelectionsLeft(ed);
    else MoveSelectionsRight(ed);
    EXPECT_EQ(Set(), c.after) << c.owner << ":" << c.start << "-" << c.end << " " << c.key;
    EXPECT_FALSE(ed.snapshotTaken);
  }
  EXPECT_TRUE(checks.messages.empty());
}

TEST_F(TextSelectionTest, SelectionOperationsPerClass) {
  using Op = void (eExpr::*)(TextEditState&, const TextSelRec&);
  struct Case {
    const char* name;
    Op op;
    const char* owner;
    int start, end;
    const char* after;
  } cases[] = {
      {"next", &eExpr::nextField, "ab", 1, 1, "f1:0-1"},
      {"next", &eExpr::nextField, "f1", 0, 1, "f0:0-3"},  // after the last field the first
      {"next", &eExpr::nextField, "T", 0, 1, ""},         // a node's own record: dropped
      {"widen", &eExpr::widenSel, "ab", 0, 2, "f0:0-3"},
      {"widen", &eExpr::widenSel, "xy", 0, 2, "outer:1-2"},  // the only word of its field
      {"widen", &eExpr::widenSel, "f0", 0, 3, "outer:1-2"},
      {"widen", &eExpr::widenSel, "f0", 0, 1, "f0:0-3"},
      {"narrow", &eExpr::narrowSel, "outer", 1, 2, "f0:0-3"},
      {"narrow", &eExpr::narrowSel, "f0", 0, 3, "ab:0-2"},
      {"narrow", &eExpr::narrowSel, "f0", 3, 3, "f0:3"},
      {"exit", &eExpr::exitToParent, "ab", 1, 1, "outer:2"},
      {"split", &eExpr::splitSel, "f0", 0, 3, "ab:0-2 cd:0-2"},
      {"split", &eExpr::splitSel, "T", 0, 1, "f0:0-3 f1:0-1"},
      {"split", &eExpr::splitSel, "sp", 0, 1, ""},
  };
  for (const Case& c : cases) {
    ed.selections.clear();
    eExpr* owner = Node(c.owner);
    (owner->*c.op)(ed, {owner, c.start, c.end});
    EXPECT_EQ(Set(), c.after) << c.name << " " << c.owner << ":" << c.start << "-" << c.end;
  }
}

TEST_F(TextSelectionTest, AddingOverASelectedRegionRemovesIt) {
  AddSelection(ed, Node("cd"), 0, 1);
  // An ancestor of the selected owner takes the selected record out and stays out itself.
  const TextSelRec removed = AddSelection(ed, f0, 0, 3);
  EXPECT_EQ(Text(removed), "cd:0-1");
  EXPECT_EQ(Set(), "");
  EXPECT_EQ(Text(ed.removed), "cd:0-1");
  // A descendant likewise, and the same record again (a Shift-click toggles).
  AddSelection(ed, T, 0, 1);
  EXPECT_EQ(Text(AddSelection(ed, Node("xy"), 1, 1)), "T:0-1");
  AddSelection(ed, Node("xy"), 1, 1);
  EXPECT_EQ(Text(AddSelection(ed, Node("xy"), 1, 1)), "xy:1");
  EXPECT_EQ(Set(), "");
}

TEST_F(TextSelectionTest, TheSetGrowsByDoublingAndKeepsItsOrder) {
  EXPECT_EQ(ed.selectionCapacity, 2);
  AddSelection(ed, Node("ab"), 0, 1);
  EXPECT_EQ(ed.selectionCapacity, 2);
  AddSelection(ed, Node("cd"), 0, 1);  // the end record needs its own place
  EXPECT_EQ(ed.selectionCapacity, 4);
  AddSelection(ed, Node("xy"), 0, 1);
  AddSelection(ed, Node("p"), 0, 1);
  EXPECT_EQ(ed.selectionCapacity, 8);
  EXPECT_EQ(Set(), "ab:0-1 cd:0-1 xy:0-1 p:0-1");
  RemoveSelectionRecord(ed, Node("cd"));
  EXPECT_EQ(Set(), "ab:0-1 xy:0-1 p:0-1");
}

TEST_F(TextSelectionTest, SnapshotsAreTakenAndFreedInPairs) {
  AddSelection(ed, Node("ab"), 0, 1);
  SnapshotSelections(ed);
  EXPECT_EQ(Set(), "");
  ASSERT_EQ(ed.snapshot.size(), 1u);
  FreeSelectionSnapshot(ed);
  EXPECT_TRUE(checks.messages.empty());
  FreeSelectionSnapshot(ed);
  EXPECT_TRUE(checks.Saw("eDS"));
}

TEST_F(TextSelectionTest, RecordsFollowAWordThatIsReplaced) {
  // Typing past a word's capacity replaces it by a new word: the caret follows.
  eWord& ab = static_cast<eWord&>(*Node("ab"));
  AddSelection(ed, &ab, 2, 2);
  eWord* now = ab.replaceText(2, 2, std::string(300, 'z'));
  ASSERT_EQ(ed.selections.size(), 1u);
  EXPECT_EQ(ed.selections[0].owner, now);
}

TEST_F(TextSelectionTest, DeletingANodeDropsTheRecordsInsideIt) {
  AddSelection(ed, Node("p"), 0, 1);
  AddSelection(ed, Node("cd"), 1, 1);
  AddSelection(ed, f1, 0, 1);
  ed.current = {Node("xy"), 1, 1};
  outer->setChild(1, nullptr);
  EXPECT_EQ(Set(), "p:0-1");
  EXPECT_EQ(ed.current.owner, nullptr);
}

}  // namespace
}  // namespace calvora::objects_test

namespace calvora::objects_test {
namespace {

TEST_F(TextSelectionTest, EveryCaretPlacedIsRevealedAndAMoveRevealsWhereItWent) {
  static std::vector<TextSelRec> revealed;
  revealed.clear();
  ed.revealSelection = [](TextEditState&, const TextSelRec& r) { revealed.push_back(r); };
  ed.selections = {{Node("ab"), 2, 2}};
  MoveSelectionsRight(ed);  // from the end of "ab" on into its row
  ASSERT_EQ(revealed.size(), 1u);
  EXPECT_EQ(revealed[0], ed.selections[0]);
}

}  // namespace
}  // namespace calvora::objects_test

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/services.h"
#include "core/user_services.h"
#include "display//objects/leaf.h"
#include "display/objects/row.h"
#include "display/objects/style_table.h"
#include "display/objects/text_selection.h"
#include "display/objects/word.h"
#include "editing/editing_services.h"
#include "editing/text/text_edits.h"
#include "editing/text/text_insert.h"
#include "support/core_doubles.h"

namespace calvora {
namespace {

// A node of n fields (a template's slots); the tree's top holds one row.
class Fields : public eExpr {
 public:
  explicit Fields(std::vector<std::unique_ptr<eExpr>> kids) {
    resizeChildren(static_cast<int>(kids.size()));
    for (std::size_t i = 0; i < kids.size(); ++i) setChild(static_cast<int>(i), std::move(kids[i]));
  }

 protected:
  Fields(const Fields& o) : eExpr(o) {}
  std::unique_ptr<eExpr> cloneNode() const override { return std::unique_ptr<eExpr>(new Fields(*this)); }
};

// A field whose insertion changes its first word and then fails.
class Faulty : public eSimpString {
 public:
  Faulty() : eSimpString(1) { setChild(0, NewWord("ok", 0, dobj::UnsetStyle(), 0)); }
  void insert(TextEditState&, const TextSelRec&, std::unique_ptr<eExpr>) override {
    static_cast<eWord*>(child(0))->replaceText(0, 2, "broken");
    RaiseError(1);
  }

 protected:
  Faulty(const Faulty&) = default;
  std::unique_ptr<eExpr> cloneNode() const override { return std::unique_ptr<eExpr>(new Faulty(*this)); }
};

std::unique_ptr<eExpr> Item(std::string_view t) {
  const dobj::StyleRecord unset = dobj::UnsetStyle();
  if (t == " ") return NewPseudo('s', &unset, 0);
  return NewWord(t, 0, unset, 0);
}

std::unique_ptr<eSimpString> Row(std::initializer_list<std::unique_ptr<eExpr>*> items) {
  auto row = NewSimpString(static_cast<int>(items.size()));
  int i = 0;
  for (auto* it : items) row->setChild(i++, std::move(*it));
  return row;
}

std::unique_ptr<eSimpString> Words(std::initializer_list<std::string_view> texts) {
  auto row = NewSimpString(static_cast<int>(texts.size()));
  int i = 0;
  for (std::string_view t : texts) row->setChild(i++, Item(t));
  return row;
}

std::unique_ptr<eExpr> Node(std::unique_ptr<eExpr> a, std::unique_ptr<eExpr> b) {
  std::vector<std::unique_ptr<eExpr>> kids;
  kids.push_back(std::move(a));
  kids.push_back(std::move(b));
  return std::make_unique<Fields>(std::move(kids));
}

// Words as their text, spaces as "_", other nodes as "<field;field>", rows' items by "|".
std::string Dump(const eExpr* n) {
  if (!n) return "-";
  if (n->isWord()) return std::string(static_cast<const eWord*>(n)->text());
  if (n->isSpace()) return "_";
  std::string s;
  const char* sep = n->isString() ? "|" : ";";
  for (int i = 0; i < n->count(); ++i) s += (i ? sep : "") + Dump(n->child(i));
  return n->isString() ? s : "<" + s + ">";
}

class RecordingEditing : public UserServices {
 public:
  void ShowError(int m) override { errors.push_back(m); }
  std::vector<int> errors;
};

class TextEditsTest : public ::testing::Test {
 protected:
  TextEditsTest() {
    dobj::ResetStyleTable();
    DiscardTextSnapshot();
  }
  ~TextEditsTest() override { DiscardTextSnapshot(); }
  // The tree's top holds the row given.
  eString& Hold(std::unique_ptr<eSimpString> row) {
    std::vector<std::unique_ptr<eExpr>> kids;
    kids.push_back(std::move(row));
    top = std::make_unique<Fields>(std::move(kids));
    return Top();
  }
  eString& Top() { return *static_cast<eString*>(top->child(0)); }
  std::string Sel() {
    std::string s;
    for (const TextSelRec& r : ed.selections)
      s += (s.empty() ? "" : " ") + Dump(r.owner) + ":" + std::to_string(r.start) + "-" + std::to_string(r.end);
    return s;
  }

  TextEditState ed;
  std::unique_ptr<eExpr> top;
  TextEditSession session{ed, &top, nullptr, {}};
  test::CheckRecorder checks;
  RecordingEditing editing;
  ScopedServices<UserServices> scoped{editing};
};

std::unique_ptr<eExpr> Fraction() { return Node(Words({"?"}), Words({"?"})); }

TEST_F(TextEditsTest, InsertingATemplateWrapsTheSelectionAndSelectsTheNextPlaceholder) {
  eString& row = Hold(Words({"ab", " ", "cd"}));
  AddSelection(ed, row.child(0), 0, 2);
  InsertAtSel(session, Fraction(), true);
  EXPECT_EQ(Dump(&Top()), "<ab;?>|_|cd");
  EXPECT_EQ(Sel(), "?:0-1");
  EXPECT_EQ(ed.selections[0].owner, Top().child(0)->child(1)->child(0));
  EXPECT_EQ(ed.openEdits, 0);
}

TEST_F(TextEditsTest, InsertingAndPastingPutTheCaretAfterWhatHasNoPlaceholder) {
  struct Case {
    bool paste;
    std::unique_ptr<eExpr> (*make)();
    const char* tree;
    const char* sel;
  } cases[] = {
      {false, [] { return std::unique_ptr<eExpr>(Words({"xy"})); }, "ab|xy|_|cd", "ab|xy|_|cd:2-2"},
      {false, [] { return Item("xy"); }, "ab|xy|_|cd", "ab|xy|_|cd:2-2"},  // a word is wrapped in a row
      {true, [] { return std::unique_ptr<eExpr>(Words({"x", " ", "?"})); }, "ab|x|_|?|_|cd", "ab|x|_|?|_|cd:4-4"},
      {true, Fraction, "ab|<?;?>|_|cd", "ab|<?;?>|_|cd:2-2"},  // a paste never looks for '?'
  };
  for (auto& c : cases) {
    ed.selections.clear();
    eString& row = Hold(Words({"ab", " ", "cd"}));
    AddSelection(ed, &row, 1, 1);
    if (c.paste) PasteAtSel(session, c.make());
    else InsertAtSel(session, c.make(), true);
    EXPECT_EQ(Dump(&Top()), c.tree);
    EXPECT_EQ(Sel(), c.sel);
  }
}

TEST_F(TextEditsTest, UndoRestoresTheTextAndSelectionBeforeTheEdit) {
  eString& row = Hold(Words({"ab", " ", "cd"}));
  AddSelection(ed, row.child(2), 1, 1);
  InsertAtSel(session, Fraction(), false);
  ASSERT_EQ(Dump(&Top()), "ab|_|c|<?;?>|d");
  EXPECT_TRUE(UndoTextEdit(session));
  EXPECT_EQ(Dump(&Top()), "ab|_|cd");
  EXPECT_EQ(Sel(), "cd:1-1");
  EXPECT_EQ(ed.selections[0].owner, Top().child(2));
  EXPECT_FALSE(UndoTextEdit(session));  // one level only
}

TEST_F(TextEditsTest, ARunOfEditsOfOneKindKeepsTheFirstSnapshot) {
  eString& row = Hold(Words({"ab"}));
  AddSelection(ed, &row, 1, 1);
  for (const char* t : {"x", "y"}) {
    TextEditBracket b(session, 1);
    InsertIntoRow(ed, {&Top(), Top().count(), Top().count()}, Item(t), Top());
    b.finish(&Top());
  }
  ASSERT_EQ(Dump(&Top()), "ab|x|y");
  EXPECT_TRUE(UndoTextEdit(session));
  EXPECT_EQ(Dump(&Top()), "ab");
}

TEST_F(TextEditsTest, AnErrorInTheMiddleOfAnEditPutsEverythingBack) {
  std::unique_ptr<eExpr> faulty = std::make_unique<Faulty>();
  std::unique_ptr<eExpr> word = Item("ab");
  Hold(Row({&word, &faulty}));
  eExpr* f = Top().child(1);
  AddSelection(ed, f, 0, 1);
  AddSelection(ed, Top().child(0), 1, 1);
  TextEdits().deferRedraw = false;
  EXPECT_EQ(RunGuarded([&] { InsertAtSel(session, Fraction(), true); }), 1);
  EXPECT_EQ(Dump(&Top()), "ab|ok");
  EXPECT_EQ(Sel(), "ok:0-1 ab:1-1");
  EXPECT_EQ(ed.selections[0].owner, Top().child(1));  // the records point into the tree kept
  EXPECT_EQ(ed.openEdits, 0);
  EXPECT_FALSE(ed.snapshotTaken);
  EXPECT_FALSE(TextEdits().batchEditOpen);
}

TEST_F(TextEditsTest, UnmarkReplacesTheCompoundByItsSelectedPartsInOrder) {
  std::unique_ptr<eExpr> frac = Node(Words({"ab", " ", "cd"}), Words({"x"}));
  std::unique_ptr<eExpr> z = Item("z");
  Hold(Row({&frac, &z}));
  eExpr* inner = Top().child(0)->child(0);
  AddSelection(ed, inner->child(2), 0, 2);  // selected later in the text first
  AddSelection(ed, inner->child(0), 0, 2);
  DoUnmark(session);
  EXPECT_EQ(Dump(&Top()), "ab|cd|z");
  EXPECT_EQ(Sel(), "ab|cd|z:0-2");
  EXPECT_TRUE(editing.errors.empty());
  EXPECT_EQ(ed.openEdits, 0);
}

TEST_F(TextEditsTest, UnmarkDropsRecordsWithoutACompound) {
  std::unique_ptr<eExpr> frac = Node(Words({"ab"}), Words({"x"}));
  Hold(Row({&frac}));
  AddSelection(ed, Top().child(0), 0, 1);  // a node's own record has no compound around it
  DoUnmark(session);
  EXPECT_TRUE(checks.Saw("DoUnmark"));
  EXPECT_EQ(Dump(&Top()), "<ab;x>");
  // A part of the top row: its compound is the top, which has no parent.
  AddSelection(ed, &Top(), 0, 1);
  DoUnmark(session);
  EXPECT_EQ(editing.errors, std::vector<int>{kMsgUnmarkNeedsCompound});
  EXPECT_EQ(Dump(&Top()), "<ab;x>");
}

TEST_F(TextEditsTest, TheColourOfASelection) {
  eString& row = Hold(Words({"ab", " ", "cd"}));
  row.child(0)->colour = 3;
  row.child(2)->colour = 4;
  struct Case {
    TextSelRec sel;
    int colour;
  } cases[] = {
      {{&row, 0, 0}, 3},           // a caret at the start of a row: its first item's
      {{&row, 3, 3}, 4},           // else the item before the caret
      {{row.child(2), 0, 0}, 0},   // the start of a word: the colour at its place (the space)
      {{row.child(2), 1, 1}, 4},
      {{&row, 2, 3}, 4},           // a range: its first object
      {{row.child(0), 0, 1}, 3},
  };
  for (const Case& c : cases) EXPECT_EQ(GetSelColor(ed, c.sel), c.colour) << c.sel.start;
  ed.typingColour = 6;  // a colour preset for typing answers first
  EXPECT_EQ(GetSelColor(ed, {&row, 0, 0}), 6);
  ed.typingColour = -1;

  SetSelColor(session, {row.child(2), 1, 2}, 7);
  EXPECT_EQ(Dump(&Top()), "ab|_|c|d");
  EXPECT_EQ(Top().child(3)->colour, 7);
  EXPECT_EQ(Top().child(2)->colour, 4);
  EXPECT_EQ(Sel(), "ab|_|c|d:3-4");
}

TEST_F(TextEditsTest, TheTypingStyleLabel) {
  struct Case {
    const char* face;
    const char* shown;
  } cases[] = {
      {"*", ""},
      {"?", ""},
      {"ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNO"},   // 15: whole
      {"ABCDEFGHIJKLMNOP", "ABCDEF..KLMNOP"},   // 16: the tail from 10
      {"ABCDEFGHIJKLMNOPQRST", "ABCDEF..OPQRST"},  // 20: the last 6
      {"ABCDEFGHIJKLMNOPQRSTU", "ABCDEF..QRSTU"},  // 21: the tail from 16
  };
  for (const Case& c : cases) EXPECT_EQ(ShortFontName(c.face), c.shown) << c.face;

  dobj::StyleRecord s = dobj::UnsetStyle();
  EXPECT_EQ(StyleMarks(s), "");
  s.bold = 1;
  s.underline = 1;
  s.setKindByte(0x13);  // italic kind 3, squeeze 1
  EXPECT_EQ(StyleMarks(s), "b!uv");
  s.setKindByte(0x01);
  EXPECT_EQ(StyleMarks(s), "bIu");
}

}  // namespace
}  // namespace calvora

// Reading notebook text: the header, the framing of records and typed text, the record
// readers, and what bad data gives.
#include "notebook/file/notebook_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "algebra/commands/steps/conclusions.h"
#include "core/nodes/constructors.h"
#include "core/knowledge/decl.h"
#include "core/nodes/placement.h"
#include "core/io/stream_memory.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "display/display_context.h"
#include "display/layout/obj_layout.h"
#include "editing/encode_rewrites.h"
#include "editing/selection.h"
#include "notebook/current_notebook.h"
#include "notebook/file/editing_key_sink.h"
#include "notebook/file/field_reader.h"
#include "notebook/file/notebook_file.h"
#include "notebook/file/notebook_lock.h"
#include "notebook/file/notebook_writer.h"
#include "file_fixture.h"
#include "support/test_ports.h"

namespace calvora {
namespace {

using test::RaisedBy;

class NotebookReaderTest : public test::FileTest {
 protected:
  static ObjHandle Item(const Notebook& nb, int i) { return GetChild(nb.root, FirstProp(nb.root) + i); }
  static int Items(const Notebook& nb) { return ChildCount(nb.root) - FirstProp(nb.root); }
  static std::string Types(const Notebook& nb) {
    std::string t;
    for (int i = 0; i < Items(nb); ++i) t += TypeOf(Item(nb, i));
    return t;
  }
};

TEST_F(NotebookReaderTest, RecordsMakeItemsAndTheRestIsTyped) {
  auto nb = Read(WithHeader("~A(x+1)~p0\n0 ~B?~p0\n0 ~Hs(a):(b)~p0\n0 "));
  ASSERT_TRUE(nb);
  EXPECT_EQ(Types(*nb), "ABH");
  EXPECT_EQ(keys_.typed, "(x+1)?(a):(b)");
  EXPECT_EQ(keys_.begins, 1);
  EXPECT_EQ(keys_.ends, 1);
}

TEST_F(NotebookReaderTest, HeaderForms) {
  EXPECT_EQ(Types(*Read("x" + WithHeader("~A(a)~p0\n0 "))), "A");
  EXPECT_EQ(ReadError(""), kMsgEmptyNotebookFile);
  // The old header: byte 255 and 'v', then everything up to the next 255 byte.
  auto old = Read("\xffv150 junk\xff\x77 143 5 289 549 0 0 0 0 ~A(a)~p0\n0 ~e\n");
  ASSERT_TRUE(old);
  EXPECT_EQ(Types(*old), "A");
  EXPECT_EQ(ReadError("\xffq150"), kMsgNotebookDataError);
  // The window line's numbers come back, ranges below 1 as 1.
  Read("~v360 200\n~w10 20 300 400 5 0 7 9 ~e\n");
  EXPECT_EQ(report_.placement.top, 10);
  EXPECT_EQ(report_.placement.width, 400);
  EXPECT_EQ(report_.placement.vRange, 1);
  EXPECT_EQ(report_.placement.hRange, 9);
}

TEST_F(NotebookReaderTest, ContinuationsAndBlankRecords) {
  auto nb = Read(WithHeader("~A(a~\n   +b)~ ~p0\n0 "));
  ASSERT_TRUE(nb);
  EXPECT_EQ(keys_.typed, "(a+b)");
  EXPECT_EQ(ReadError(WithHeader("~A(a~\nb)")), kMsgNotebookDataError);
}

TEST_F(NotebookReaderTest, UnknownLettersAndUnfitRecordsAreDataErrors) {
  for (const char* body : {"~@", "~C", "~a", "~x", "~{", "~\x01", "~d", "~s", "~t~p0\n0 ~k0 ?\n"}) {
    SCOPED_TRACE(body);
    EXPECT_EQ(ReadError(WithHeader(body)), kMsgNotebookDataError);
  }
}

TEST_F(NotebookReaderTest, NumberFieldsDefaultClampAndRefuse) {
  // "?" is the low end; out of range is refused, or clamped under force open.
  const std::string low = WithHeader("~A(a)~p? ?");
  auto nb = Read(low);
  EXPECT_EQ(ObjPtr(Item(*nb, 0))->level, 0);
  EXPECT_EQ(ReadError(WithHeader("~A(a)~p99999\n0 ")), kMsgNotebookDataError);
  EXPECT_EQ(ReadError(WithHeader("~A(a)~p1x\n0 ")), kMsgNotebookDataError);
  auto forced = Read(WithHeader("~A(a)~p99999\n0 "), true);
  ASSERT_TRUE(forced);
  EXPECT_EQ(FlagsOf(Item(*forced, 0)) & (kFlagCollapsed | kFlagLocked),
            kFlagCollapsed | kFlagLocked);
  // A word of more than the field's room: refused, or cut under force open.
  const std::string longWord(40, '1');
  EXPECT_EQ(ReadError(WithHeader("~A(a)~p" + longWord + "\n0 ")), kMsgNotebookDataError);
  EXPECT_TRUE(Read(WithHeader("~A(a)~p" + longWord + "\n0 "), true));
}

TEST_F(NotebookReaderTest, ItemFlagsKeepTheOutlineSound) {
  auto nb = Read(WithHeader("~A(a)~p1\n3 ~A(b)~p1\n3 ~A(c)~p3\n255 "));
  ASSERT_EQ(Items(*nb), 3);
  // The first item cannot be indented; the next no deeper than one below it.
  EXPECT_EQ(ObjPtr(Item(*nb, 0))->level, 0);
  EXPECT_EQ(FlagsOf(Item(*nb, 0)) & kFlagCollapsed, 0);
  EXPECT_EQ(ObjPtr(Item(*nb, 1))->level, 1);
  EXPECT_EQ(FlagsOf(Item(*nb, 1)) & kFlagCollapsed, 0);
  EXPECT_EQ(ObjPtr(Item(*nb, 2))->level, 255);
  EXPECT_EQ(FlagsOf(Item(*nb, 2)) & (kFlagCollapsed | kFlagLocked), kFlagCollapsed | kFlagLocked);
}

TEST_F(NotebookReaderTest, RuleDeclarationAndIndependenceKinds) {
  auto nb = Read(WithHeader("~Hq(a):(b)~p0\n0 ~He(a):(b)~p0\n0 ~V?vnormal (x)~p0\n0 "
                            "~V?c0 (k)~p0\n0 ~Ia(y)~p0\n0 ~I-(z)~p0\n0 "));
  ASSERT_EQ(Types(*nb), "HHVVII");
  EXPECT_EQ(RuleKindButton(Item(*nb, 0))->value, 4);
  EXPECT_EQ(RuleKindButton(Item(*nb, 1))->value, 2);
  EXPECT_EQ(DeclBuiltinCode(Item(*nb, 2)), 0);
  EXPECT_EQ(DeclClassOf(Item(*nb, 2)), kClassVariable);
  EXPECT_EQ(DeclClassOf(Item(*nb, 3)), kClassConstant);
  EXPECT_EQ(IndependenceKindButton(Item(*nb, 4))->value, 2);
  EXPECT_EQ(IndependenceKindButton(Item(*nb, 5))->value, 1);
  // A built-in code this build does not know is a note, and the name stays the user's.
  auto unknown = Read(WithHeader("~V?v9999 (x)~p0\n0 "));
  EXPECT_EQ(DeclBuiltinCode(Item(*unknown, 0)), 0);
  EXPECT_EQ(report_.notes, std::vector<int>{kMsgUnknownBuiltin});
}

TEST_F(NotebookReaderTest, CaseTheoriesHoldTheItemsUpToTheirEnd) {
  auto nb = Read(WithHeader("~A(a)~p0\n0 ~T~A(b)~p0\n0 ~A(c)~p0\n0 ~t~p0\n0 ~A(d)~p0\n0 "));
  ASSERT_EQ(Types(*nb), "ATA");
  ObjHandle theory = Item(*nb, 1);
  EXPECT_EQ(ChildCount(theory) - FirstProp(theory), 2);
  // An empty case theory, once closed, takes nothing more.
  auto empty = Read(WithHeader("~T~t~p0\n0 ~A(a)~p0\n0 "));
  ASSERT_EQ(Types(*empty), "TA");
  EXPECT_EQ(ChildCount(Item(*empty, 0)), FirstProp(Item(*empty, 0)));
  std::string deep;
  for (int i = 0; i <= kMaxRecordNesting; ++i) deep += "~T";
  EXPECT_EQ(ReadError(WithHeader(deep)), kMsgNotebookDataError);
}

TEST_F(NotebookReaderTest, ForeignBlocksAreSkippedByTheirLength) {
  auto nb = Read(WithHeader("~P11 abcdefghijk~A(a)~p0\n0 "));
  ASSERT_TRUE(nb);
  EXPECT_EQ(Types(*nb), "A");
  EXPECT_EQ(ReadError(WithHeader("~P9 abcdefgh")), kMsgNotebookDataError);
  EXPECT_EQ(ReadError(WithHeader("~P100 short")), kMsgNotebookDataError);
}

TEST_F(NotebookReaderTest, StepsAndSourcesMakeAConclusion) {
  auto nb = Read(WithHeader("~A(a)~p0\n0 ~A(b)~p0\n0 ~c1\n1 -1 0 -1 "));
  ASSERT_EQ(Types(*nb), "AC");
  const std::vector<ObjHandle> sources = GetContings(Item(*nb, 1));
  ASSERT_EQ(sources.size(), 1u);
  EXPECT_EQ(sources[0], Item(*nb, 0));
  // A source path past the end is a note; the conclusion keeps what was read before it.
  auto broken = Read(WithHeader("~A(a)~p0\n0 ~A(b)~p0\n0 ~c2\n1 -1 9 -1 0 -1 "));
  EXPECT_EQ(Types(*broken), "AC");
  EXPECT_TRUE(GetContings(Item(*broken, 1)).empty());
  EXPECT_EQ(report_.notes, std::vector<int>{kMsgSourcesBroken});
  // The conclusion's own path must name a statement.
  EXPECT_EQ(ReadError(WithHeader("~B?~p0\n0 ~c0\n0 -1 ")), kMsgNotebookDataError);
}

TEST_F(NotebookReaderTest, AReferencePathCountsFromTheContextsInsertionIndex) {
  Notebook nb;
  SetCurrentNotebook(&nb);
  for (int i = 0; i < 9; ++i) AppendProp(NewProp(MakeInteger(i)), nb.root);
  const std::string path = "2 -1 ";
  oIMemoryStream in(path.data(), path.size());
  ReaderState saved = Reader();
  Reader() = ReaderState{};
  Reader().in = &in;
  Reader().contexts.push_back(InsertionContext{nb.root, 5, 0, 0});
  ObjHandle found;
  EXPECT_EQ(RaisedBy([&] { found = ReadItemRef(); }), 0);
  Reader() = saved;
  EXPECT_EQ(found, GetChild(nb.root, 7));
  ClearCurrentNotebook();
}

TEST_F(NotebookReaderTest, ARecordAppliesOnceForEverySelectedPlace) {
  Notebook nb;
  SetCurrentNotebook(&nb);
  for (int i = 0; i < 3; ++i) AppendProp(NewProp(MakeInteger(i)), nb.root);
  ClearSelection();
  for (int i = 0; i < 3; ++i) Select(GetChild(nb.root, FirstProp(nb.root) + i), -1);
  const std::string body = "~A";
  oIMemoryStream in(body.data(), body.size());
  ReadReport report;
  EXPECT_EQ(RaisedBy([&] { ReadNotebookRecords(in, keys_, ReadOptions{}, report); }), 0);
  EXPECT_EQ(Types(nb), "AAAAAA");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(IntValue(GetChild(Item(nb, 2 * i), 0)), i);
  ClearCurrentNotebook();
}

TEST_F(NotebookReaderTest, OldFilesUseTheOlderPrecedenceOnlyWhileReading) {
  std::vector<int> seen;
  keys_.onKey = [&](std::int32_t) { seen.push_back(OpPrecedence(kObjCross)); };
  Read("~v150\n~w1 1 1 1 0 0 0 0 ~A(a)~p0\n0 ~e\n");
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen[0], 72);
  EXPECT_EQ(OpPrecedence(kObjCross), 54);
  seen.clear();
  Read(WithHeader("~A(a)~p0\n0 "));
  EXPECT_EQ(seen[0], 54);
  // And after a failed read too.
  keys_.onKey = nullptr;
  EXPECT_EQ(ReadError("~v150\n~w1 1 1 1 0 0 0 0 ~A~q"), kMsgNotebookDataError);
  EXPECT_EQ(OpPrecedence(kObjCross), 54);
}

TEST_F(NotebookReaderTest, DeeplyNestedTypedTextIsRefused) {
  EXPECT_EQ(ReadError(WithHeader("~A" + std::string(kMaxTypedDepth + 1, '('))),
            kMsgNotebookDataError);
  EXPECT_TRUE(Read(WithHeader("~A" + std::string(50, '(') + std::string(50, ')') + "~p0\n0 ")));
}

TEST_F(NotebookReaderTest, VersionNotes) {
  Read("~v4000 999\n~w1 1 1 1 0 0 0 0 ~e\n");
  EXPECT_EQ(report_.notes, std::vector<int>{kMsgNewerVersion});
  Read("~v99\n~w1 1 1 1 0 0 0 0 ~e\n");
  EXPECT_EQ(report_.notes, std::vector<int>{kMsgOlderVersion});
}

TEST_F(NotebookReaderTest, AuthorStampIsDecoded) {
  char address[8] = {}, name[8] = {};
  // Each address character is shifted by its place, modulo 4; upper case folds to lower.
  DecodeStampAddress("D\x62\x67\x65", address, sizeof address);
  EXPECT_STREQ(address, "aacd");
  EXPECT_EQ(RaisedBy([&] { DecodeStampName("zz", name, sizeof name); }), kMsgNotebookDataError);
}

}  // namespace
}  // namespace calvora

namespace calvora {
namespace {

// A cut file, garbage inside a record and random bytes: 636, and no notebook left behind.
TEST_F(NotebookReaderTest, BadFilesGiveTheDataErrorAndLeaveNothingHalfMade) {
  Notebook nb;
  const std::string good = NotebookFileText(nb);
  std::string random(300, '\0');
  unsigned state = 12345;
  for (char& c : random) c = static_cast<char>((state = state * 1103515245u + 12345u) >> 16);
  const std::string cases[] = {
      good.substr(0, good.size() / 2),                               // cut inside the settings
      "~v360 200\n~w143 5 289 549 0 0 0 0 ~A(a)~p0\n0 ~A(b)~p1",  // cut inside a record
      WithHeader("~A(a)~p0\n0 ~V?v\x01\x02\x03 (x)~p0\n0 ~pzz\n0 "),  // garbage in a record
      random};
  for (const std::string& text : cases) {
    const Notebook* before = Cur().notebookList;
    EXPECT_EQ(ReadError(text), kMsgNotebookDataError) << text;
    EXPECT_EQ(Cur().notebookList, before);
    EXPECT_EQ(Cur().curNotebook, nullptr);
  }
}

// The key replay typing key by key and laying out the item it types into after each key, as
// the caret keys do.
class LayingOutSink : public EditingKeySink {
 public:
  bool TypeText(std::string_view) override { return false; }
  void TypeKey(std::int32_t code) override {
    EditingKeySink::TypeKey(code);
    SelList* list = CurrentSelList();
    if (list == nullptr || SelCount(*list) == 0) return;
    testing::FixedMetricsPort port;
    DisplayContext ctx(port, DisplaySettings{});
    LayOut(ctx, FindProp(list->slots[0].obj));
  }
  bool laidOut = false;

 private:
  // Every node of the tree, its operands first.
  void LayOut(DisplayContext& ctx, ObjHandle node) {
    if (!IsNode(node)) return;
    for (int i = FirstChildIndex(node); i < ChildCount(node); ++i) LayOut(ctx, GetChild(node, i));
    SizeObj(ctx, node);
    laidOut = laidOut || (FlagsOf(node) & kFlagSizeCached) != 0;
  }
};

int LaidOutNodes(ObjHandle node) {
  if (!IsNode(node)) return 0;
  int n = (FlagsOf(node) & kFlagSizeCached) != 0 ? 1 : 0;
  for (int i = FirstChildIndex(node); i < ChildCount(node); ++i) n += LaidOutNodes(GetChild(node, i));
  return n;
}

// A read that laid something out while it replayed drops those layouts with the settings it
// read (the read skips that walk only when nothing was laid out).
TEST_F(NotebookReaderTest, LayoutsMadeWhileReadingAreDropped) {
  InstallEncodeRewrites();
  LayingOutSink sink;
  const std::string text = WithHeader("~A(x+1)~p0\n0 ~A(y*(z-2))~p0\n0 ");
  std::unique_ptr<Notebook> nb = ReadNotebookText(text, sink, ReadOptions{}, report_);
  UninstallEncodeRewrites();
  ASSERT_TRUE(nb);
  EXPECT_TRUE(sink.laidOut);
  EXPECT_EQ(Types(*nb), "AA");
  EXPECT_EQ(LaidOutNodes(nb->root), 0);
}

}  // namespace
}  // namespace calvora

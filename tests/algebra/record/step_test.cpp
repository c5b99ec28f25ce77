#include <gtest/gtest.h>

#include <string>

#include "algebra/commands/steps/step_file.h"
#include "algebra/record/conclusion.h"
#include "algebra/record/step.h"
#include "core/nodes/constructors.h"
#include "core/errors.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_storage.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

// The compact integer text of the notebook streams, for streams over a string.
std::string IntText(std::int32_t value) {
  auto raw = static_cast<std::uint32_t>(value);
  std::uint32_t magnitude = value < 0 ? 0u - raw : raw;
  if (magnitude < 32) return std::string(1, static_cast<char>((value & 63) + 32));
  int groups = magnitude < (1u << 11) ? 2 : magnitude < (1u << 17) ? 3 : magnitude < (1u << 23) ? 4
             : magnitude < (1u << 29) ? 5 : 6;
  std::string out(1, static_cast<char>('a' + groups - 1));
  for (int k = groups - 1; k >= 0; --k) out += static_cast<char>(((value >> (6 * k)) & 63) + 32);
  return out;
}

class TextSink : public StepSink {
 public:
  void PutInt(std::int32_t v) override { text += IntText(v); }
  void PutChar(int c) override { text += static_cast<char>(c); }
  std::string text;
};

class TextSource : public StepSource {
 public:
  explicit TextSource(std::string text) : text_(std::move(text)) {}
  int GetChar() override {
    return pos_ < text_.size() ? static_cast<unsigned char>(text_[pos_++]) : -1;
  }
  void UnGetChar(int) override {
    if (pos_ > 0) --pos_;
  }
  std::int32_t GetInt() override {
    int c = GetChar();
    if (c == '}' || c == 0) {
      UnGetChar(c);
      return 0;
    }
    if (c >= ' ' && c <= '`') return (c & 63) - 32;
    if (c < 'b' || c > 'f') RaiseError(kMsgNotebookDataError);
    int groups = c - 'a' + 1;
    auto next = [&] {
      int d = GetChar();
      if (d < 0) RaiseError(kMsgNotebookDataError);
      return d;
    };
    auto value = static_cast<std::uint32_t>((next() & 63) - 32);
    for (int k = 1; k < groups; ++k) value = value * 64u + static_cast<std::uint32_t>((next() - 32) & 63);
    return static_cast<std::int32_t>(value);
  }
  void SkipTo(int c) override {
    for (;;) {
      int got = GetChar();
      if (got < 0) RaiseError(kMsgNotebookDataError);
      if (got == c) return;
    }
  }

 private:
  std::string text_;
  std::size_t pos_ = 0;
};

Step MakeStep(std::int32_t kind, std::vector<std::int32_t> path) {
  Step s;
  s.kind = kind;
  s.path = std::move(path);
  return s;
}

TEST(Steps, StoredOnTheConclusionAndCopiedWithIt) {
  std::size_t cells = LiveCellCount();
  ObjHandle c = NewConclusion(test::BuildTree("=(x, 3)"));
  Step s = MakeStep(kStepSimplify, {0, 1});
  SetStepAnswer(&s, 0, 1);
  SetStepAnswer(&s, 2, 2);
  AppendStep(c, s);
  AppendStep(c, MakeStep(kStepArrow, {}));
  ObjHandle copy = DupObj(c);
  DisposeObj(c);
  std::vector<Step> steps = GetSteps(copy);
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0], s);
  EXPECT_EQ(StepAnswer(steps[0], 0), 1);
  EXPECT_EQ(StepAnswer(steps[0], 1), 0);
  EXPECT_EQ(StepAnswer(steps[0], 2), 2);
  EXPECT_EQ(StepMark(steps[1]), 1);
  EXPECT_EQ(StepMark(MakeStep(kStepMarked, {})), 2);
  EXPECT_EQ(StepMark(MakeStep(kStepInternalMarked, {})), 2);
  EXPECT_EQ(StepMark(steps[0]), 0);
  DisposeObj(copy);
  EXPECT_EQ(LiveCellCount(), cells);
}

TEST(Steps, GivenBecomesConclusionInPlace) {
  ObjHandle given = NewProp(test::BuildTree("x"));
  StatementWords(given)->flags = kStatementExecutable;
  ASSERT_TRUE(GivenToConclusion(given));
  EXPECT_EQ(TypeOf(given), kObjConclusion);
  EXPECT_EQ(test::TreeText(GetChild(given, 0)), "x");
  EXPECT_EQ(StatementWords(given)->flags, kStatementExecutable);
  EXPECT_TRUE(GetSteps(given).empty());
  AppendStep(given, MakeStep(kStepCollect, {0}));
  ASSERT_TRUE(GivenToConclusion(given));  // a conclusion's steps are cleared
  EXPECT_TRUE(GetSteps(given).empty());
  DisposeObj(given);
}

TEST(Steps, TextOfNamesStopsAtFortyNineCharacters) {
  EXPECT_EQ(JoinStepNames({"Simplify", "Collect"}), "Simplify Collect");
  std::vector<std::string> many(10, "Simplify");  // 8 letters each
  std::string text = JoinStepNames(many);
  EXPECT_EQ(text, "Simplify Simplify Simplify Simplify Simplify ...");
  EXPECT_EQ(JoinStepNames({}), "");
}

TEST(StepFile, WrittenAndReadBackAreEqual) {
  ObjHandle c = NewConclusion(MakeZero());
  Step a = MakeStep(kStepTransform, {0, 1, 2, 3, 4});
  a.autoCasing = 0;
  a.casingBits = 0x1234;
  a.flags = 7;
  Step b = MakeStep(kStepSimplify, {});
  b.autoSimplify = 0;
  Step big = MakeStep(kStepFromGiven, {70000, -5});
  SetSteps(c, {a, b, big});
  StatementWords(c)->flags = kStatementStale;
  TextSink sink;
  WriteStepsTo(sink, c);
  // kind, n, simplify, casing, casing bits, path, flags, then '}' and a line feed.
  std::string first = IntText(3) + IntText(5) + IntText(1) + IntText(0) + IntText(0x1234) +
                      "\x20!\"#$" + IntText(7) + "}\n";
  EXPECT_EQ(sink.text.substr(0, first.size()), first);
  EXPECT_EQ(sink.text.substr(sink.text.size() - 3), IntText(-2) + IntText(1) + IntText(-1));
  ObjHandle given = NewProp(MakeZero());
  TextSource source(sink.text);
  EXPECT_EQ(ReadStepsFrom(given, source, 300), 0);
  EXPECT_EQ(TypeOf(given), kObjConclusion);
  EXPECT_EQ(GetSteps(given), GetSteps(c));
  EXPECT_EQ(StatementWords(given)->flags & kStatementStale, kStatementStale);
  EXPECT_EQ(StatementWords(given)->error, 0);
  DisposeObj(c);
  DisposeObj(given);
}

TEST(StepFile, OldVersionsReadAsTheirVersionSays) {
  // Version 160: kind, n, simplify, the path, no casing fields, no step flags.
  std::string v160 = IntText(1) + IntText(2) + IntText(1) + IntText(0) + IntText(1) + "}\n" +
                     IntText(-2) + IntText(2) + IntText(-1);
  ObjHandle c = NewProp(MakeZero());
  TextSource s160(v160);
  ASSERT_EQ(ReadStepsFrom(c, s160, 160), 0);
  std::vector<Step> steps = GetSteps(c);
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].path, (std::vector<std::int32_t>{0, 1}));
  EXPECT_EQ(steps[0].autoCasing, 0);
  EXPECT_EQ(steps[0].casingBits, kDefaultCasingBits);
  EXPECT_EQ(steps[0].flags, 0);
  EXPECT_EQ(StatementWords(c)->error, kMsgResultNotStored);  // bit 1: an error was stored
  // Version 161: casing fields, no step flags; a path of five words in three pairs.
  std::string v161 = IntText(6) + IntText(5) + IntText(1) + IntText(1) + IntText(9) +
                     IntText(0 << 16 | 1) + IntText(2 << 16 | 3) + IntText(4 << 16) +
                     "}\n" + IntText(-2) + IntText(0) + IntText(-1);
  TextSource s161(v161);
  ASSERT_EQ(ReadStepsFrom(c, s161, 161), 0);
  steps = GetSteps(c);
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].kind, kStepCollect);
  EXPECT_EQ(steps[0].casingBits, 9);
  EXPECT_EQ(steps[0].path, (std::vector<std::int32_t>{0, 1, 2, 3, 4}));
  // A step with trailing fields of a newer writer: the reader skips to the line feed.
  std::string extra = IntText(4) + IntText(0) + IntText(1) + IntText(1) + IntText(0) +
                      IntText(0) + IntText(30) + "}\n" + IntText(-2) + IntText(0) + IntText(-1);
  TextSource sExtra(extra);
  ASSERT_EQ(ReadStepsFrom(c, sExtra, 300), 0);
  EXPECT_EQ(GetSteps(c).size(), 1u);
  DisposeObj(c);
}

TEST(StepFile, EndOfStreamAndWrongItems) {
  ObjHandle c = NewConclusion(MakeZero());
  TextSource empty("");
  EXPECT_EQ(ReadStepsFrom(c, empty, 300), -1);
  TextSource cut(IntText(1) + IntText(3));
  EXPECT_EQ(RunGuarded([&] { ReadStepsFrom(c, cut, 300); }), kMsgNotebookDataError);
  ObjHandle rule = NewTransformRule(MakeZero(), MakeOne());
  TextSource any(IntText(-2) + IntText(0) + IntText(-1));
  EXPECT_EQ(RunGuarded([&] { ReadStepsFrom(rule, any, 300); }), kMsgNotebookDataError);
  DisposeObj(rule);
  DisposeObj(c);
}

}  // namespace
}  // namespace calvora

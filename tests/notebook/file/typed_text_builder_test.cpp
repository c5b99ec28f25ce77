// The direct builder of a statement's typed text against the key replay it stands in for:
// the same texts read both ways give the same trees node by node (types, flags, sizes,
// texts, bindings) and leave the same selection, for a table of texts, for random texts
// over the builder's alphabet and for every fixture notebook.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/io/stream_memory.h"
#include "core/knowledge/binding.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/placement.h"
#include "core/nodes/tree_height.h"
#include "editing/encode_rewrites.h"
#include "editing/selection.h"
#include "notebook/current_notebook.h"
#include "notebook/file/editing_key_sink.h"
#include "support/tree_builder.h"
#include "file_fixture.h"

namespace calvora {
namespace {

namespace fs = std::filesystem;

// The key replay alone: every run of typed text goes key by key.
class KeysOnlySink : public EditingKeySink {
 public:
  bool TypeText(std::string_view) override { return false; }
};

// The sink Open uses, counting the runs it built directly.
class CountingSink : public EditingKeySink {
 public:
  bool TypeText(std::string_view text) override {
    const bool made = EditingKeySink::TypeText(text);
    built += made ? 1 : 0;
    return made;
  }
  int built = 0;
};

// The index path of a node from its root.
std::string PathOf(ObjHandle n) {
  std::string path;
  for (; ParentOf(n); n = ParentOf(n)) path = "/" + std::to_string(IndexInParent(n)) + path;
  return path;
}

// The first difference between two trees ("" when none): header, payload and operands; a
// reference compares by where its declaration stands.
std::string TreeDifference(ObjHandle a, ObjHandle b) {
  if (!a || !b) return a || b ? PathOf(a ? a : b) + ": one side missing" : "";
  const Obj* x = ObjPtr(a);
  const Obj* y = ObjPtr(b);
  char what[160];
  std::snprintf(what, sizeof what, "%s: '%c' l%d f%d,%d c%d p%u / '%c' l%d f%d,%d c%d p%u",
                PathOf(a).c_str(), x->type, x->level, x->flags, x->flags2, x->count,
                x->payloadBytes, y->type, y->level, y->flags, y->flags2, y->count,
                y->payloadBytes);
  if (x->type != y->type || x->level != y->level || x->flags != y->flags ||
      x->flags2 != y->flags2 || x->count != y->count || x->payloadBytes != y->payloadBytes ||
      std::memcmp(&x->box, &y->box, sizeof(Zone)) != 0)
    return what;
  if (x->type == kObjVarRef) {
    if (PathOf(RefDecl(a)) != PathOf(RefDecl(b))) return std::string(what) + " bound elsewhere";
  } else if (std::strchr("'n?ir`", x->type) != nullptr ||
             (TailBytesOf(x) > 0 && !IsProp(a))) {
    const std::size_t from = static_cast<std::size_t>(x->count) * kSlotBytes;
    if (std::memcmp(PayloadOf(ObjPtr(a)) + from, PayloadOf(ObjPtr(b)) + from,
                    x->payloadBytes - from) != 0)
      return std::string(what) + " payload";
  }
  for (int i = 0; i < x->count; ++i) {
    ObjHandle ca = GetChild(a, i), cb = GetChild(b, i);
    if (IsNode(ca) != IsNode(cb)) return std::string(what) + " operand kind";
    if (!IsNode(ca)) continue;  // data slots and raw blocks
    const std::string d = TreeDifference(ca, cb);
    if (!d.empty()) return d;
  }
  return "";
}

// What a replay of a body leaves: the tree (before the knowledge build) and the selection.
struct Replayed {
  std::unique_ptr<Notebook> nb;
  std::string selection;
  int error = 0;
};

std::string SelectionText() {
  std::string s;
  SelList* list = CurrentSelList();
  for (int i = 0; list != nullptr && i < SelCount(*list); ++i)
    s += PathOf(list->slots[i].obj) + "@" + std::to_string(list->slots[i].range) + " ";
  return s;
}

Replayed Replay(const std::string& body, KeySink& sink) {
  Replayed r;
  r.nb = std::make_unique<Notebook>();
  SetCurrentNotebook(r.nb.get());
  ClearSelection();
  Select(r.nb->root, -1);
  ReadReport report;
  oIMemoryStream in(body.data(), body.size());
  r.error = RunGuarded([&] { ReadNotebookRecords(in, sink, ReadOptions{}, report); });
  r.selection = SelectionText();
  ClearSelection();
  ClearCurrentNotebook();
  return r;
}

class TypedTextBuilderTest : public test::FileTest {
 protected:
  void SetUp() override { InstallEncodeRewrites(); }
  void TearDown() override { UninstallEncodeRewrites(); }

  // Replays the body both ways and compares; returns the runs the builder made.
  int ExpectSameReplay(const std::string& body) {
    KeysOnlySink keysOnly;
    CountingSink counting;
    Replayed byKeys = Replay(body, keysOnly);
    Replayed built = Replay(body, counting);
    EXPECT_EQ(built.error, byKeys.error);
    EXPECT_EQ(TreeDifference(built.nb->root, byKeys.nb->root), "");
    EXPECT_EQ(built.selection, byKeys.selection);
    return counting.built;
  }
  // Opens the text both ways (the knowledge built, the encode pass run) and compares.
  int ExpectSameOpen(const std::string& text) {
    KeysOnlySink keysOnly;
    CountingSink counting;
    std::unique_ptr<Notebook> byKeys, built;
    ReadReport r1, r2;
    const int e1 = RunGuarded([&] { byKeys = ReadNotebookText(text, keysOnly, ReadOptions{}, r1); });
    const int e2 = RunGuarded([&] { built = ReadNotebookText(text, counting, ReadOptions{}, r2); });
    EXPECT_EQ(e2, e1);
    EXPECT_EQ(r2.notes, r1.notes);
    if (byKeys && built) {
      EXPECT_EQ(TreeDifference(built->root, byKeys->root), "");
      EXPECT_EQ(NotebookFileText(*built), NotebookFileText(*byKeys));
    } else {
      EXPECT_EQ(!built, !byKeys);
    }
    return counting.built;
  }
};

// f declared a function before the statement, so that "f(" applies it.
const char kDeclareF[] = "~V?f0 f~p0\n0 ";

struct BuilderCase {
  const char* typed;
  bool built;  // false: the text is left to the key replay
};

TEST_F(TypedTextBuilderTest, ATableOfTextsBuildsWhatTheirKeysBuild) {
  const BuilderCase cases[] = {
      // operators and precedence
      {"(a+b)", true}, {"(a-b)", true}, {"(a-b-c+d)", true}, {"(a*b*c)", true},
      {"(a/b/c)", true}, {"(a^b^c)", true}, {"(a_1)", true}, {"(a_b^2)", true},
      {"(a=b)", true}, {"(a<b)", true}, {"(a>b)", true}, {"(a<=b)", true}, {"(a>=b)", true},
      {"(a<>b)", true}, {"(a=b=c)", true}, {"(a+b*c^d/e-f)", true}, {"(a*b+c*d)", true},
      {"(a/(b+c))", true}, {"((a+b)*(c-d))", true}, {"((a))", true}, {"(a!)", true},
      {"(a!^2)", true}, {"(a+b!)", true}, {"((a+b)!)", true}, {"(a+b+c+d+e+f+g+h+i+j+k)", true},
      {"(2*3*4*5*6*7*8*9*1*2*3)", true},
      // unary minus
      {"(-x)", true}, {"(-x^2)", true}, {"(a*-b)", true}, {"(a+-b)", true}, {"(-(a+b))", true},
      {"(a--b)", false}, {"(-a-b)", true}, {"(a^-2)", true}, {"(a=-1)", true},
      // names, numbers and implicit products
      {"(xy)", true}, {"(x1)", true}, {"(2a)", true}, {"(2(a+b))", true}, {"((a)b)", true},
      {"((a)(b))", true}, {"(x(y))", true}, {"(2.5)", true}, {"(.5)", false}, {"(1E400)", true},
      {"(-1E400)", true}, {"(2.5E-3)", true}, {"(3e+7)", true}, {"(1E4E5)", true},
      {"(1.2.3)", false}, {"(abcdefghijklmnopqrstuvwxyzabcde)", true},
      {"(abcdefghijklmnopqrstuvwxyzabcdef)", false},
      // applications: f is declared a function, g is not, sqrt is a function word
      {"(y=f(x))", true}, {"(f(x)+f(y))", true}, {"(f(f(x)))", true}, {"(g(x))", true},
      {"(2f(x))", true}, {"((f)(x))", true}, {"(f(x)^2)", true}, {"(f(x)!)", true},
      {"(sqrt(x))", false}, {"(abs(x))", false},
      // empty slots
      {"?", true}, {"(?)", true}, {"(?+1)", true}, {"(a+?)", true}, {"(f(?))", true},
      {"(?x)", false}, {"(?X)", true}, {"(?" "?)", true}, {"(a?)", true}, {"()", true},
      {"(a+)", true}, {"(f())", true}, {"(?...3)", false},
      // what the builder leaves to the keys
      {"(a,b)", false}, {"(a;b)", false}, {"(a...b)", false}, {"(a^*)", false}, {"(a**b)", false},
      {"(a*#b)", false}, {"(a b)", false}, {"(a'b)", false}, {"(|a|)", false}, {"(a:b)", false},
      {"(a)\n(b)", false}, {"(a))", false}, {"a+b", true}, {")", true},
  };
  for (const BuilderCase& c : cases) {
    SCOPED_TRACE(c.typed);
    const std::string body = std::string(kDeclareF) + "~A" + c.typed + "~p0\n0 ";
    EXPECT_EQ(ExpectSameReplay(body) > 0, c.built);
    ExpectSameOpen(WithHeader(body));
    // Without the closing record the selection the typing leaves stays to be compared.
    ExpectSameReplay(std::string(kDeclareF) + "~A" + c.typed);
  }
}

TEST_F(TypedTextBuilderTest, ADeclaredFunctionIsAppliedInAPasteIntoItsNotebook) {
  // A declaration whose name is already bare applies its name as it is typed.
  KeysOnlySink keysOnly;
  CountingSink counting;
  for (KeySink* sink : {static_cast<KeySink*>(&keysOnly), static_cast<KeySink*>(&counting)}) {
    SCOPED_TRACE(sink == &keysOnly ? "keys" : "built");
    auto nb = std::make_unique<Notebook>();
    SetCurrentNotebook(nb.get());
    ClearSelection();
    Select(nb->root, -1);
    const std::string body = "~V?f0 f~p0\n0 ~A(y=f(x)+2f(z))~p0\n0 ";
    oIMemoryStream in(body.data(), body.size());
    ReadReport report;
    ReadNotebookRecords(in, *sink, ReadOptions{}, report);
    ObjHandle statement = GetChild(nb->root, ChildCount(nb->root) - 1);
    const std::string text = test::TreeText(GetChild(statement, 0));
    EXPECT_NE(text.find(";("), std::string::npos) << text;  // an application of f
    ClearSelection();
    ClearCurrentNotebook();
  }
  EXPECT_EQ(counting.built, 1);
}

TEST_F(TypedTextBuilderTest, TextsNearTheHeightBoundAreLeftToTheKeys) {
  // Built well below the bound; past it the keys refuse it at the same place.
  for (int terms : {kMaxTreeHeight / 2 - 4, kMaxTreeHeight - 20, kMaxTreeHeight + 5}) {
    SCOPED_TRACE(terms);
    std::string chain = "x";
    for (int i = 1; i < terms; ++i) chain += "^x";
    std::string nested;
    for (int i = 0; i < terms; ++i) nested += "(x+";
    nested += "x";
    for (int i = 0; i < terms; ++i) nested += ")";
    for (const std::string& typed : {chain, nested}) {
      const std::string body = "~A(" + typed + ")~p0\n0 ";
      const int built = ExpectSameReplay(body);
      if (terms > kMaxTreeHeight) {
        EXPECT_EQ(built, 0);
      } else if (typed == chain && terms < kMaxTreeHeight / 2) {
        EXPECT_EQ(built, 1);
      }
      ExpectSameOpen(WithHeader(body));
    }
  }
}

// Random texts over the builder's alphabet (and now and then a character it leaves to the
// keys): operands, applications, parentheses and negations joined by operators.
class RandomTexts {
 public:
  explicit RandomTexts(unsigned seed) : rng_(seed) {}
  std::string Next() { return "(" + Expression(3) + ")"; }

 private:
  int Pick(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }
  std::string Operand(int depth) {
    static const char* const kAtoms[] = {"a", "x", "xy", "f", "g", "2", "10", "2.5", "1E400",
                                         "3E-2", "?", "A"};
    static const char* const kOdd[] = {")", "(", ".", ",", "**", "e", "E", "sqrt", "--", " "};
    std::string t;
    if (Pick(25) == 0) t += kOdd[Pick(10)];
    switch (depth > 0 ? Pick(6) : 0) {
      case 1: return t + "(" + Expression(depth - 1) + ")";
      case 2: return t + "-" + Operand(depth - 1);
      case 3: return t + kAtoms[Pick(12)] + "(" + Expression(depth - 1) + ")";
      default: return t + kAtoms[Pick(12)] + (Pick(6) == 0 ? "!" : "");
    }
  }
  std::string Expression(int depth) {
    static const char* const kOperators[] = {"+", "-", "*", "/", "^", "_", "=", "<", ">",
                                             "<=", ">=", "<>", ""};
    std::string t = Operand(depth);
    for (int n = Pick(4); n > 0; --n) t += kOperators[Pick(13)] + Operand(depth);
    return t;
  }
  std::mt19937 rng_;
};

TEST_F(TypedTextBuilderTest, RandomTextsBuildWhatTheirKeysBuild) {
  RandomTexts random(41);
  int built = 0;
  const int texts = 1500;
  for (int i = 0; i < texts; ++i) {
    const std::string typed = random.Next();
    SCOPED_TRACE(typed);
    built += ExpectSameReplay(std::string(kDeclareF) + "~A" + typed);
    if (i % 5 == 0) ExpectSameOpen(WithHeader(std::string(kDeclareF) + "~A" + typed + "~p0\n0 "));
    if (HasFailure()) break;
  }
  EXPECT_GT(built, texts / 2);  // the comparison mostly ran the builder
}

TEST_F(TypedTextBuilderTest, EveryFixtureNotebookOpensTheSameBothWays) {
  int built = 0;
  for (const auto& e : fs::directory_iterator(std::string(CALVORA_TEST_DATA) + "/notebooks")) {
    if (!e.is_regular_file()) continue;
    SCOPED_TRACE(e.path().filename().string());
    std::ifstream f(e.path(), std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    built += ExpectSameOpen(s.str());
  }
  EXPECT_GT(built, 0);
}

}  // namespace
}  // namespace calvora

// The display-object encoding: the bytes are read as an encoding, then searched for one
// (plain, Base64 or inside a web page). Whatever is read is freed again. The seeds are the
// writer's encodings of trees of every display class, with and without line cuts.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "display/objects/foreign_object.h"
#include "display/objects/leaf.h"
#include "display/objects/paragraph.h"
#include "display/objects/row.h"
#include "display/objects/word.h"
#include "display/templates/matrix.h"
#include "display/templates/rules.h"
#include "display/templates/scripts.h"
#include "fuzz/readers/reader_bytes.h"
#include "notebook/encoding/expr_encoding.h"
#include "platform/surfaces/bitmap.h"
#include "ports/ports/packed_dib.h"

namespace calvora::fuzz {

// Reads the bytes both ways; returns the first message raised (0: none).
inline int ReadEncodingMessage(const std::uint8_t* data, std::size_t size) {
  const std::string text = TextOf(data, size);
  int first = RunGuarded([&] { ReadExprEncodingMem(text.data(), text.size()); });
  ClearErrorFlag();
  const int found = RunGuarded([&] { FindExprEncoding(text); });
  ClearErrorFlag();
  return first != 0 ? first : found;
}

// A reader meets only the data error: any other message, or none where it must raise,
// is a fault of the reader.
inline void ReadEncodingBytes(const std::uint8_t* data, std::size_t size) {
  const int message = ReadEncodingMessage(data, size);
  if (message != 0 && message != kMsgNotebookDataError) __builtin_trap();
}

// ---- Trees of every class.

inline dobj::StyleRecord EncodingStyle(const char* face, int size, int bold) {
  dobj::StyleRecord s = dobj::UnsetStyle();
  if (face) s.setFamily(face);
  if (size) s.size = size;
  if (bold >= 0) s.bold = static_cast<std::uint8_t>(bold);
  return s;
}

inline std::unique_ptr<eExpr> EncodingWord(const char* text, int colour = 0) {
  return NewWord(text, 0, dobj::UnsetStyle(), colour);
}

inline std::unique_ptr<eSimpString> EncodingRow(std::vector<std::unique_ptr<eExpr>> items) {
  auto row = NewSimpString(static_cast<int>(items.size()));
  for (std::size_t i = 0; i < items.size(); ++i) row->setChild(static_cast<int>(i), std::move(items[i]));
  return row;
}

template <class... T>
std::unique_ptr<eSimpString> EncodingRowOf(T... items) {
  std::vector<std::unique_ptr<eExpr>> v;
  (v.push_back(std::move(items)), ...);
  return EncodingRow(std::move(v));
}

inline std::unique_ptr<eExpr> EncodingSpace() { return NewPseudo('s', nullptr, 0); }

// A picture of w x h pixels, red on the left half and blue on the right.
inline WinUfo* EncodingPicture(int w, int h) {
  platform::Bitmap b(w, h, platform::BitmapFormat::kRgb32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.setPixel(x, y, x < w / 2 ? platform::Rgba{255, 0, 0, 255} : platform::Rgba{0, 0, 255, 255});
  const PackedDib dib = BitmapToPackedDib(b, 96);
  auto* p = new WinUfo();
  p->setPictures(nullptr, &dib);
  return p;
}

struct NamedEncodingTree {
  std::string name;
  std::function<std::unique_ptr<eExpr>()> make;
};

inline std::vector<NamedEncodingTree> EncodingTrees() {
  std::vector<NamedEncodingTree> t;
  t.push_back({"words and spaces", [] { return EncodingRowOf(EncodingWord("abc"), EncodingSpace(), EncodingWord("de")); }});
  t.push_back({"digits and escapes", [] {
                 return EncodingRowOf(EncodingWord("x"), EncodingWord("+"), EncodingWord("12"), EncodingWord("\xE9"),
                                      NewPseudo('t', nullptr, 0), NewPseudo('T', nullptr, 0));
               }});
  t.push_back({"double-byte characters in words", [] {
                 return EncodingRowOf(EncodingWord("\xB0\xA1"), EncodingSpace(), EncodingWord("\x81\x41"),
                                      EncodingWord("\xC7\xD1"), EncodingWord("z"));
               }});
  t.push_back({"fonts sizes styles", [] {
                 auto a = NewWord("Big", 0, EncodingStyle("Arial", 18, 1), 0);
                 auto b = NewWord("small", 0, EncodingStyle("Courier New", -1001, 0), 0);
                 auto c = NewWord("again", 0, EncodingStyle("Arial", 18, 0), 0);
                 dobj::StyleRecord italic = EncodingStyle("Symbol", 0, -1);
                 italic.setItalicKind(dobj::kItalicAlphabetic);
                 italic.underline = 1;
                 auto d = NewWord("q", 0, italic, 0);
                 return EncodingRowOf(std::move(a), EncodingSpace(), std::move(b), EncodingSpace(), std::move(c),
                                      std::move(d));
               }});
  t.push_back({"colours and nudges", [] {
                 auto a = EncodingWord("red", 0xE0);
                 a->nudgeX = 3, a->nudgeY = -2;
                 auto b = EncodingWord("same", 0xE0);
                 b->nudgeX = 3, b->nudgeY = -2;
                 auto c = EncodingWord("plain");
                 auto row = EncodingRowOf(std::move(a), EncodingSpace(), std::move(b), EncodingSpace(), std::move(c));
                 row->colour = 0x1C;
                 return row;
               }});
  t.push_back({"fraction in a fence", [] {
                 auto f = NewFraction(EncodingRowOf(EncodingWord("a")), EncodingRowOf(EncodingWord("bc")));
                 return EncodingRowOf(NewFence(EncodingRowOf(std::move(f)), (kFenceParen << 4) | kFenceSquare));
               }});
  t.push_back({"scripts", [] {
                 return EncodingRowOf(NewSSScript(EncodingRowOf(EncodingWord("x")), EncodingRowOf(EncodingWord("i")),
                                                  EncodingRowOf(EncodingWord("2")), 3));
               }});
  t.push_back({"root and empty index", [] {
                 return EncodingRowOf(NewRoot(EncodingRowOf(EncodingWord("y"), EncodingWord("+"), EncodingWord("1")),
                                              NewEmptySimpString()));
               }});
  t.push_back({"simple matrix", [] {
                 auto m = NewSimpMatrix(2, 2);
                 const char* cells[] = {"a", "b", "c", "d"};
                 for (int i = 0; i < 4; ++i) m->setChild(i, EncodingRowOf(EncodingWord(cells[i])));
                 return EncodingRowOf(std::move(m));
               }});
  t.push_back({"display matrix", [] {
                 auto m = NewDxMatrix(2, 3, nullptr);
                 for (int i = 0; i < 6; ++i) m->setChild(i, EncodingRowOf(EncodingWord(std::to_string(i).c_str())));
                 m->options.vertical = 2;
                 m->options.horizontal = '=';
                 m->options.ownColumnWidths = 1;
                 m->options.tightEdges = 1;
                 m->options.horizontalRules[1] = 0x5;
                 m->options.verticalRules[2] = 0xFFFFFFFFu;
                 return EncodingRowOf(std::move(m));
               }});
  t.push_back({"paragraphs", [] {
                 auto stack = NewSimpMatrix(2, 1);
                 auto p = NewDxString(3, nullptr);
                 p->setChild(0, EncodingWord("Hello"));
                 p->setChild(1, EncodingSpace());
                 p->setChild(2, EncodingWord("world"));
                 p->lineAlign = 1;
                 p->verticalAlign = 0;
                 p->width = 240;
                 p->tabs[0] = MakeTabStop(50, kTabRight);
                 p->tabs[1] = MakeTabStop(100, kTabDecimal);
                 for (int i = 2; i < kTabStops; ++i) p->tabs[static_cast<std::size_t>(i)] = MakeTabStop(kEmptyTabPosition, 0);
                 auto q = NewDxString(0, nullptr);
                 q->inheritRuler = true;
                 stack->setChild(0, std::move(p));
                 stack->setChild(1, std::move(q));
                 return std::unique_ptr<eExpr>(std::move(stack));
               }});
  t.push_back({"Asian text", [] {
                 return EncodingRowOf(NewAsian("\xB0\xA1\xB3\xAA", 0, dobj::UnsetStyle(), 0), EncodingWord("z"));
               }});
  t.push_back({"picture", [] { return EncodingRowOf(EncodingWord("see"), NewUFO(EncodingPicture(6, 4), nullptr, 0)); }});
  t.push_back({"linked rows", [] {
                 auto m = NewSimpMatrix(2, 1);
                 auto a = EncodingRowOf(EncodingWord("x"), EncodingWord("="), EncodingWord("1"));
                 auto b = EncodingRowOf(EncodingWord("yy"), EncodingWord("="), EncodingWord("2"));
                 JoinAlignRing(*a, *b);
                 m->setChild(0, std::move(a));
                 m->setChild(1, std::move(b));
                 return EncodingRowOf(std::move(m));
               }});
  t.push_back({"long line", [] {
                 std::vector<std::unique_ptr<eExpr>> items;
                 for (int i = 0; i < 30; ++i) {
                   items.push_back(EncodingWord("word"));
                   items.push_back(EncodingSpace());
                 }
                 return EncodingRow(std::move(items));
               }});
  return t;
}

inline std::vector<Bytes> EncodingSeeds() {
  std::vector<Bytes> seeds;
  for (const NamedEncodingTree& t : EncodingTrees()) {
    for (const char* prefix : {static_cast<const char*>(nullptr), "\n  "}) {
      ExprEncodingOptions o;
      o.linePrefix = prefix;
      o.hasBackground = prefix != nullptr;
      seeds.push_back(BytesOf(ExprEncodingText(*t.make(), o)));
    }
  }
  return seeds;
}

}  // namespace calvora::fuzz

#include "notebook/import/mtef_import.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/current_state.h"
#include "core/errors.h"
#include "core/nodes/tree_height.h"
#include "core/user_services.h"
#include "display/objects/leaf.h"
#include "display/objects/word.h"
#include "display/templates/matrix.h"
#include "display/templates/rules.h"
#include "display/templates/scripts.h"
#include "message_numbers.h"
#include "notebook/import/import_row.h"
#include "notebook/notebook_settings.h"

namespace calvora {
namespace {

using dobj::StyleRecord;

enum Record : int { kEnd = 0, kLine = 1, kChar = 2, kTmpl = 3, kPile = 4, kMatrix = 5, kFont = 8, kSize = 9 };
// A line with the null option: an empty line in one byte, without objects or END.
constexpr int kNullLine = 0x11;

// Typefaces, counted from 128.
enum Typeface : int {
  kFaceLcGreek = 4, kFaceUcGreek = 5, kFaceSymbol = 6, kFaceExtra = 11, kFaceMarker = 23, kFaceSpace = 24
};

// The fence characters of the fence templates; a character's place is its fence kind.
constexpr char kLeftFences[] = "?({ea\353\351[?]c";
constexpr char kRightFences[] = "?)}fb\373\371]?[d";

int FenceKindOf(const char* table, int ch) {
  for (int i = 1; table[i]; ++i)
    if (table[i] != '?' && static_cast<unsigned char>(table[i]) == ch) return i;
  return 0;
}

// What an embellishment byte makes: a mark of that kind, primes, or an overstrike.
struct Embellishment {
  enum Kind { kMark, kPrimes, kOverstrike } kind;
  int value;  // the mark kind, the number of primes, or the character drawn over
};
constexpr int kEmbellishments = 21;
constexpr Embellishment kEmbellishmentTable[kEmbellishments] = {
    {Embellishment::kMark, 0},        {Embellishment::kMark, 0},         {Embellishment::kMark, 1 | 0x10},
    {Embellishment::kMark, 2 | 0x10}, {Embellishment::kMark, 9 | 0x10},  {Embellishment::kPrimes, 1},
    {Embellishment::kPrimes, 2},      {Embellishment::kPrimes, 1},       {Embellishment::kMark, 3 | 0x10},
    {Embellishment::kMark, 7 | 0x10}, {Embellishment::kOverstrike, '/'}, {Embellishment::kMark, 4 | 0x10},
    {Embellishment::kMark, 10 | 0x10}, {Embellishment::kMark, 5 | 0x10}, {Embellishment::kMark, 4 | 0x10},
    {Embellishment::kMark, 10 | 0x10}, {Embellishment::kOverstrike, '-'}, {Embellishment::kMark, 6 | 0x10},
    {Embellishment::kPrimes, 3},      {Embellishment::kMark, 8 | 0x10},  {Embellishment::kMark, 8 | 0x10},
};

// One object of a template's list: a line (also a pile or matrix, as a line holding it) or
// a character (a fence, an integral sign, a big operator).
struct Part {
  std::unique_ptr<eSimpString> line;
  int typeface = -1, ch = 0;
};

class MtefImporter {
 public:
  MtefImporter(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::unique_ptr<eSimpString> run();

 private:
  // ---- bytes: reading past the end refuses the whole stream
  std::uint8_t byte();
  std::uint8_t peek();
  void skip(std::size_t n);
  void enter();
  void leave() { --depth_; }

  // ---- records
  void readLine(ImportRow& row);
  void readParts(std::vector<Part>& parts);
  bool skipRecord(int type);
  void readChar(int tag, ImportRow& row);
  std::vector<int> readEmbellishments(int tag);
  void readTemplate(ImportRow& row);
  std::unique_ptr<eExpr> readPile();
  std::unique_ptr<eExpr> readMatrix();
  void fail() { failed_ = true; }

  // ---- building
  void flushWord(ImportRow& row);
  void appendGlyphs(int face, int ch, ImportRow& row, bool alone);
  std::unique_ptr<eExpr> embellish(std::unique_ptr<eExpr> item, const std::vector<int>& list, ImportRow& row);
  std::unique_ptr<eExpr> buildTemplate(int selector, int variation, std::vector<Part>& parts, ImportRow& row);
  StyleRecord symbolStyle() const;
  static std::uint8_t Alignment(int byte);

  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
  int depth_ = 0;
  bool failed_ = false, unrecognised_ = false;
  // The word being gathered from characters of one typeface.
  int wordFace_ = -1;
  bool wordSymbol_ = false;
  std::string word_;
};

std::uint8_t MtefImporter::byte() {
  if (pos_ >= size_) RaiseError(kMsgNotebookDataError);
  return data_[pos_++];
}

std::uint8_t MtefImporter::peek() {
  if (pos_ >= size_) RaiseError(kMsgNotebookDataError);
  return data_[pos_];
}

void MtefImporter::skip(std::size_t n) {
  if (n > size_ - pos_) RaiseError(kMsgNotebookDataError);
  pos_ += n;
}

void MtefImporter::enter() {
  if (++depth_ > kMaxTreeHeight) RaiseError(kMsgNotebookDataError);
}

std::unique_ptr<eSimpString> MtefImporter::run() {
  GetUserServices().ShowNote(kMsgForeignExpression);
  ImportRow result;
  const int first = peek() & 0x0F;
  if (first == kLine) {
    ++pos_;
    readLine(result);
  } else if (first == kPile) {
    ++pos_;
    result.append(readPile());
  } else {
    fail();
  }
  if (failed_ || unrecognised_) GetUserServices().ShowError(kMsgPartlyTranslated);
  return result.take();
}

// ---- records

// The records of a line, up to its END, into the row.
void MtefImporter::readLine(ImportRow& row) {
  enter();
  while (!failed_) {
    const int tag = byte();
    const int type = tag & 0x0F;
    if (type == kEnd) break;
    if (tag == kNullLine) continue;
    if (type == kChar) {
      readChar(tag, row);
      continue;
    }
    flushWord(row);
    if (type == kLine) readLine(row);
    else if (type == kTmpl) readTemplate(row);
    else if (type == kPile) row.append(readPile());
    else if (type == kMatrix) row.append(readMatrix());
    else if (!skipRecord(tag)) fail();
  }
  flushWord(row);
  leave();
}

// The objects of a template, pile or matrix, up to their END.
void MtefImporter::readParts(std::vector<Part>& parts) {
  enter();
  while (!failed_) {
    const int tag = byte();
    const int type = tag & 0x0F;
    if (type == kEnd) break;
    Part part;
    ImportRow row;
    if (tag == kNullLine) {
      part.line = NewEmptySimpString();  // an empty slot of the template
      parts.push_back(std::move(part));
      continue;
    }
    if (type == kChar) {
      part.typeface = byte() - 128;
      part.ch = byte();
      readEmbellishments(tag);  // a fence or a sign is drawn plain
      parts.push_back(std::move(part));
      continue;
    }
    if (type == kLine) readLine(row);
    else if (type == kTmpl) readTemplate(row);
    else if (type == kPile) row.append(readPile());
    else if (type == kMatrix) row.append(readMatrix());
    else if (skipRecord(tag)) continue;
    else fail();
    flushWord(row);
    part.line = row.take();
    parts.push_back(std::move(part));
  }
  leave();
}

// FONT, SIZE and the size shortcuts (FULL, SUB, SUB2, SYM, SUBSYM) carry nothing the typeset
// text keeps.
bool MtefImporter::skipRecord(int tag) {
  const int type = tag & 0x0F;
  if (type == kFont) {
    skip(1);  // the typeface
    while (byte() != 0) {
    }
    return true;
  }
  if (type == kSize) {
    const int second = byte();
    skip(second == 101 ? 2 : second == 100 ? 3 : 1);
    return true;
  }
  return type >= 10 && type <= 14;
}

std::vector<int> MtefImporter::readEmbellishments(int tag) {
  std::vector<int> list;
  if (!(tag & 0x30)) return list;
  for (;;) {
    if (byte() == 0) break;
    list.push_back(byte());
  }
  return list;
}

void MtefImporter::readChar(int tag, ImportRow& row) {
  const int face = byte() - 128;
  const int ch = byte();
  const std::vector<int> list = readEmbellishments(tag);
  if (list.empty()) {
    appendGlyphs(face, ch, row, false);
    return;
  }
  // An embellished character stands alone, with its marks around it.
  flushWord(row);
  ImportRow own;
  appendGlyphs(face, ch, own, true);
  flushWord(own);
  row.append(embellish(own.take(), list, row));
}

void MtefImporter::readTemplate(ImportRow& row) {
  const int selector = byte();
  const int variation = byte();
  skip(1);  // the options
  if (selector > 45 || (selector >= 18 && selector <= 20) || selector == 27 || selector == 28 ||
      selector == 40) {
    fail();
    return;
  }
  std::vector<Part> parts;
  readParts(parts);
  if (std::unique_ptr<eExpr> made = buildTemplate(selector, variation, parts, row)) row.append(std::move(made));
}

std::uint8_t MtefImporter::Alignment(int byte) {
  if (byte == 4) return '=';
  if (byte == 5) return '.';
  return static_cast<std::uint8_t>(std::clamp(byte - 1, 0, 2));
}

std::unique_ptr<eExpr> MtefImporter::readPile() {
  const int horizontal = byte();
  skip(2);  // the vertical alignment and the options
  std::vector<Part> parts;
  readParts(parts);
  std::vector<std::unique_ptr<eSimpString>> lines;
  for (Part& p : parts)
    if (p.line) lines.push_back(std::move(p.line));
    else unrecognised_ = true;
  if (lines.empty()) {
    unrecognised_ = true;
    return nullptr;
  }
  CheckMatrixSize(static_cast<int>(lines.size()), 1);
  auto pile = NewDxMatrix(static_cast<int>(lines.size()), 1, nullptr);
  pile->options.horizontal = Alignment(horizontal);
  for (std::size_t r = 0; r < lines.size(); ++r) pile->setCell(static_cast<int>(r), 0, std::move(lines[r]));
  return pile;
}

// Two bits a partition line, the first line in the low bits of the first byte.
int PartitionBits(const std::vector<std::uint8_t>& bytes, int line) {
  const std::size_t at = static_cast<std::size_t>(line) / 4;
  return at < bytes.size() ? bytes[at] >> (2 * (line % 4)) & 3 : 0;
}

std::unique_ptr<eExpr> MtefImporter::readMatrix() {
  const int vertical = byte();
  const int horizontal = byte();
  skip(1);  // the vertical justification
  const int rows = byte();
  const int columns = byte();
  CheckMatrixSize(rows, columns);
  std::vector<std::uint8_t> rowLines(static_cast<std::size_t>(((rows + 1) * 2 + 7) / 8));
  for (std::uint8_t& b : rowLines) b = byte();
  std::vector<std::uint8_t> columnLines(static_cast<std::size_t>(((columns + 1) * 2 + 7) / 8));
  for (std::uint8_t& b : columnLines) b = byte();
  std::vector<Part> parts;
  readParts(parts);
  std::vector<std::unique_ptr<eSimpString>> cells;
  for (Part& p : parts)
    if (p.line && static_cast<int>(cells.size()) < rows * columns) cells.push_back(std::move(p.line));
    else unrecognised_ = true;
  // A grid with fewer lines than cells keeps only the rows its lines reach, so that a short
  // record never makes more cells than the data holds.
  const int filled = static_cast<int>(cells.size());
  if (filled < rows * columns) unrecognised_ = true;
  const int shown = filled < rows * columns ? std::max(1, (filled + columns - 1) / columns) : rows;
  auto m = NewDxMatrix(shown, columns, nullptr);
  m->options.vertical = static_cast<std::uint8_t>(std::clamp(vertical, 0, 2));
  m->options.horizontal = Alignment(horizontal);
  // Rules on the first eight lines, across the first sixteen cells of each.
  for (int r = 0; r <= shown && r < 8; ++r)
    for (int c = 0; c < columns && c < 16; ++c)
      m->options.horizontalRules[static_cast<std::size_t>(r)] |=
          static_cast<std::uint32_t>(PartitionBits(rowLines, r)) << (2 * c);
  for (int c = 0; c <= columns && c < 8; ++c)
    for (int r = 0; r < shown && r < 16; ++r)
      m->options.verticalRules[static_cast<std::size_t>(c)] |=
          static_cast<std::uint32_t>(PartitionBits(columnLines, c)) << (2 * r);
  for (int cell = 0; cell < shown * columns; ++cell)
    m->setCell(cell / columns, cell % columns,
               cell < filled ? std::move(cells[static_cast<std::size_t>(cell)]) : NewEmptySimpString());
  return m;
}

// ---- building

StyleRecord MtefImporter::symbolStyle() const {
  StyleRecord s = dobj::UnsetStyle();
  const NotebookSettings* settings = Cur().curSettings;
  s.setFamily(settings && settings->useCymbol ? "Cymbol" : "Symbol");
  return s;
}

void MtefImporter::flushWord(ImportRow& row) {
  if (!word_.empty()) {
    const StyleRecord style = wordSymbol_ ? symbolStyle() : dobj::UnsetStyle();
    for (std::unique_ptr<eWord>& w : NewWords(word_, style, 0)) row.append(std::move(w));
  }
  word_.clear();
  wordFace_ = -1;
}

// The character of the typeface as text (gathered into the word of its typeface) or as
// pseudo characters.
void MtefImporter::appendGlyphs(int face, int ch, ImportRow& row, bool alone) {
  auto text = [&](std::string_view s, bool symbol) {
    if (wordFace_ != face || wordSymbol_ != symbol || alone) flushWord(row);
    wordFace_ = face;
    wordSymbol_ = symbol;
    word_ += s;
  };
  auto pseudo = [&](char code, int n) {
    flushWord(row);
    for (int i = 0; i < n; ++i) row.append(NewPseudo(code, nullptr, 0));
  };
  const char c = static_cast<char>(ch);
  if ((face >= 1 && face <= 3) || (face >= 7 && face <= 10)) {
    text(std::string_view(&c, 1), false);
  } else if (face == kFaceLcGreek || face == kFaceUcGreek || face == kFaceSymbol) {
    text(std::string_view(&c, 1), true);
  } else if (face == kFaceExtra) {
    switch (ch) {
      case 'C': text("P", true); break;
      case 'I': text("\xC7", true); break;
      case 'U': text("\xC8", true); break;
      case 'L': text("O", true); break;
      case 'K': text("...", false); break;
      case 'h': pseudo('h', 1); break;
      case 'l': pseudo('l', 1); break;
      default: text("?", false); break;
    }
  } else if (face == kFaceMarker) {
    if (ch == 9) pseudo('T', 1);
    else unrecognised_ = true;
  } else if (face == kFaceSpace) {
    switch (ch) {
      case 1: break;
      case 2: pseudo('t', 2); break;
      case 4: pseudo('s', 1); break;
      case 5: pseudo('s', 4); break;
      case 8: pseudo('t', 1); break;
      default:
        flushWord(row);
        row.append(NewWord("?", 0, dobj::UnsetStyle(), 0));
        unrecognised_ = true;
        break;
    }
  } else {
    flushWord(row);
    row.append(NewWord("?", 0, dobj::UnsetStyle(), 0));
    unrecognised_ = true;
  }
}

std::unique_ptr<eExpr> MtefImporter::embellish(std::unique_ptr<eExpr> item, const std::vector<int>& list,
                                               ImportRow& row) {
  std::string primes;
  for (int e : list) {
    if (e < 0 || e >= kEmbellishments) {
      unrecognised_ = true;
      continue;
    }
    const Embellishment& how = kEmbellishmentTable[e];
    if (how.kind == Embellishment::kMark) {
      item = WrapInSimpString(NewMark(std::move(item), how.value));
    } else if (how.kind == Embellishment::kPrimes) {
      primes.append(static_cast<std::size_t>(how.value), '\xA2');
    } else {
      const std::string mark(1, static_cast<char>(how.value));
      auto over = WrapInSimpString(NewWord(mark, 0, dobj::UnsetStyle(), 0));
      item = WrapInSimpString(NewOverstrike(std::move(item), std::move(over)));
    }
  }
  if (primes.empty()) return item;
  row.append(std::move(item));
  return NewWord(primes, 0, symbolStyle(), 0);
}

std::unique_ptr<eExpr> MtefImporter::buildTemplate(int selector, int variation, std::vector<Part>& parts,
                                                   ImportRow& row) {
  std::vector<std::unique_ptr<eSimpString>> lines;
  std::vector<const Part*> chars;
  for (Part& p : parts)
    if (p.line) lines.push_back(std::move(p.line));
    else chars.push_back(&p);
  std::size_t next = 0;
  auto line = [&]() -> std::unique_ptr<eExpr> {
    return next < lines.size() ? std::unique_ptr<eExpr>(std::move(lines[next++])) : NewEmptySimpString();
  };
  auto charWord = [&](std::size_t i) -> std::unique_ptr<eExpr> {
    if (i >= chars.size()) return NewEmptySimpString();
    ImportRow own;
    appendGlyphs(chars[i]->typeface, chars[i]->ch, own, true);
    flushWord(own);
    return own.take();
  };
  if (selector <= 12) {
    std::size_t c = 0;
    const int left = variation != 2 && c < chars.size() ? FenceKindOf(kLeftFences, chars[c++]->ch) : 0;
    const int right = variation != 1 && c < chars.size() ? FenceKindOf(kRightFences, chars[c]->ch) : 0;
    return NewFence(line(), static_cast<std::uint32_t>(left << 4 | right));
  }
  if (selector == 13) {
    std::unique_ptr<eExpr> radicand = line();
    return NewRoot(std::move(radicand), variation ? line() : NewEmptySimpString());
  }
  if (selector == 14 || selector == 41) {
    std::unique_ptr<eExpr> numerator = line();
    auto f = NewFraction(std::move(numerator), line());
    if (selector == 41) f->subtype = 2;
    return f;
  }
  if (selector == 15 || selector == 39 || selector == 42 || selector == 43 || selector == 44) {
    std::unique_ptr<eExpr> base;
    if (selector == 39 || selector == 42 || selector == 43) base = line();
    else if (std::unique_ptr<eExpr> before = row.takeLast()) base = WrapInSimpString(std::move(before));
    else base = NewEmptySimpString();
    // Variation 0: a superscript; 1: a subscript; 2: both, the subscript first.
    std::unique_ptr<eExpr> sub = variation == 1 || variation == 2 ? line() : NewEmptySimpString();
    std::unique_ptr<eExpr> sup = variation == 0 || variation == 2 ? line() : NewEmptySimpString();
    if (selector == 42 || selector == 43) {
      auto t = NewSSScript(NewEmptySimpString(), std::move(base), std::move(sub), 4);
      t->setChild(3, std::move(sup));
      t->subtype = 14;
      return t;
    }
    return NewSSScript(std::move(base), std::move(sub), std::move(sup), 3);
  }
  if (selector == 16 || selector == 17) return NewMark(line(), selector == 16 ? 6 : 6 | 0x20);
  if (selector >= 21 && selector <= 26) {
    const int signs = (selector - 21) % 3 + 1;
    const bool contour = selector >= 24;
    std::unique_ptr<eExpr> integrand = line();
    std::unique_ptr<eExpr> lower = variation & 1 ? line() : NewEmptySimpString();
    std::unique_ptr<eExpr> upper = variation & 2 ? line() : NewEmptySimpString();
    auto t = NewIntegral(3, std::move(integrand), std::move(lower), std::move(upper));
    t->subtype = static_cast<std::uint32_t>(signs - 1) | (contour ? 0x10 : 0);
    return t;
  }
  if (selector >= 29 && selector <= 38) {
    std::unique_ptr<eExpr> operand = line();
    std::unique_ptr<eExpr> lower = line();
    auto t = NewSSScript(std::move(operand), charWord(0), std::move(lower), 4);
    t->setChild(3, line());
    t->subtype = 14;
    return t;
  }
  // 45: the fences of long division.
  static constexpr std::uint32_t kDivisionFences[] = {52, 67, 3};
  return NewFence(line(), kDivisionFences[variation >= 0 && variation <= 2 ? variation : 0]);
}

}  // namespace

std::unique_ptr<eSimpString> ImportMtef(const std::uint8_t* data, std::size_t size) {
  return MtefImporter(data, size).run();
}

std::unique_ptr<eSimpString> ImportMtef5(const std::uint8_t*, std::size_t) {
  GetUserServices().ShowError(kMsgNotImplemented);
  return nullptr;
}

}  // namespace calvora

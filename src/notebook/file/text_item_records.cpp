#include "notebook/file/text_item_records.h"

#include <string_view>
#include <vector>

#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/unique_tree.h"
#include "display/items/text_items.h"
#include "display/objects/paragraph.h"
#include "display/objects/style_table.h"
#include "display/templates/matrix.h"
#include "display/templates/template.h"
#include "editing/selection.h"
#include "editing/textitems/text_edit_context.h"
#include "message_numbers.h"
#include "notebook/encoding/expr_encoding.h"
#include "notebook/file/field_reader.h"
#include "notebook/file/item_writer.h"
#include "notebook/file/notebook_reader.h"
#include "notebook/file/text_writer.h"

namespace calvora {

namespace {

constexpr std::int32_t kKindFieldLimit = 16000000;
constexpr std::int32_t kMaxOldText = 16000000;
constexpr int kMaxFontPairs = 4096;
constexpr std::size_t kStyleRunBytes = 20;

struct FontNumberName {
  int number;
  std::string name;
};
// Newest first: a number named twice takes its last name.
std::vector<FontNumberName> gFontMap;

[[noreturn]] void BadRecord() { RaiseError(kMsgNotebookDataError); }

// ---- the old styled-text form

struct StyleRun {
  std::uint32_t start;
  int fontNumber;
  std::uint8_t face;
  int size;
  std::uint8_t red, green, blue;
};

unsigned Be16(std::string_view b, std::size_t at) {
  return static_cast<unsigned>(static_cast<unsigned char>(b[at])) << 8 | static_cast<unsigned char>(b[at + 1]);
}

// The runs of a style block; the count must fit the block and every start the text, in order.
std::vector<StyleRun> ParseStyleBlock(std::string_view block, std::uint32_t textLength) {
  if (block.size() < 2) BadRecord();
  const std::size_t n = Be16(block, 0);
  if (2 + kStyleRunBytes * n > block.size()) BadRecord();
  std::vector<StyleRun> runs;
  runs.reserve(n);
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t at = 2 + kStyleRunBytes * k;
    StyleRun r;
    r.start = Be16(block, at + 2);  // the low half of the 32-bit start
    r.fontNumber = static_cast<std::int16_t>(Be16(block, at + 8));
    r.face = static_cast<std::uint8_t>(block[at + 10]);
    r.size = static_cast<int>(Be16(block, at + 12));
    r.red = static_cast<std::uint8_t>(block[at + 15]);
    r.green = static_cast<std::uint8_t>(block[at + 17]);
    r.blue = static_cast<std::uint8_t>(block[at + 19]);
    if (r.start > textLength || (!runs.empty() && r.start < runs.back().start)) BadRecord();
    runs.push_back(r);
  }
  return runs;
}

dobj::StyleRecord StyleOfRun(const StyleRun& r) {
  dobj::StyleRecord s = dobj::UnchangedStyle();
  // The notebook's own text face is named by "*", so that the run follows the notebook.
  const std::string family = FontNumberFamily(r.fontNumber);
  const bool notebookFace = family == dobj::StyleEntry(dobj::kBaseTextStyle).face();
  s.setFamily(notebookFace ? std::string_view("*") : std::string_view(family));
  if (r.size > 0) s.size = r.size < dobj::kMaxFontPoints ? r.size : dobj::kMaxFontPoints;
  s.bold = (r.face & 1) ? dobj::kStyleOn : dobj::kStyleOff;
  s.setItalicKind((r.face & 2) ? dobj::kStyleOn : dobj::kStyleOff);
  s.underline = (r.face & 4) ? dobj::kStyleOn : dobj::kStyleOff;
  s.squeeze = dobj::kStyleOn;
  return s;
}

// The paragraphs of the form: one per line of the text.
class OldTextBuilder {
 public:
  explicit OldTextBuilder(int width) : width_(width) {}

  void add(std::string_view text, const dobj::StyleRecord& style, int colour) {
    for (std::size_t lf; (lf = text.find('\n')) != std::string_view::npos; text.remove_prefix(lf + 1)) {
      AppendTextRunNodes(items_, text.substr(0, lf), style, colour);
      rows_.push_back(paragraph());
    }
    AppendTextRunNodes(items_, text, style, colour);
  }

  // One paragraph, or a paragraph holding a one-column matrix of the lines.
  std::unique_ptr<eExpr> take() {
    std::unique_ptr<eDxString> last = paragraph();
    if (rows_.empty()) return last;
    rows_.push_back(std::move(last));
    auto matrix = NewSimpMatrix(static_cast<int>(rows_.size()), 1);
    for (std::size_t r = 0; r < rows_.size(); ++r) matrix->setCell(static_cast<int>(r), 0, std::move(rows_[r]));
    auto outer = NewDxString(1, nullptr);
    outer->width = width_;
    outer->setChild(0, std::move(matrix));
    return outer;
  }

 private:
  std::unique_ptr<eDxString> paragraph() {
    auto p = NewDxString(static_cast<int>(items_.size()), nullptr);
    p->width = width_;
    for (std::size_t k = 0; k < items_.size(); ++k) p->setChild(static_cast<int>(k), std::move(items_[k]));
    items_.clear();
    return p;
  }

  int width_;
  std::vector<std::unique_ptr<eExpr>> items_;
  std::vector<std::unique_ptr<eDxString>> rows_;
};

// Bytes as they stand in the file (no line-end or NUL translation); the end of the file
// before n bytes is 636.
std::string ReadRawBytes(std::int32_t n) {
  std::string bytes(static_cast<std::size_t>(n), '\0');
  if (n > 0 && ReaderIn().getBinary(bytes.data(), bytes.size()) != bytes.size()) BadRecord();
  return bytes;
}

// ---- the writer

// The number after the kind letter: the background as a signed word when the reader's range
// takes it, else "?" (the reader ignores the field either way).
std::string KindColourField(std::uint32_t backColor) {
  const auto v = static_cast<std::int32_t>(backColor);
  if (v < -kKindFieldLimit || v > kKindFieldLimit) return "?";
  return std::to_string(v);
}

}  // namespace

std::string FontNumberFamily(int number) {
  for (const FontNumberName& f : gFontMap)
    if (f.number == number) return f.name;
  return "Times";
}

void ClearFontNumberMap() { gFontMap.clear(); }

void ReadFontNumberMap(ObjHandle entry, std::int32_t range) {
  ClearFontNumberMap();
  for (int pairs = 0;; ++pairs) {
    const std::int32_t number = ReadShort(-32768, 32767);
    if (number == -1) break;
    if (pairs >= kMaxFontPairs) BadRecord();
    std::string name = ReadString(50);
    gFontMap.insert(gFontMap.begin(), FontNumberName{number, std::move(name)});
  }
  // The line end, unless the number's separator was it already.
  oIStream& in = ReaderIn();
  const int c = in.getChar();
  if (c >= 0 && c != '\n') in.unGetChar(c);
  Select(entry, range);
}

std::unique_ptr<eExpr> ReadOldTextItem() {
  ReadShort(0, 30000);
  const int width = ReadShort(0, 30000);
  const std::int32_t textLength = ReadLong(0, kMaxOldText);
  const std::int32_t styleLength = ReadLong(0, kMaxOldText);
  const std::string text = ReadRawBytes(textLength);
  const std::string block = ReadRawBytes(styleLength);
  const std::vector<StyleRun> runs = ParseStyleBlock(block, static_cast<std::uint32_t>(text.size()));
  OldTextBuilder builder(width);
  if (runs.empty()) builder.add(text, StyleOfRun(StyleRun{0, 0, 0, 0, 0, 0, 0}), 0);
  for (std::size_t k = 0; k < runs.size(); ++k) {
    const std::size_t from = k == 0 ? 0 : runs[k].start;
    const std::size_t to = k + 1 < runs.size() ? runs[k + 1].start : text.size();
    const StyleRun& r = runs[k];
    builder.add(std::string_view(text).substr(from, to - from), StyleOfRun(r),
                TextColourIndex(r.red, r.green, r.blue));
  }
  return builder.take();
}

void ReadTextItem(ObjHandle entry, std::int32_t range) {
  oIStream& in = ReaderIn();
  int kind = 'c';
  int c = ReadCharInField();
  if (c >= 'a' && c <= 'z') {
    kind = c;
    for (int i = 0; i < 3; ++i) ReadLong(-kKindFieldLimit, kKindFieldLimit);
    c = ReadCharInField();
  }
  if (c == '\n') c = ReadCharInField();
  while (c == ' ') c = ReadCharInField();
  in.unGetChar(c);
  UniqueTree item;
  if (c == ']') {
    DecodedExpr decoded = ReadExprEncoding(in);
    if (!decoded.root) BadRecord();
    const std::uint32_t back = decoded.hasBackground
                                   ? PackTextItemBack(decoded.backRed, decoded.backGreen, decoded.backBlue)
                                   : kTextItemWhite;
    item.reset(NewTextItemColored(std::move(decoded.root), kind, back));
  } else {
    item.reset(NewTextItem(ReadOldTextItem(), 'c'));
  }
  Select(InsertRecordItem(item, entry, range), -1);
}

void WriteTextItem(ObjHandle item) {
  oOStream& out = *TextWriter().out;
  const TextItem* record = TextItemRecord(item);
  const int kind = record ? (record->kind & 0xFF) : 'c';
  const std::uint32_t backColor = record ? record->backColor : kTextItemWhite;
  if (kind == 'c') out.writeString("~Q\n");
  else out.printf("~Q%c %s ? ?\n", kind, KindColourField(backColor).c_str());
  const Rgba back = TextItemBackRgba(backColor);
  ExprEncodingOptions options;
  options.linePrefix = "\n  ";
  // White is what the reader takes when the encoding names no background.
  options.hasBackground = back.r != 255 || back.g != 255 || back.b != 255;
  options.backRed = back.r, options.backGreen = back.g, options.backBlue = back.b;
  options.includeBitmaps = true;
  options.includeObjectData = true;
  options.relative = false;
  const eExpr* tree = TextItemTree(item);
  if (tree) {
    WriteExprEncoding(out, *tree, options);
  } else {
    // An item with no tree yet writes as an empty paragraph.
    const auto empty = NewDxString(0, nullptr);
    WriteExprEncoding(out, *empty, options);
  }
  WriteItemFlags(item);
}

}  // namespace calvora

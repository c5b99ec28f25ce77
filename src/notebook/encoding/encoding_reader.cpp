// The reader of the display-object encoding. Every count, code, size and nesting depth read
// is checked before it is used: damaged or hostile text raises 636, never more.
#include <memory>
#include <unordered_map>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/io/stream.h"
#include "core/io/stream_memory.h"
#include "core/user_services.h"
#include "display/objects/foreign_object.h"
#include "display/objects/leaf.h"
#include "display/objects/paragraph.h"
#include "display/objects/row.h"
#include "display/objects/word.h"
#include "display/templates/matrix.h"
#include "display/templates/template_code.h"
#include "message_numbers.h"
#include "notebook/encoding/encoding_picture.h"
#include "notebook/encoding/expr_encoding.h"

namespace calvora {

namespace {

constexpr int kMaxFonts = 50;
constexpr int kMaxFontName = 255;
constexpr int kMaxStringItems = 32000;
constexpr int kMaxMatrixCells = 32000;
constexpr int kMaxLetterRun = 32;
constexpr int kMaxDigitRun = 95;
constexpr int kMaxAsianCodes = kMaxWordBytes / 2;
constexpr int kLaterVersion = 49;

bool IsLetter(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(int c) { return c >= '0' && c <= '9'; }

[[noreturn]] void Bad() { RaiseError(kMsgNotebookDataError); }

struct FontEntry {
  std::string name;
  char kind = '?';  // 'm' Mac, 'i' ANSI, '?' other
};

// A check that an int read lies in [lo, hi].
std::int32_t InRange(std::int32_t v, std::int32_t lo, std::int32_t hi) {
  if (v < lo || v > hi) Bad();
  return v;
}

bool ValidSize(std::int32_t size) {
  return size == dobj::kSizeUnchanged || (size >= dobj::kSizeStepsMin && size <= dobj::kSizeStepsMax) ||
         (size >= 1 && size <= dobj::kMaxFontPoints);
}

// The colour and nudge in effect when an item starts: a container keeps those of its own
// start, whatever its children set.
struct ItemLook {
  int colour = 0, nudgeX = 0, nudgeY = 0;
  template <class T>
  std::unique_ptr<eExpr> put(std::unique_ptr<T> n) const {
    n->colour = static_cast<std::uint8_t>(colour);
    n->nudgeX = nudgeX;
    n->nudgeY = nudgeY;
    return n;
  }
};

class EncodingReader {
 public:
  EncodingReader(oIStream& in, bool oldForm) : in_(in), old_(oldForm) {}

  // An item; null only for a '}' where the end is allowed.
  std::unique_ptr<eExpr> item(bool endAllowed, bool single);
  void linkRecords(eExpr& root);
  // The background of a "`b" command read before the root.
  bool hasBackground = false;
  std::uint8_t back[3] = {255, 255, 255};
  void background();

 private:
  int next() {
    const int c = in_.getChar();
    if (c < 0) Bad();
    return c;
  }
  std::int32_t readInt() { return in_.readInt(); }
  void expect(int c) {
    if (next() != c) Bad();
  }
  dobj::StyleRecord currentStyle() const;
  ItemLook look() const { return {colour_, nudgeX_, nudgeY_}; }
  template <class T>
  std::unique_ptr<eExpr> finish(std::unique_ptr<T> n) { return look().put(std::move(n)); }
  std::unique_ptr<eExpr> run(int first, bool single);
  unsigned char escapedByte(int first);
  std::unique_ptr<eExpr> escape(int first);
  std::unique_ptr<eExpr> pseudo(char code);
  std::unique_ptr<eExpr> asian();
  std::unique_ptr<eExpr> tmpl(TemplateCode code, int closer);
  std::unique_ptr<eExpr> scripts();
  std::unique_ptr<eExpr> string();
  std::unique_ptr<eExpr> oneItemString();
  std::unique_ptr<eExpr> paragraph();
  void ruler(eDxString& p);
  std::unique_ptr<eExpr> matrix();
  std::unique_ptr<eExpr> column();
  // A command: true with a node in *out for a picture; false for a state command.
  bool command(std::unique_ptr<eExpr>* out);
  void fontDefinition();
  void legacyStyle(std::int32_t word);
  void packedStyle(std::int32_t word);
  std::vector<std::unique_ptr<eExpr>> itemsToEnd(int count);
  void fill(eExpr& parent, std::vector<std::unique_ptr<eExpr>> items);

  oIStream& in_;
  bool old_;
  int depth_ = 0;
  std::vector<FontEntry> fonts_;
  FontEntry font_;
  std::int32_t size_ = -1;
  std::int32_t style_ = -1;
  dobj::StyleRecord styleBits_ = dobj::UnsetStyle();
  int colour_ = 0;
  int nudgeX_ = 0, nudgeY_ = 0;
  std::int64_t pixelsLeft_ = MaxPicturePixels();
};

// Keeps the reader's depth within the limit while an item's children are read.
class DepthGuard {
 public:
  explicit DepthGuard(int& depth) : depth_(depth) {
    if (++depth_ > kMaxEncodingDepth) Bad();
  }
  ~DepthGuard() { --depth_; }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;

 private:
  int& depth_;
};

dobj::StyleRecord EncodingReader::currentStyle() const {
  dobj::StyleRecord s = styleBits_;
  s.setFamily(font_.name.empty() ? std::string_view("*") : std::string_view(font_.name));
  s.size = size_ == -1 ? dobj::kSizeUnchanged : size_;
  return s;
}

void EncodingReader::packedStyle(std::int32_t v) {
  if (v < 0 || v >= 1 << 18) Bad();
  dobj::StyleRecord& s = styleBits_;
  s.bold = v & 3;
  s.underline = (v >> 5) & 3;
  for (int i = 0; i < dobj::kFurtherCodes; ++i) s.further[i] = (v >> (7 + 2 * i)) & 3;
  s.setItalicKind(static_cast<std::uint8_t>((v >> 2) & 7));
  s.italic = s.italicKind != 0 ? 1 : 0;
  s.squeeze = (v >> 15) & 3;
  style_ = v;
}

void EncodingReader::legacyStyle(std::int32_t v) {
  if (v < 0 || v > 0xFFFF) Bad();
  if (v & 0x80) v = (v & ~0x80) | 0x4000;
  dobj::StyleRecord& s = styleBits_;
  s.bold = v & 1;
  s.underline = (v >> 2) & 1;
  for (int i = 0; i < dobj::kFurtherCodes; ++i) s.further[i] = (v >> (3 + i)) & 1;
  s.squeeze = (v >> 14) & 1;
  s.setItalicKind(static_cast<std::uint8_t>((v >> 11) & 7));
  s.italic = s.italicKind != 0 ? 1 : 0;
}

void EncodingReader::fontDefinition() {
  const std::int32_t index = readInt();
  if (index != static_cast<std::int32_t>(fonts_.size()) || index >= kMaxFonts) Bad();
  FontEntry f;
  for (;;) {
    int c = next();
    if (c == '~' || c == '|' || c == '^') {
      f.kind = c == '~' ? 'm' : c == '|' ? 'i' : '?';
      break;
    }
    if (c == '{') c = InRange(readInt(), 1, 255);
    else if (c < ' ' || c > 'z') Bad();
    if (static_cast<int>(f.name.size()) >= kMaxFontName) Bad();
    f.name.push_back(static_cast<char>(c));
  }
  fonts_.push_back(std::move(f));
}

std::unique_ptr<eExpr> EncodingReader::run(int first, bool single) {
  const bool letters = IsLetter(first);
  const int most = single || old_ ? 1 : letters ? kMaxLetterRun : kMaxDigitRun;
  std::string text(1, static_cast<char>(first));
  while (static_cast<int>(text.size()) < most) {
    const int c = in_.getChar();
    if (c < 0) break;
    if (letters ? !IsLetter(c) : !IsDigit(c)) {
      in_.unGetChar(c);
      break;
    }
    text.push_back(static_cast<char>(c));
  }
  return finish(NewWord(text, 0, currentStyle(), colour_));
}

unsigned char EncodingReader::escapedByte(int first) {
  const int low = next();
  if (low < ' ' || low > '_') Bad();
  return static_cast<unsigned char>((first - ',') << 6 | (low - 32));
}

// A byte escape is a word of one character: a lead byte of the code page takes the byte
// after it (escaped, or a letter or digit) as its trail, as the word it was written from did.
std::unique_ptr<eExpr> EncodingReader::escape(int first) {
  std::string text(1, static_cast<char>(escapedByte(first)));
  auto b = static_cast<unsigned char>(text[0]);
  if (b > 127 && font_.kind == 'm') {
    text[0] = static_cast<char>(MacToAnsiChar(b));
  } else if (b >= 0x81 && b <= 0xFE) {
    const int c = in_.getChar();
    if (c >= ',' && c <= '/') text.push_back(static_cast<char>(escapedByte(c)));
    else if (IsLetter(c) || IsDigit(c)) text.push_back(static_cast<char>(c));
    else if (c >= 0) in_.unGetChar(c);
  }
  return finish(NewWord(text, 0, currentStyle(), colour_));
}

std::unique_ptr<eExpr> EncodingReader::pseudo(char code) {
  const dobj::StyleRecord s = currentStyle();
  return finish(NewPseudo(code, &s, colour_));
}

std::unique_ptr<eExpr> EncodingReader::asian() {
  const std::int32_t n = InRange(readInt(), 1, kMaxAsianCodes);
  std::vector<std::uint16_t> codes;
  for (int i = 0; i < n; ++i) codes.push_back(static_cast<std::uint16_t>(InRange(readInt(), 0, 0xFFFF)));
  const int order = next();
  if (order != 'L' && order != 'B') Bad();
  expect('}');
  std::string text;
  for (std::uint16_t c : codes) {
    if (order == 'B') c = static_cast<std::uint16_t>(c >> 8 | c << 8);
    text.push_back(static_cast<char>(c & 0xFF));
    text.push_back(static_cast<char>(c >> 8));
  }
  return finish(NewAsian(text, 0, currentStyle(), colour_));
}

std::unique_ptr<eExpr> EncodingReader::tmpl(TemplateCode code, int closer) {
  std::unique_ptr<eTemplate> t = ReadTemplateCode(code);
  t->colour = static_cast<std::uint8_t>(colour_);
  t->nudgeX = nudgeX_, t->nudgeY = nudgeY_;
  DepthGuard guard(depth_);
  for (int i = 0; i < t->count(); ++i) t->setChild(i, item(false, false));
  if (closer != 0) expect(closer);
  if (t->count() == 4 && !t->child(1)->isString()) t->setChild(1, WrapInSimpString(t->takeChild(1)));
  return t;
}

std::unique_ptr<eExpr> EncodingReader::scripts() {
  return tmpl(20483, 0);  // three children and no closing brace
}

std::vector<std::unique_ptr<eExpr>> EncodingReader::itemsToEnd(int count) {
  std::vector<std::unique_ptr<eExpr>> items;
  for (;;) {
    if (old_ && static_cast<int>(items.size()) == count) break;
    std::unique_ptr<eExpr> e = item(!old_, false);
    if (!e) break;
    if (e->isString()) Bad();
    if (static_cast<int>(items.size()) == kMaxStringItems) Bad();
    items.push_back(std::move(e));
  }
  return items;
}

void EncodingReader::fill(eExpr& parent, std::vector<std::unique_ptr<eExpr>> items) {
  for (std::size_t i = 0; i < items.size(); ++i) parent.setChild(static_cast<int>(i), std::move(items[i]));
}

std::unique_ptr<eExpr> EncodingReader::string() {
  const ItemLook look = this->look();
  const std::int32_t count = InRange(readInt(), 0, kMaxStringItems);
  DepthGuard guard(depth_);
  auto items = itemsToEnd(count);
  auto s = NewSimpString(static_cast<int>(items.size()));
  fill(*s, std::move(items));
  return look.put(std::move(s));
}

std::unique_ptr<eExpr> EncodingReader::oneItemString() {
  const ItemLook look = this->look();
  DepthGuard guard(depth_);
  std::unique_ptr<eExpr> e = item(false, true);
  if (e->isString()) Bad();
  auto s = NewSimpString(1);
  s->setChild(0, std::move(e));
  return look.put(std::move(s));
}

void EncodingReader::ruler(eDxString& p) {
  const std::int32_t n = InRange(readInt(), 0, kTabStops);
  int i = 0;
  for (; i < n; ++i) {
    const std::int32_t kind = InRange(readInt(), 0, 7);
    std::int32_t position = InRange(readInt(), 0, kEmptyTabPosition);
    if (n == kTabStops && position == 7808) position = kEmptyTabPosition;
    p.tabs[static_cast<std::size_t>(i)] = MakeTabStop(position, kind);
  }
  for (; i < kTabStops; ++i)
    p.tabs[static_cast<std::size_t>(i)] = MakeTabStop(kEmptyTabPosition, TabKindOf(p.tabs[static_cast<std::size_t>(i)]));
  p.inheritRuler = InRange(readInt(), 0, 1) != 0;
  readInt();
  readInt();
  expect('}');
}

std::unique_ptr<eExpr> EncodingReader::paragraph() {
  const ItemLook look = this->look();
  const std::int32_t count = InRange(readInt(), 0, kMaxStringItems);
  const std::int32_t vertical = InRange(readInt(), 0, 4);
  const std::int32_t line = InRange(readInt(), 0, 2);
  const std::int32_t width = InRange(readInt(), 1, 30000);
  DepthGuard guard(depth_);
  const bool wasOld = old_;
  old_ = false;  // a paragraph's items always run to their closing brace
  auto items = itemsToEnd(count);
  old_ = wasOld;
  auto p = NewDxString(static_cast<int>(items.size()), nullptr);
  fill(*p, std::move(items));
  p->verticalAlign = static_cast<std::uint8_t>(vertical);
  p->lineAlign = static_cast<std::uint8_t>(line);
  p->width = width;
  ruler(*p);
  return look.put(std::move(p));
}

std::unique_ptr<eExpr> EncodingReader::matrix() {
  const ItemLook look = this->look();
  const std::int32_t rows = readInt(), columns = readInt();
  CheckMatrixSize(rows, columns);
  if (rows > kMaxMatrixCells / columns) Bad();
  const std::int32_t kind = InRange(readInt(), 0, 1);
  std::unique_ptr<eMatrix> m;
  if (kind == 0) m = NewSimpMatrix(rows, columns);
  else m = NewDxMatrix(rows, columns, nullptr);
  DepthGuard guard(depth_);
  for (int i = 0; i < rows * columns; ++i) m->setChild(i, item(false, false));
  if (kind == 1) {
    DxOptions& o = static_cast<eDxMatrix&>(*m).options;
    o.vertical = static_cast<std::uint8_t>(InRange(readInt(), 0, 2));
    o.horizontal = static_cast<std::uint8_t>(InRange(readInt(), 0, 255));
    o.ownRowHeights = static_cast<std::uint8_t>(InRange(readInt(), 0, 1));
    o.ownColumnWidths = static_cast<std::uint8_t>(InRange(readInt(), 0, 1));
    readInt();
    o.tightEdges = static_cast<std::uint8_t>(InRange(readInt(), 0, 1));
    readInt();
    readInt();
    for (std::uint32_t& r : o.horizontalRules) r = static_cast<std::uint32_t>(readInt());
    for (std::uint32_t& r : o.verticalRules) r = static_cast<std::uint32_t>(readInt());
  }
  expect(old_ ? ']' : '}');
  return look.put(std::move(m));
}

std::unique_ptr<eExpr> EncodingReader::column() {
  const ItemLook look = this->look();
  const std::int32_t n = readInt();
  CheckMatrixSize(n, 1);
  if (n > kMaxMatrixCells) Bad();
  const std::int32_t second = readInt();
  std::unique_ptr<eMatrix> m;
  if (second == 1) {
    m = NewSimpMatrix(n, 1);
  } else {
    auto d = NewDxMatrix(n, 1, nullptr);
    d->options.horizontal = static_cast<std::uint8_t>(InRange(second, 0, 255));
    m = std::move(d);
  }
  DepthGuard guard(depth_);
  for (int i = 0; i < n; ++i) m->setChild(i, item(false, false));
  expect('}');
  return look.put(std::move(m));
}

bool EncodingReader::command(std::unique_ptr<eExpr>* out) {
  const int letter = next();
  switch (letter) {
    case 'b': background(); return false;
    case 'f': colour_ = InRange(readInt(), 0, 255); break;
    case 'g': {
      WinUfo* picture = ReadPictureData(in_, pixelsLeft_);
      const dobj::StyleRecord s = currentStyle();
      auto u = NewUFO(picture, &s, colour_);
      u->nudgeX = nudgeX_, u->nudgeY = nudgeY_;
      *out = std::move(u);
      break;
    }
    case 'h': {
      // An old fence around the next item: its fields are read and the item stands alone.
      const std::int32_t form = readInt();
      if (form == 0) {
        readInt();
      } else if (form == 1) {
        for (int c = next(); c != '~'; c = next())
          if (c == '{') readInt();
      }
      break;
    }
    default: break;
  }
  in_.skipTo('}');
  return *out != nullptr;
}

void EncodingReader::background() {
  std::int32_t c[3];
  for (std::int32_t& v : c) v = InRange(readInt(), -1, 255);
  hasBackground = c[0] >= 0 && c[1] >= 0 && c[2] >= 0;
  for (int i = 0; i < 3; ++i) back[i] = hasBackground ? static_cast<std::uint8_t>(c[i]) : 255;
  in_.skipTo('}');
}

std::unique_ptr<eExpr> EncodingReader::item(bool endAllowed, bool single) {
  nudgeX_ = nudgeY_ = 0;
  for (;;) {
    const int c = next();
    if (c < ' ' || c >= 127) Bad();
    if (IsLetter(c) || IsDigit(c)) return run(c, single);
    switch (c) {
      case ',': case '-': case '.': case '/': return escape(c);
      case ' ': return pseudo('s');
      case '!': return pseudo('t');
      case '\'': return pseudo(static_cast<char>(InRange(readInt(), 32, 126)));
      case '"': fontDefinition(); break;
      case ':': {
        const std::int32_t i = readInt();
        font_ = i >= 0 && i < static_cast<std::int32_t>(fonts_.size()) ? fonts_[static_cast<std::size_t>(i)] : FontEntry{};
        break;
      }
      case ';': {
        const std::int32_t s = readInt();
        if (!ValidSize(s)) Bad();
        size_ = s;
        break;
      }
      case '&': packedStyle(readInt()); break;
      case '=': legacyStyle(readInt()); break;
      case '@':
        nudgeX_ = InRange(readInt(), -32768, 32767);
        nudgeY_ = InRange(readInt(), -32768, 32767);
        break;
      case '<': return tmpl(static_cast<TemplateCode>(InRange(readInt(), 0, 0xFFFF)), old_ ? '>' : '}');
      case '$': return scripts();
      case '(': return string();
      case '^': return oneItemString();
      case '_': return finish(NewEmptySimpString());
      case ')': return paragraph();
      case '[': return matrix();
      case '{': return column();
      case '~': return asian();
      case '`': {
        std::unique_ptr<eExpr> node;
        if (command(&node)) return node;
        break;
      }
      case '|': in_.skipTo('|'); break;
      case '}':
        if (endAllowed) return nullptr;
        Bad();
      default: in_.skipTo('}'); break;
    }
  }
}

// Follows a path of child indexes from the root; null when it leaves the tree or does not
// end on a row.
eString* FollowPath(oIStream& in, eExpr& root, bool* valid) {
  eExpr* at = &root;
  for (int steps = 0;; ++steps) {
    const std::int32_t i = in.readInt();
    if (i == -9) break;
    if (steps > kMaxEncodingDepth) RaiseError(kMsgNotebookDataError);
    at = at ? at->child(i) : nullptr;
  }
  if (!at || !at->isString()) *valid = false;
  return at && at->isString() ? static_cast<eString*>(at) : nullptr;
}

// A row aligned with a row inside one of its own items would measure itself without end:
// no writer links such rows, so a ring that holds a row and one of its ancestors is damage.
void CheckRings(eExpr& root) {
  std::unordered_map<const eExpr*, int> ringOf;
  std::vector<eExpr*> stack{&root};
  int rings = 0;
  while (!stack.empty()) {
    eExpr* e = stack.back();
    stack.pop_back();
    const auto* s = e->isString() ? static_cast<const eString*>(e) : nullptr;
    if (s && s->ringNext() != s && !ringOf.count(s)) {
      ++rings;
      const eString* m = s;
      do {
        ringOf[m] = rings;
        m = m->ringNext();
      } while (m != s);
    }
    for (int i = 0; i < e->count(); ++i)
      if (e->child(i)) stack.push_back(e->child(i));
  }
  for (const auto& [node, ring] : ringOf)
    for (const eExpr* up = node->parent(); up; up = up->parent())
      if (auto it = ringOf.find(up); it != ringOf.end() && it->second == ring) Bad();
}

void EncodingReader::linkRecords(eExpr& root) {
  for (;;) {
    const int c = in_.getChar();
    if (c != '`') {
      if (c >= 0) in_.unGetChar(c);
      break;
    }
    const int letter = next();
    if (letter != 'c') Bad();  // only link records follow the root item
    bool valid = true;
    eString* a = FollowPath(in_, root, &valid);
    eString* b = FollowPath(in_, root, &valid);
    expect('}');
    if (valid) JoinAlignRing(*a, *b);
  }
  CheckRings(root);
}

void Expect(oIStream& in, const char* text) {
  for (; *text; ++text)
    if (in.getChar() != static_cast<unsigned char>(*text)) RaiseError(kMsgNotebookDataError);
}

}  // namespace

DecodedExpr ReadExprEncoding(oIStream& in) {
  Expect(in, "]|Expr|[");
  const int c = in.getChar();
  const bool current = c == '#';
  if (current) {
    if (in.readInt() > kLaterVersion) GetUserServices().ShowNote(kMsgEncodingFromLaterVersion);
  } else {
    if (c < 0) RaiseError(kMsgNotebookDataError);
    in.unGetChar(c);
  }
  EncodingReader reader(in, !current);
  DecodedExpr result;
  result.root = reader.item(false, false);
  reader.linkRecords(*result.root);
  Expect(in, "]|[");
  result.hasBackground = reader.hasBackground;
  result.backRed = reader.back[0], result.backGreen = reader.back[1], result.backBlue = reader.back[2];
  return result;
}

DecodedExpr ReadExprEncodingMem(const char* text, std::size_t length) {
  std::unique_ptr<oIMemoryStream> in = NewIMemoryStream(text, length);
  return ReadExprEncoding(*in);
}

}  // namespace calvora

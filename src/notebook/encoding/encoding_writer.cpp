// The writer of the display-object encoding: one function per display class, chosen by the
// node's class queries, writing a font, size, style, colour or nudge only when it changes.
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/io/stream.h"
#include "core/io/string_stream.h"
#include "core/user_abort.h"
#include "display/objects/foreign_object.h"
#include "display/objects/leaf.h"
#include "display/objects/paragraph.h"
#include "display/objects/row.h"
#include "display/objects/style_table.h"
#include "display/objects/word.h"
#include "display/templates/matrix.h"
#include "display/templates/template.h"
#include "message_numbers.h"
#include "notebook/encoding/encoding_picture.h"
#include "notebook/encoding/expr_encoding.h"

namespace calvora {

namespace {

constexpr int kMaxFonts = 50;
constexpr TemplateCode kScriptsCode = 20483;

class EncodingWriter {
 public:
  EncodingWriter(oOStream& out, const ExprEncodingOptions& options)
      : out_(out), options_(options), prefix_(options.linePrefix ? options.linePrefix : ""),
        cutAt_(out.count()) {}

  void whole(const eExpr& root);

 private:
  void node(const eExpr& e);
  void base(const eExpr& e);
  void leafStyle(const eChar& c);
  void font(const std::string& name);
  void word(const eWord& w);
  void asian(const eWord& w);
  void pseudo(const ePseudo& p);
  void picture(const eUFO& u);
  void tmpl(const eTemplate& t);
  void string(const eString& s);
  void paragraph(const eDxString& p);
  void matrix(const eMatrix& m);
  void links(const eExpr& root);
  void cut(int reserve);
  void putInt(std::int32_t v) { out_.writeInt(v); }
  void put(char c) { out_.writeChar(c); }

  oOStream& out_;
  const ExprEncodingOptions& options_;
  std::string prefix_;
  std::int64_t cutAt_;
  std::vector<std::string> fonts_;
  std::string lastFont_;
  bool fontWritten_ = false;
  std::int32_t lastSize_ = -1;
  std::int32_t lastStyle_ = -1;
  int lastColour_ = 0;
};

void EncodingWriter::cut(int reserve) {
  if (out_.count() - cutAt_ <= 72 - reserve) return;
  if (!prefix_.empty()) {
    put('|');
    out_.writeString(prefix_.c_str());
    put('|');
  }
  cutAt_ = out_.count();
}

// Every node starts with its nudge (any that is not zero: the reader starts each item at
// zero) and its colour when it differs from the last one written.
void EncodingWriter::base(const eExpr& e) {
  cut(12);
  if (e.nudgeX != 0 || e.nudgeY != 0) {
    put('@');
    putInt(e.nudgeX);
    putInt(e.nudgeY);
  }
  if (e.colour != lastColour_) {
    out_.writeString("`f");
    putInt(e.colour);
    put('}');
    lastColour_ = e.colour;
  }
  CheckUserAbort();
}

std::int32_t PackEncodingStyle(const dobj::StyleRecord& s) {
  std::int32_t v = (s.bold & 3) | (s.italicKind & 7) << 2 | (s.underline & 3) << 5;
  for (int i = 0; i < dobj::kFurtherCodes; ++i) v |= (s.further[i] & 3) << (7 + 2 * i);
  return v | (s.squeeze & 7) << 15;
}

void EncodingWriter::font(const std::string& name) {
  if (fontWritten_ && name == lastFont_) return;
  std::size_t index = 0;
  while (index < fonts_.size() && fonts_[index] != name) ++index;
  if (index == fonts_.size()) {
    if (fonts_.size() == kMaxFonts) RaiseError(kMsgTooManyEncodingFonts);
    fonts_.push_back(name);
    put('"');
    putInt(static_cast<std::int32_t>(index));
    for (unsigned char c : name) {
      if (c < ' ' || c > 'z' || c == '^') {
        put('{');
        putInt(c);
      } else {
        put(static_cast<char>(c));
      }
    }
    put('|');
  }
  put(':');
  putInt(static_cast<std::int32_t>(index));
  lastFont_ = name;
  fontWritten_ = true;
}

void EncodingWriter::leafStyle(const eChar& c) {
  base(c);
  dobj::StyleRecord s = c.ownStyle();
  if (options_.relative) dobj::RelativeStyle(s, dobj::StyleEntry(dobj::kBaseTextStyle));
  font(std::string(s.face()));
  if (s.size != lastSize_) {
    put(';');
    putInt(s.size);
    lastSize_ = s.size;
  }
  const std::int32_t packed = PackEncodingStyle(s);
  if (packed != lastStyle_) {
    put('&');
    putInt(packed);
    lastStyle_ = packed;
  }
}

void EncodingWriter::word(const eWord& w) {
  leafStyle(w);
  for (unsigned char b : w.text()) {
    if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9')) {
      put(static_cast<char>(b));
    } else {
      put(static_cast<char>(',' + (b >> 6)));
      put(static_cast<char>((b & 63) + 32));
    }
  }
}

void EncodingWriter::asian(const eWord& w) {
  leafStyle(w);
  const std::string_view t = w.text();
  const int codes = static_cast<int>(t.size() / 2);
  put('~');
  putInt(codes);
  for (int i = 0; i < codes; ++i) {
    const auto lo = static_cast<unsigned char>(t[2 * i]), hi = static_cast<unsigned char>(t[2 * i + 1]);
    putInt(lo | hi << 8);
  }
  out_.writeString("L}");
}

void EncodingWriter::pseudo(const ePseudo& p) {
  leafStyle(p);
  if (p.code() == 's') {
    put(' ');
  } else if (p.code() == 't') {
    put('!');
  } else {
    put('\'');
    putInt(static_cast<unsigned char>(p.code()));
  }
}

void EncodingWriter::picture(const eUFO& u) {
  leafStyle(u);
  out_.writeString("`g");
  PictureWriteOptions o;
  o.separator = prefix_.empty() ? "||" : "|" + prefix_ + "|";
  o.includeBitmaps = options_.includeBitmaps;
  o.includeObjectData = options_.includeObjectData;
  WritePictureData(out_, *u.picture(), o);
  put('}');
}

void EncodingWriter::tmpl(const eTemplate& t) {
  base(t);
  const TemplateCode code = t.templateCode();
  if (code == kScriptsCode) {
    put('$');
    for (int i = 0; i < 3; ++i) node(*t.child(i));
    return;
  }
  put('<');
  putInt(code);
  for (int i = 0; i < t.count(); ++i) node(*t.child(i));
  put('}');
}

void EncodingWriter::string(const eString& s) {
  base(s);
  const bool alone = s.ringNext() == &s;
  if (alone && s.count() == 0) {
    put('_');
    return;
  }
  if (alone && s.count() == 1 &&
      (!s.child(0)->isWord() || static_cast<const eWord*>(s.child(0))->length() == 1)) {
    put('^');
    node(*s.child(0));
    return;
  }
  put('(');
  putInt(s.count());
  for (int i = 0; i < s.count(); ++i) node(*s.child(i));
  put('}');
}

void EncodingWriter::paragraph(const eDxString& p) {
  base(p);
  put(')');
  putInt(p.count());
  putInt(p.verticalAlign);
  putInt(p.lineAlign);
  putInt(p.width);
  for (int i = 0; i < p.count(); ++i) node(*p.child(i));
  cut(35);
  put('}');
  std::vector<std::uint16_t> used;
  for (std::uint16_t t : p.tabs)
    if (t < kEmptyTabStop && used.size() < kTabStops) used.push_back(t);
  putInt(static_cast<std::int32_t>(used.size()));
  for (std::uint16_t t : used) {
    putInt(TabKindOf(t));
    putInt(TabPosition(t));
  }
  putInt(p.inheritRuler ? 1 : 0);
  putInt(-9);
  putInt(-9);
  put('}');
}

void EncodingWriter::matrix(const eMatrix& m) {
  base(m);
  put('[');
  putInt(m.rows());
  putInt(m.columns());
  putInt(m.isDxMatrix() ? 1 : 0);
  for (int i = 0; i < m.count(); ++i) node(*m.child(i));
  if (m.isDxMatrix()) {
    const DxOptions& o = static_cast<const eDxMatrix&>(m).options;
    for (int v : {int(o.vertical), int(o.horizontal), int(o.ownRowHeights), int(o.ownColumnWidths), 0,
                  int(o.tightEdges), 0, 0})
      putInt(v);
    for (std::uint32_t r : o.horizontalRules) putInt(static_cast<std::int32_t>(r));
    for (std::uint32_t r : o.verticalRules) putInt(static_cast<std::int32_t>(r));
  }
  put('}');
}

void EncodingWriter::node(const eExpr& e) {
  if (e.isWord()) {
    const auto& w = static_cast<const eWord&>(e);
    return w.isAsian() ? asian(w) : word(w);
  }
  if (e.isUFO()) return picture(static_cast<const eUFO&>(e));
  if (const auto* p = dynamic_cast<const ePseudo*>(&e)) return pseudo(*p);
  if (e.isDxString()) return paragraph(static_cast<const eDxString&>(e));
  if (e.isString()) return string(static_cast<const eString&>(e));
  if (e.isMatrix()) return matrix(static_cast<const eMatrix&>(e));
  if (e.isTemplate()) {
    if (const auto* h = dynamic_cast<const eHeader*>(&e); h && h->child(0)) return node(*h->child(0));
    return tmpl(static_cast<const eTemplate&>(e));
  }
  RaiseError(kMsgNotebookDataError);  // a class the encoding has no form for
}

// The path of a node: its child indexes from the root down, ended by -9.
void WritePath(oOStream& out, const eExpr& root, const eExpr& n) {
  std::vector<int> path;
  for (const eExpr* at = &n; at != &root && at->parent(); at = at->parent()) path.push_back(at->index());
  for (auto it = path.rbegin(); it != path.rend(); ++it) out.writeInt(*it);
  out.writeInt(-9);
}

bool InTree(const eExpr& root, const eExpr& n) {
  for (const eExpr* at = &n; at; at = at->parent())
    if (at == &root) return true;
  return false;
}

void EncodingWriter::links(const eExpr& root) {
  std::vector<const eExpr*> stack{&root};
  while (!stack.empty()) {
    const eExpr* e = stack.back();
    stack.pop_back();
    if (e->isString()) {
      const auto* s = static_cast<const eString*>(e);
      if (s->ringNext() != s && InTree(root, *s->ringNext())) {
        out_.writeString("`c");
        WritePath(out_, root, *s);
        WritePath(out_, root, *s->ringNext());
        put('}');
      }
    }
    for (int i = e->count() - 1; i >= 0; --i)
      if (e->child(i)) stack.push_back(e->child(i));
  }
}

void EncodingWriter::whole(const eExpr& root) {
  const eExpr* top = &root;
  if (const auto* h = dynamic_cast<const eHeader*>(top); h && h->child(0)) top = h->child(0);
  out_.writeString("]|Expr|[#");
  putInt(kExprEncodingVersion);
  out_.writeString("`b");
  for (int c : {int(options_.backRed), int(options_.backGreen), int(options_.backBlue)})
    putInt(options_.hasBackground ? c : -1);
  put('}');
  node(*top);
  links(*top);
  out_.writeString("]|[");
}

}  // namespace

void WriteExprEncoding(oOStream& out, const eExpr& root, const ExprEncodingOptions& options) {
  EncodingWriter(out, options).whole(root);
}

std::string ExprEncodingText(const eExpr& root, const ExprEncodingOptions& options) {
  oOStringStream sink;
  WriteExprEncoding(sink, root, options);
  return sink.take();
}

}  // namespace calvora

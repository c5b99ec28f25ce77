#include "notebook/catalog/catalog_walk.h"

#include <string>

#include "core/io/stream.h"
#include "display/objects/leaf.h"
#include "display/objects/paragraph.h"
#include "display/objects/row.h"
#include "display/objects/style_table.h"
#include "display/objects/word.h"
#include "display/templates/matrix.h"
#include "display/templates/rules.h"
#include "display/templates/scripts.h"
#include "display/templates/template.h"
#include "notebook/catalog/text_catalog.h"

namespace calvora {
namespace {

void Template(int n, const CatalogChildStep& step) { ExpandCatalogTemplate(0, n, step); }

void WriteLetter(int k) {
  Generator().out->writeChar('?');
  Generator().out->writeChar('a' + k);
}

// Child i's text, or "?" and the letter of the reference when the node has no child i.
void EmitChild(const eExpr& node, int i, int letter) {
  if (const eExpr* c = node.child(i))
    GenerateNode(*c);
  else
    WriteLetter(letter);
}
void EmitChild(const eExpr& node, int k) { EmitChild(node, k, k); }

// A template whose letters emit the node's children.
void ChildTemplate(const eExpr& node, int n) {
  Template(n, [&](int k) { EmitChild(node, k); });
}

bool HasItems(const eExpr& node, int k) {
  const eExpr* c = node.child(k);
  return c && c->count() > 0;
}

// ---- Leaves

// The first catalogue font whose face is that of the style (-1 when none is).
int CatalogFontOf(const dobj::StyleRecord& s) {
  const TextCatalog& cat = ActiveCatalog();
  for (int i = 0; i < kCatalogFonts; ++i)
    if (cat.fontSet[static_cast<std::size_t>(i)] && cat.fonts[static_cast<std::size_t>(i)].face() == s.face())
      return i;
  return -1;
}

bool FaceIs(const dobj::StyleRecord& s, int font) {
  const TextCatalog& cat = ActiveCatalog();
  return cat.fontSet[static_cast<std::size_t>(font)] && cat.fonts[static_cast<std::size_t>(font)].face() == s.face();
}

void StyleChange(int was, int now, int grows) {
  if (now > was) Template(grows, nullptr);
  if (now < was) Template(grows + 1, nullptr);
}

// The leaf's style over the base text style: face, bold, italic and underline changes, and
// the character block of the new face. Only fonts 0 to 15 have blocks of their own; a face
// of a higher catalogue font goes through block 1 like any other face.
void StyleStep(const eChar& leaf) {
  GeneratorState& g = Generator();
  dobj::StyleRecord s = dobj::StyleEntry(dobj::kBaseTextStyle);
  dobj::StyleRecord own;
  dobj::UnpackStyle(leaf.style, own);
  dobj::ApplyStyle(s, own);
  if (s.face() != g.current.face()) Template(FaceIs(s, 0) ? 98 : FaceIs(s, 1) ? 99 : 96, nullptr);
  StyleChange(g.current.bold, s.bold, 104);
  StyleChange(g.current.italic, s.italic, 106);
  StyleChange(g.current.underline, s.underline, 108);
  g.current = s;
  const int font = CatalogFontOf(s);
  g.block = font >= 0 && font < 16 ? 2 + font : 1;
}

void WriteChar(unsigned char c) { ExpandCatalogTemplate(Generator().block, c, nullptr); }

void GeneratePseudo(const ePseudo& p) {
  StyleStep(p);
  switch (p.code()) {
    case 's': WriteChar(' '); break;
    case 'T': WriteChar('\t'); break;
    case 't': Template(32, nullptr); break;
    case '/': Template(33, nullptr); break;
    case '\\': Template(34, nullptr); break;
    case '-': Template(35, nullptr); break;
    case '|': Template(36, nullptr); break;
    case 'l': Template(37, nullptr); break;
    case 'h': Template(38, nullptr); break;
    default: Template(0, nullptr); break;
  }
}

void GenerateWord(const eWord& w) {
  StyleStep(w);
  if (w.isAsian()) {
    Generator().out->write(w.text().data(), w.text().size());
    return;
  }
  for (char c : w.text()) WriteChar(static_cast<unsigned char>(c));
}

// ---- Rows and grids

void GenerateRow(const eExpr& row, int open) {
  Template(open, nullptr);
  for (int i = 0; i < row.count(); ++i)
    if (const eExpr* c = row.child(i)) GenerateNode(*c);
  Template(open + 1, nullptr);
}

void GenerateMatrix(const eMatrix& m) {
  const eExpr* first = m.cell(0, 0);
  if (m.columns() == 1 && first && first->isDxString()) {
    for (int r = 0; r < m.rows(); ++r) {
      if (r > 0) Generator().out->writeChar('\n');
      if (const eExpr* c = m.cell(r, 0)) GenerateNode(*c);
    }
    return;
  }
  Template(120, [&](int k) {
    if (k > 1) return WriteLetter(k);
    Generator().out->writeString(std::to_string(k == 0 ? m.rows() : m.columns()).c_str());
  });
  for (int r = 0; r < m.rows(); ++r) {
    if (r > 0) Template(122, nullptr);
    for (int c = 0; c < m.columns(); ++c) {
      if (c > 0) Template(121, nullptr);
      if (const eExpr* cell = m.cell(r, c)) GenerateNode(*cell);
    }
  }
  Template(123, nullptr);
}

// ---- Templates

int FractionTemplate(std::uint32_t form) {
  switch (form) {
    case 1: return 0;
    case 6: return 1;
    case 2: return 2;
    case 7: return 3;
    case 5: return 4;
    default: return -1;
  }
}

void GenerateFence(const eFence& f) {
  const int v = f.vertical() ? 32 : 0;
  Template(128 + v + f.leftKind(), [&](int k) {
    if (k != 0) {
      WriteLetter(k);
      return;
    }
    Template(144 + v + f.rightKind(), [&](int j) { EmitChild(f, j); });
  });
}

int IntegralTemplate(std::uint32_t s) {
  if (s & 0x08) return 21;
  if (s & 0x80) return s & 0x10 ? 22 : 23;
  if (s & 0x10) return s & 0x20 ? 25 : 24;
  const int signs = static_cast<int>(s & 15);
  return (signs < 3 ? 2 * signs + 26 : 30) | (s & 0x20 ? 1 : 0);
}

void GenerateTensor(const eTensor& t) {
  Template(16, [&](int k) { EmitChild(t, 0, k); });
  for (int i = 1; i < t.count(); ++i)
    Template((t.subtype >> i) & 1 ? 17 : 18, [&](int k) { EmitChild(t, i, k); });
  Template(19, nullptr);
}

void GenerateTreeNode(const eTreeNode& t) {
  Template(101, [&](int k) { EmitChild(t, 0, k); });
  for (int i = 1; i < t.count(); ++i) Template(102, [&](int k) { EmitChild(t, i, k); });
  Template(103, nullptr);
}

// The chain of script templates: each step takes the number of the letter that called it;
// letter "a" (0) goes on down the chain, the others emit a child.
class ScriptChain {
 public:
  explicit ScriptChain(const eSSScript& s) : s_(s), f_(static_cast<int>(s.subtype)), o_((f_ >> 2) & 1) {}

  void top() {
    if (f_ & 4)
      T(8, &ScriptChain::A);
    else
      A(0);
  }

 private:
  using Step = void (ScriptChain::*)(int);
  void T(int n, Step step) { Template(n, [this, step](int k) { (this->*step)(k); }); }
  void emit(int i, int k) { EmitChild(s_, i, k); }

  void A(int k) {
    if (k != 0) return emit(0, k);
    if (f_ & 1)
      T(10, &ScriptChain::B);
    else
      B(0);
  }
  void B(int k) {
    if (k != 0) return emit(k + o_ + 2 - (f_ & 8 ? 2 : 0) + (f_ & 2 ? 2 : 0), k);
    if (f_ & 8) return C(0);
    if (!HasItems(s_, o_ ? 2 : 1)) return T(11, &ScriptChain::D);
    if (HasItems(s_, o_ ? 3 : 2)) return T(12, &ScriptChain::C);
    T(13, &ScriptChain::E);
  }
  void C(int k) {
    if (k != 0) return emit(k + o_, k);
    if (f_ & 2)
      T(9, &ScriptChain::F);
    else
      F(0);
  }
  void D(int k) { k != 0 ? emit(o_ ? 3 : 2, k) : C(0); }
  void E(int k) { k != 0 ? emit(o_ ? 2 : 1, k) : C(0); }
  void F(int k) { k != 0 ? emit(k + o_ + (f_ & 8 ? 0 : 2), k) : emit(o_, k); }

  const eSSScript& s_;
  int f_, o_;
};

bool GenerateTemplate(const eExpr& node) {
  if (auto* f = dynamic_cast<const eFraction*>(&node)) {
    const int n = FractionTemplate(f->subtype);
    if (n >= 0) ChildTemplate(node, n);
  } else if (dynamic_cast<const eRoot*>(&node)) {
    ChildTemplate(node, HasItems(node, 1) ? 6 : 5);
  } else if (dynamic_cast<const eLongDivision*>(&node)) {
    ChildTemplate(node, 7);
  } else if (dynamic_cast<const eOverstrike*>(&node)) {
    ChildTemplate(node, 15);
  } else if (auto* b = dynamic_cast<const eBox*>(&node)) {
    ChildTemplate(node, b->subtype & 0x10 ? 56 : 48);
  } else if (auto* fence = dynamic_cast<const eFence*>(&node)) {
    GenerateFence(*fence);
  } else if (auto* m = dynamic_cast<const eMark*>(&node)) {
    ChildTemplate(node, 63 + m->kind() + (m->subtype & 0x20 ? 16 : 0));
  } else if (auto* i = dynamic_cast<const eIntegral*>(&node)) {
    ChildTemplate(node, IntegralTemplate(i->subtype));
  } else if (auto* t = dynamic_cast<const eTreeNode*>(&node)) {
    GenerateTreeNode(*t);
  } else if (auto* t = dynamic_cast<const eTensor*>(&node)) {
    GenerateTensor(*t);
  } else if (auto* s = dynamic_cast<const eSSScript*>(&node)) {
    ScriptChain(*s).top();
  } else if (dynamic_cast<const eHeader*>(&node)) {
    // The root of a text item's tree stands for its one child.
    EmitChild(node, 0);
  } else {
    return false;
  }
  return true;
}

}  // namespace

void GenerateNode(const eExpr& node) {
  if (auto* p = dynamic_cast<const ePseudo*>(&node)) return GeneratePseudo(*p);
  if (auto* w = dynamic_cast<const eWord*>(&node)) return GenerateWord(*w);
  if (node.isUFO()) return;
  if (auto* c = dynamic_cast<const eChar*>(&node)) return StyleStep(*c);
  if (node.isDxString()) return GenerateRow(node, 114);
  if (dynamic_cast<const eSimpString*>(&node)) return GenerateRow(node, 112);
  if (auto* m = dynamic_cast<const eMatrix*>(&node)) return GenerateMatrix(*m);
  if (node.isTemplate()) GenerateTemplate(node);
}

}  // namespace calvora

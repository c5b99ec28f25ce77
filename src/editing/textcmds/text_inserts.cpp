// What the insertion codes (0x4000-0x5FFF) put at the selection of typeset text.
#include <string>
#include <string_view>
#include <utility>

#include "core/nodes/constructors.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/unique_tree.h"
#include "display/build/th2expr.h"
#include "display/objects/leaf.h"
#include "display/objects/row.h"
#include "display/objects/style_table.h"
#include "display/objects/word.h"
#include "display/templates/matrix.h"
#include "display/templates/rules.h"
#include "display/templates/scripts.h"
#include "editing/palettes/name_buttons.h"
#include "editing/text/text_insert.h"
#include "editing/text/text_typing.h"
#include "editing/textcmds/text_cmd_state.h"

namespace calvora {

namespace {

using Node = std::unique_ptr<eExpr>;

constexpr int kSymbolStyle = 2;
constexpr int kBoldItalicStyle = 13;
constexpr std::uint32_t kFenceParens = 17;
constexpr std::uint32_t kFenceLeftBrace = 32;

Node Ph(TextEditState& ed) { return NewPlaceholder(ed, 0, true); }
// The "?" word of a placeholder, for a row of several items.
Node PhWord(TextEditState& ed) { return NewPlaceholder(ed, 0, true)->takeChild(0); }

dobj::StyleRecord SelectionStyle(TextCommandRun& run) {
  dobj::StyleRecord s = dobj::UnsetStyle();
  CollectSelectionStyle(run.ed, run.record, s, true, true);
  return s;
}

const dobj::StyleRecord& SymbolStyle() { return dobj::StyleEntry(kSymbolStyle); }

// A row of the items in order.
Node RowOf(std::vector<Node> items) {
  auto row = NewSimpString(static_cast<int>(items.size()));
  for (std::size_t i = 0; i < items.size(); ++i) row->setChild(static_cast<int>(i), std::move(items[i]));
  return row;
}

Node Space(const dobj::StyleRecord& style) { return NewPseudo('s', &style, 0); }

// One word per character, a space pseudo character for each blank.
Node RowText(std::string_view text, const dobj::StyleRecord& style) {
  std::vector<Node> items;
  for (char c : text) items.push_back(c == ' ' ? Space(style) : Node(NewWord(std::string_view(&c, 1), 0, style, 0)));
  return RowOf(std::move(items));
}

Node Word(std::string_view text, const dobj::StyleRecord& style) { return NewWord(text, 0, style, 0); }

// ? sign ?, the sign a Symbol-font character, in the symbol style.
Node SymbolRelation(TextEditState& ed, unsigned char sign) {
  const dobj::StyleRecord& s = SymbolStyle();
  std::vector<Node> items;
  items.push_back(PhWord(ed));
  items.push_back(Space(s));
  items.push_back(NewCharItem(sign, s, 0));
  items.push_back(Space(s));
  items.push_back(PhWord(ed));
  return RowOf(std::move(items));
}

Node Condition(TextEditState& ed, unsigned char sign, bool symbol, const dobj::StyleRecord& style) {
  std::vector<Node> items;
  items.push_back(PhWord(ed));
  items.push_back(Space(style));
  items.push_back(symbol ? NewCharItem(sign, SymbolStyle(), 0) : Word(std::string(1, static_cast<char>(sign)), style));
  items.push_back(Space(style));
  items.push_back(Word("0", style));
  return RowOf(std::move(items));
}

Node Conditional(TextCommandRun& run) {
  TextEditState& ed = run.ed;
  const dobj::StyleRecord style = SelectionStyle(run);
  auto m = NewSimpMatrix(2, 2);
  m->setCell(0, 0, Ph(ed));
  m->setCell(0, 1, Condition(ed, '<', false, style));
  m->setCell(1, 0, Ph(ed));
  m->setCell(1, 1, Condition(ed, 0xB3, true, style));
  return NewFence(WrapInSimpString(std::move(m)), kFenceLeftBrace);
}

Node BigOperator(TextCommandRun& run, unsigned char symbol) {
  TextEditState& ed = run.ed;
  const dobj::StyleRecord& s = SymbolStyle();
  // Subtype 14: the operand, the operator as base, the limits below and above.
  auto t = NewSSScript(Ph(ed), WrapInSimpString(NewCharItem(symbol, s, 0)), RowText("n = 1", SelectionStyle(run)), 4);
  t->setChild(3, WrapInSimpString(NewCharItem(0xA5, s, 0)));
  t->subtype = 14;
  return t;
}

Node Partial(TextEditState& ed) {
  const dobj::StyleRecord& s = SymbolStyle();
  std::vector<Node> below;
  below.push_back(NewCharItem(0xB6, s, 0));
  below.push_back(PhWord(ed));
  return NewFraction(WrapInSimpString(NewCharItem(0xB6, s, 0)), RowOf(std::move(below)));
}

// A limit of four placeholders (the second raised to "+" or "-" for a one-sided limit),
// typeset from the expression.
Node Limit(int side) {
  UniqueTree limit(MakeNary('l', 4));
  for (int i = 0; i < 4; ++i) {
    ObjHandle part = MakeUndefined();
    if (i == 1 && side != 0) part = MakeBinary('^', part, MakeName(side > 0 ? "+" : "-"));
    SetChild(limit.get(), i, part);
  }
  return Th2Expr(limit.get(), Th2ExprOptions{});
}

Node TreeNode(TextEditState& ed, std::uint16_t code) {
  const int n = code & 15;
  auto t = NewTreeNode(Ph(ed), n);
  for (int i = 1; i < n; ++i) t->setChild(i, Ph(ed));
  t->subtype = (code >> 4) & 1;
  return t;
}

Node Integral(TextEditState& ed, std::uint16_t code) {
  auto t = NewIntegral(3, Ph(ed), Ph(ed), Ph(ed));
  t->subtype = code & 0xFF;
  return t;
}

Node Tensor(TextEditState& ed) {
  auto t = NewTensor(Ph(ed), 3);
  for (int i = 1; i < 3; ++i) t->setChild(i, Ph(ed));
  return t;
}

Node Scripts(TextEditState& ed, bool sub, bool super) {
  if (sub && super) return NewSSScript(Ph(ed), Ph(ed), Ph(ed), 3);
  auto t = NewSSScript(Ph(ed), Ph(ed), nullptr, 2);
  t->subtype = super ? 1 : 0;
  return t;
}

// The templates 0x47xx and 0x48xx (operators and relations around placeholders).
Node OperatorTemplate(TextCommandRun& run) {
  TextEditState& ed = run.ed;
  const std::uint16_t code = run.code;
  switch (code) {
    case 0x4721: return RowText("?!", SelectionStyle(run));
    case 0x472A: return SymbolRelation(ed, 0xD7);
    case 0x472B: return RowText("? + ?", SelectionStyle(run));
    case 0x472D: case 0x480D: return RowText("? - ?", SelectionStyle(run));
    case 0x472F: return NewFraction(Ph(ed), Ph(ed));
    case 0x473C: return RowText("? < ?", SelectionStyle(run));
    case 0x473D: return RowText("? = ?", SelectionStyle(run));
    case 0x473E: return RowText("? > ?", SelectionStyle(run));
    case 0x4800: return NewIntegral(3, RowText("? d?", SelectionStyle(run)), NewEmptySimpString(), NewEmptySimpString());
    case 0x4801: return Conditional(run);
    case 0x4802: return SymbolRelation(ed, 0xB3);
    case 0x4803: return SymbolRelation(ed, 0xB9);
    case 0x4804: return SymbolRelation(ed, 0xA3);
    case 0x4805: return SymbolRelation(ed, 0xB4);
    case 0x4806: return SymbolRelation(ed, 0xB7);
    case 0x4807: case 0x480C: return RowText("-?", SelectionStyle(run));
    case 0x4808: {
      auto t = NewSSScript(Ph(ed), WrapInSimpString(Word("+", SelectionStyle(run))), nullptr, 2);
      t->subtype = 1;  // a superscript
      return t;
    }
    case 0x4809: case 0x4814: return Partial(ed);
    case 0x480A: return BigOperator(run, 0xE5);
    case 0x480B: return BigOperator(run, 0xD5);
    case 0x480E: return Limit(0);
    case 0x4811: return Limit(1);
    case 0x4812: return Limit(-1);
    case 0x4810: return RowText("?...?", SymbolStyle());
    case 0x4815: case 0x4816: {
      auto t = NewIntegral(3, Ph(ed), Ph(ed), Ph(ed));
      t->subtype = 0;
      return t;
    }
    default: return nullptr;
  }
}

void Colour(eExpr* node, int colour, int depth) {
  if (!node || depth > 2) return;
  node->colour = static_cast<std::uint8_t>(colour);
  for (int i = 0; i < node->count(); ++i) Colour(node->child(i), colour, depth + 1);
}

Node PseudoForCode(TextCommandRun& run) {
  TextEditState& ed = run.ed;
  if (run.code == 0x5330) return Word("e", SelectionStyle(run));
  dobj::StyleRecord style;
  int colour = 0;
  GetInsertionStyle(ed, &style, &colour);
  char c = '-';
  switch (run.code) {
    case 0x5302: c = 't'; break;
    case 0x5311: c = '|'; break;
    case 0x5312: c = '/'; break;
    case 0x5313: c = '\\'; break;
    case 0x531F: c = 'l'; break;
    case 0x5321: c = 'h'; break;
    default: break;
  }
  return NewPseudo(c, &style, colour);
}

Node DeclaredName(TextCommandRun& run) {
  bool function = false;
  const std::string name = GetNameStrFromKeyNum(run.code, &function);
  if (name.empty()) return nullptr;
  std::vector<Node> items;
  items.push_back(Word(name, SelectionStyle(run)));
  if (function) items.push_back(NewFence(Ph(run.ed), kFenceParens));
  return RowOf(std::move(items));
}

Node NodeForCode(TextCommandRun& run) {
  TextEditState& ed = run.ed;
  const std::uint16_t code = run.code;
  switch (code >> 8) {
    case 0x40: {
      const std::uint32_t fence = code == 0x4011 ? 288 : code == 0x4012 ? 258 : (code & 15) * 17u;
      return NewFence(Ph(ed), fence);
    }
    case 0x41: return NewMark(Ph(ed), code & 255);
    case 0x50: return DisplayObjForCode(ed, code);
    case 0x52: {
      const int rows = (code >> 4) & 15, columns = code & 15;
      CheckMatrixSize(rows, columns);
      return NewSimpMatrixFilled(ed, rows, columns);
    }
    case 0x53: return PseudoForCode(run);
    case 0x54: return code == 0x5401 ? CellNumberWord(run) : nullptr;
    case 0x56: return DeclaredName(run);
    case 0x55: return WrapInSimpString(NewCharItem(code & 0xFF, dobj::StyleEntry(kBoldItalicStyle), 0));
    default: return TemplateForCode(run);
  }
}

}  // namespace

Node TemplateForCode(TextCommandRun& run) {
  TextEditState& ed = run.ed;
  const std::uint16_t code = run.code;
  switch (code) {
    case 0x4201: return Scripts(ed, true, true);
    case 0x4202: return Scripts(ed, false, true);
    case 0x4203: return Scripts(ed, true, false);
    case 0x4204: return Tensor(ed);
    case 0x4205: return NewScriptsEveryPosition(ed);
    case 0x4206: case 0x4207: case 0x4208: case 0x4209: return NewScriptsOnePosition(ed, code);
    case 0x4301: return NewFraction(Ph(ed), Ph(ed));
    case 0x4302: {
      auto f = NewFraction(Ph(ed), Ph(ed));
      f->subtype = 2;
      return f;
    }
    case 0x4303: return NewRoot(Ph(ed), Ph(ed));
    case 0x4304: return NewRoot(Ph(ed), NewEmptySimpString());
    case 0x4305: return NewLongDivision(Ph(ed), Ph(ed), Ph(ed), Ph(ed));
    case 0x4401: return NewOverstrike(Ph(ed), Ph(ed));
    case 0x4402: return NewBox(Ph(ed));
    case 0x4403: {
      auto b = NewBox(Ph(ed));
      b->subtype = 16;
      return b;
    }
    case 0x4502: case 0x4503: case 0x4504: case 0x4512: case 0x4513: return TreeNode(ed, code);
    case 0x4600: case 0x4601: case 0x4602: case 0x4608: case 0x4610: case 0x4680: return Integral(ed, code);
    default: return OperatorTemplate(run);
  }
}

void InsertForCode(TextCommandRun& run) {
  Node node = NodeForCode(run);
  if (!node) return;
  Colour(node.get(), GetSelColor(run.ed, run.record), 0);
  // The insertion acts on the first record of the snapshot: the record being worked on is
  // put there for the time of it.
  std::vector<TextSelRec>& snap = run.ed.snapshot;
  const std::size_t at = run.recordIndex < snap.size() ? run.recordIndex : 0;
  if (snap.empty()) snap.push_back(run.record);
  std::swap(snap[0], snap[at]);
  snap[0] = run.record;
  InsertAtSel(run.session, std::move(node), true);
  if (at < snap.size()) std::swap(snap[0], snap[at]);
}

}  // namespace calvora

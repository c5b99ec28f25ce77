#include "editing/textcmds/text_command_fixture.h"

#include <cstdio>

#include "display/objects/leaf.h"
#include "display/objects/style_table.h"
#include "display/objects/word.h"
#include "display/templates/matrix.h"
#include "editing/text/text_edits.h"
#include "editing/textcmds/text_cmd_state.h"

namespace calvora::textcmds_test {

std::string Dump(const eExpr* n) {
  if (!n) return "-";
  if (n->isWord()) {
    std::string out;
    for (unsigned char c : static_cast<const eWord*>(n)->text()) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += c < 0x80 ? std::string(1, static_cast<char>(c)) : std::string(hex);
    }
    return out;
  }
  if (auto* p = dynamic_cast<const ePseudo*>(n)) {
    if (p->isSpace() && p->code() == 's') return "_";
    if (p->isTab()) return "T";
    return std::string("~") + p->code();
  }
  std::string kids;
  const char* sep = n->isString() ? "|" : ";";
  for (int i = 0; i < n->count(); ++i) kids += (i ? sep : "") + Dump(n->child(i));
  if (n->isString()) return "[" + kids + "]";
  if (n->isMatrix()) {
    const auto* m = static_cast<const eMatrix*>(n);
    return "M" + std::to_string(m->rows()) + "x" + std::to_string(m->columns()) + "{" + kids + "}";
  }
  if (n->isTemplate()) {
    char code[8];
    std::snprintf(code, sizeof code, "%04X", static_cast<const eTemplate*>(n)->templateCode());
    return std::string("{") + code + ":" + kids + "}";
  }
  return "<" + kids + ">";
}

TextCommandTest::TextCommandTest() {
  dobj::ResetStyleTable();
  DiscardTextSnapshot();
  CellNumbering() = CellNumberingState{};
}

TextCommandTest::~TextCommandTest() {
  DiscardTextSnapshot();
  ed.selections.clear();
  item.root_.reset();
}

eString& TextCommandTest::Hold(std::initializer_list<std::string_view> items) {
  auto row = NewSimpString(static_cast<int>(items.size()));
  const dobj::StyleRecord unset = dobj::UnsetStyle();
  int i = 0;
  for (std::string_view t : items) {
    if (t == " ") row->setChild(i++, NewPseudo('s', &unset, 0));
    else row->setChild(i++, NewWord(t, 0, unset, 0));
  }
  item.root_ = NewHeader(std::move(row), 0);
  return Row();
}

eString& TextCommandTest::HoldNode(std::unique_ptr<eExpr> node) {
  item.root_ = NewHeader(WrapInSimpString(std::move(node)), 0);
  return Row();
}

std::string TextCommandTest::Sel() {
  std::string s;
  for (const TextSelRec& r : ed.selections)
    s += (s.empty() ? "" : " ") + Dump(r.owner) + ":" + std::to_string(r.start) + "-" + std::to_string(r.end);
  return s;
}

}  // namespace calvora::textcmds_test

#include "tree_text.h"

#include <cstdio>

#include "display/objects/leaf.h"
#include "display/objects/word.h"
#include "display/templates/matrix.h"
#include "display/templates/rules.h"
#include "display/templates/template.h"

namespace calvora::build_test {
namespace {

std::string Bytes(std::string_view text) {
  std::string out;
  for (char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0x20 && b < 0x7F) {
      out += c;
      continue;
    }
    char hex[8];
    std::snprintf(hex, sizeof hex, "\\x%02X", b);
    out += hex;
  }
  return out;
}

std::string TemplateName(const eTemplate& t) {
  const int kind = TemplateKind(t.templateCode());
  char sub[16];
  std::snprintf(sub, sizeof sub, "%X", t.subtype);
  switch (kind) {
    case 0: return TemplateSubtype(t.templateCode()) == 3 ? "root" : "frac";
    case 1: return std::string("fence") + sub;
    case 2: return std::string("int") + sub;
    case 5: return "scr" + std::to_string(t.subtype);
    default: return "t" + std::to_string(kind);
  }
}

std::string Children(const eExpr& node) {
  std::string out;
  for (int i = 0; i < node.count(); ++i) {
    if (i) out += ',';
    out += node.child(i) ? Shape(*node.child(i)) : "null";
  }
  return out;
}

std::string Bracket(int kind, bool left) {
  switch (kind) {
    case 1: return left ? "(" : ")";
    case 7: return left ? "[" : "]";
    case 2: return left ? "{" : "}";
    case 4: return "|";
    default: return "";
  }
}

}  // namespace

std::string Shape(const eExpr& node) {
  if (node.isWord()) {
    const auto& w = static_cast<const eWord&>(node);
    return (w.ownStyle().face() == "Symbol" ? "@" : "") + Bytes(w.text());
  }
  if (node.isSpace()) return "_";
  if (const auto* p = dynamic_cast<const ePseudo*>(&node)) return std::string("<") + p->code() + ">";
  if (node.isString()) {
    std::string out = "[";
    for (int i = 0; i < node.count(); ++i) {
      if (i) out += ' ';
      out += node.child(i) ? Shape(*node.child(i)) : "null";
    }
    return out + "]";
  }
  if (node.isMatrix()) {
    const auto& m = static_cast<const eMatrix&>(node);
    return "mat" + std::to_string(m.rows()) + "x" + std::to_string(m.columns()) + "(" + Children(node) + ")";
  }
  if (node.isTemplate()) return TemplateName(static_cast<const eTemplate&>(node)) + "(" + Children(node) + ")";
  return "?";
}

std::string PlainText(const eExpr& node) {
  if (node.isWord()) return std::string(static_cast<const eWord&>(node).text());
  if (node.isSpace()) return " ";
  std::string inside;
  for (int i = 0; i < node.count(); ++i)
    if (node.child(i)) inside += PlainText(*node.child(i));
  if (const auto* f = dynamic_cast<const eFence*>(&node))
    return Bracket(f->leftKind(), true) + inside + Bracket(f->rightKind(), false);
  return inside;
}

}  // namespace calvora::build_test

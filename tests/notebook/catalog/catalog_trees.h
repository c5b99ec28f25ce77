// Small display trees for the catalogue tests: rows of words, templates from their codes
// with their children given in order.
#pragma once
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>

#include "display/objects/leaf.h"
#include "display/objects/row.h"
#include "display/objects/word.h"
#include "display/templates/template_code.h"

namespace calvora::test {

using Node = std::unique_ptr<eExpr>;

inline Node Word(const std::string& text, const char* face = nullptr) {
  dobj::StyleRecord style = dobj::UnsetStyle();
  if (face) style.setFamily(face);
  return NewWord(text, 0, style, 0);
}
inline Node Sym(const std::string& text) { return Word(text, "Symbol"); }
inline Node Space() { return NewPseudo('s', nullptr, 0); }

// A row of the items given (moved from).
template <class... T>
Node R(T... items) {
  auto row = NewSimpString(static_cast<int>(sizeof...(items)));
  int i = 0;
  (row->setChild(i++, std::move(items)), ...);
  return row;
}
inline Node R(const char* word) { return R(Word(word)); }

// The template of that code with its children.
template <class... T>
Node Tpl(TemplateCode code, T... children) {
  std::unique_ptr<eExpr> t = NewTemplateFromCode(code);
  if (!t) throw std::invalid_argument("no template of that code");
  int i = 0;
  (t->setChild(i++, std::move(children)), ...);
  return t;
}

}  // namespace calvora::test

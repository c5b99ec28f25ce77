// What the importer tests share: the style table and size ladder at their defaults, the
// messages shown (recorded), and a compact text form of display trees to compare against.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/services.h"
#include "core/user_services.h"
#include "display/objects/leaf.h"
#include "display/objects/row.h"
#include "display/objects/style_table.h"
#include "display/objects/word.h"
#include "display/templates/matrix.h"
#include "display/templates/rules.h"
#include "display/templates/scripts.h"

namespace calvora::import_test {

class ShownMessages : public UserServices {
 public:
  void ShowError(int message) override { errors.push_back(message); }
  void ShowNote(int message) override { notes.push_back(message); }
  std::vector<int> errors, notes;
};

// Words in quotes (Symbol-face words with a leading '$' and bytes above 0x7E in hex),
// pseudo characters in angle brackets, rows in square brackets, templates by class and
// subtype with their children, matrices by size.
inline std::string Describe(const eExpr* node) {
  if (!node) return "null";
  std::string out;
  auto children = [&] {
    out += "(";
    for (int i = 0; i < node->count(); ++i) out += (i ? "," : "") + Describe(node->child(i));
    out += ")";
  };
  char buf[32];
  if (auto* w = dynamic_cast<const eWord*>(node)) {
    dobj::StyleRecord s;
    dobj::UnpackStyle(w->style, s);
    out += s.face() == "Symbol" ? "$\"" : "\"";
    for (unsigned char c : w->text()) {
      if (c >= 0x20 && c < 0x7F) out += static_cast<char>(c);
      else std::snprintf(buf, sizeof buf, "\\x%02X", c), out += buf;
    }
    return out + "\"";
  }
  if (auto* p = dynamic_cast<const ePseudo*>(node)) return std::string("<") + p->code() + ">";
  if (dynamic_cast<const eSimpString*>(node)) {
    out += "[";
    for (int i = 0; i < node->count(); ++i) out += (i ? " " : "") + Describe(node->child(i));
    return out + "]";
  }
  if (auto* m = dynamic_cast<const eMatrix*>(node)) {
    std::snprintf(buf, sizeof buf, "matrix%dx%d", m->rows(), m->columns());
    out += buf;
    children();
    return out;
  }
  const char* name = dynamic_cast<const eFence*>(node)         ? "fence"
                     : dynamic_cast<const eFraction*>(node)    ? "frac"
                     : dynamic_cast<const eRoot*>(node)        ? "root"
                     : dynamic_cast<const eSSScript*>(node)    ? "script"
                     : dynamic_cast<const eIntegral*>(node)    ? "integral"
                     : dynamic_cast<const eMark*>(node)        ? "mark"
                     : dynamic_cast<const eOverstrike*>(node)  ? "over"
                                                               : "node";
  out += name;
  if (auto* t = dynamic_cast<const eTemplate*>(node)) {
    std::snprintf(buf, sizeof buf, "%u", static_cast<unsigned>(t->subtype));
    out += buf;
  }
  children();
  return out;
}

// The style a leaf keeps.
inline dobj::StyleRecord LeafStyle(const eExpr* node) {
  dobj::StyleRecord s;
  if (auto* c = dynamic_cast<const eChar*>(node)) dobj::UnpackStyle(c->style, s);
  return s;
}

class ImportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dobj::ResetStyleTable();
    dobj::BuildSizeLadder(12);
  }
  ShownMessages shown;
  ScopedServices<UserServices> scoped{shown};
};

}  // namespace calvora::import_test

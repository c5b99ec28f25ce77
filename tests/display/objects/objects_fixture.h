// Display-object trees for the tests: rows of words laid out against the fixed-metric port
// (every byte 8 units wide) and drawn on the recording port, with the default style table
// (entry 0 "Times" 12 points: device size 12 at scale 16, ascent 9, descent 3, axis 6).
#pragma once
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "display/objects/expr.h"
#include "display/objects/row.h"
#include "display/objects/style_table.h"
#include "display/objects/text_edit.h"
#include "display/objects/word.h"
#include "support/core_doubles.h"
#include "support/test_ports.h"

namespace calvora::objects_test {

// A container of two rows (a template's fields) for the tests of rows inside nodes.
class TwoFields : public eExpr {
 public:
  TwoFields(std::unique_ptr<eExpr> a, std::unique_ptr<eExpr> b, int secondStep = 0) : step_(secondStep) {
    resizeChildren(2);
    setChild(0, std::move(a));
    setChild(1, std::move(b));
  }
  int childSizeStep(int i) const override { return i == 1 ? step_ : 0; }
  // The two fields side by side on the first field's axis.
  void measure(ExprDisplayState& st) override;

 protected:
  TwoFields(const TwoFields& o) : eExpr(o), step_(o.step_) {}
  std::unique_ptr<eExpr> cloneNode() const override { return std::unique_ptr<eExpr>(new TwoFields(*this)); }

 private:
  int step_;
};

// "left,top,right,bottom/axis/baseline" of a node's stored box.
std::string BoxText(const eExpr& node);
// The texts drawn on the recording port, as "text@x,y".
std::vector<std::string> DrawnTexts(const std::vector<std::string>& calls);

// "abc" -> a word, " " -> a space, "\t" -> a tab.
std::unique_ptr<eSimpString> Row(std::initializer_list<std::string_view> items);
// The texts of a row's items ("[s]" for a space, "[T]" a tab, "<..>" a nested node).
std::string Items(const eExpr& row);

class ObjectsTest : public ::testing::Test {
 protected:
  ObjectsTest();
  ~ObjectsTest() override;

  void Measure(eExpr& root) { MeasureExprTree(root, st); }
  // Types the keys at the current selection, each through its owner's keystroke.
  void Type(std::string_view keys);

  testing::FixedMetricsPort port;
  testing::RecordingPort drawPort{Zone{0, 0, 400, 200, 0, 0}};
  ExprDisplayState st{port, &drawPort};
  TextEditState ed;
  test::CheckRecorder checks;
};

}  // namespace calvora::objects_test

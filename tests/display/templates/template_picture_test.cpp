#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "display/templates/matrix.h"
#include "display/templates/rules.h"
#include "display/templates/scripts.h"
#include "display/templates/template.h"
#include "ports/ports/pixmap.h"
#include "support/golden_image.h"
#include "../objects/objects_fixture.h"

namespace calvora::objects_test {
namespace {

constexpr int kScreenScale = 32;  // 144 dpi: 144 / 72 points, in sixteenths

std::unique_ptr<eExpr> In(std::unique_ptr<eExpr> node) { return WrapInSimpString(std::move(node)); }

// One template of each family, in rows: fences, fractions, roots, long division,
// overstrike, boxes; scripts, tensors, integrals, marks, tree nodes; matrices and grids.
std::vector<std::unique_ptr<eExpr>> Families() {
  std::vector<std::unique_ptr<eExpr>> rows;
  auto line = [&rows](std::vector<std::unique_ptr<eExpr>> items) {
    auto row = NewSimpString(static_cast<int>(2 * items.size()));
    for (std::size_t i = 0; i < items.size(); ++i) {
      row->setChild(static_cast<int>(2 * i), std::move(items[i]));
      row->setChild(static_cast<int>(2 * i + 1), Row({" "})->takeChild(0));
    }
    rows.push_back(std::move(row));
  };
  std::vector<std::unique_ptr<eExpr>> first;
  first.push_back(NewFence(Row({"ab"}), 0x11));
  first.push_back(NewFence(In(NewFraction(Row({"x"}), Row({"yz"}))), 0x33));
  first.push_back(NewFraction(Row({"ab"}), Row({"abc"})));
  first.push_back(NewRoot(Row({"ab"}), Row({"3"})));
  first.push_back(NewLongDivision(Row({"ab"}), Row({"c"}), Row({"d"}), NewEmptySimpString()));
  first.push_back(NewOverstrike(Row({"o"}), Row({"/"})));
  auto box = NewBox(Row({"ab"}));
  box->subtype = 0x12;
  first.push_back(std::move(box));
  line(std::move(first));

  std::vector<std::unique_ptr<eExpr>> second;
  second.push_back(NewSSScript(Row({"x"}), Row({"i"}), Row({"2"}), 3));
  auto tensor = NewTensor(Row({"T"}), 3);
  tensor->subtype = 0x2;
  tensor->setChild(1, Row({"i"}));
  tensor->setChild(2, Row({"j"}));
  second.push_back(std::move(tensor));
  second.push_back(NewIntegral(3, Row({"f"}), Row({"a"}), Row({"b"})));
  second.push_back(NewMark(Row({"ab"}), 6));
  auto tree = NewTreeNode(Row({"ab"}), 3);
  tree->setChild(1, Row({"c"}));
  tree->setChild(2, Row({"d"}));
  second.push_back(std::move(tree));
  line(std::move(second));

  std::vector<std::unique_ptr<eExpr>> third;
  auto m = NewSimpMatrix(2, 2);
  for (int i = 0; i < 4; ++i) m->setCell(i / 2, i % 2, Row({std::string(1, static_cast<char>('a' + i))}));
  third.push_back(NewFence(In(std::move(m)), 0x22));
  auto grid = NewDxMatrix(2, 2, nullptr);
  grid->options.horizontalRules[1] = 0x5;  // a rule under the first row
  grid->options.verticalRules[0] = grid->options.verticalRules[1] = 0x4;  // and between the columns
  grid->setCell(0, 0, Row({"x=1"}));
  grid->setCell(0, 1, Row({"y"}));
  grid->setCell(1, 0, Row({"xx=22"}));
  grid->setCell(1, 1, Row({"z"}));
  grid->options.horizontal = '=';
  third.push_back(std::move(grid));
  line(std::move(third));
  return rows;
}

// The families drawn on an offscreen image with the packaged fonts, row under row.
TEST_F(ObjectsTest, TemplatesOfEveryFamilyDrawAsInTheirPicture) {
  const Zone all{0, 0, 480, 260, 0, 0};
  std::unique_ptr<oPixMap> image(NewPixMap(all, kScreenScale, 0));
  image->eraseZone(all);
  ExprDisplayState at(*image, image.get());
  int y = 6;
  for (std::unique_ptr<eExpr>& row : Families()) {
    auto root = NewHeader(std::move(row), 0);
    MeasureExprTree(*root, at);
    DrawExprTree(*root, at, 6, y);
    y += root->box.height() + 10;
  }
  EXPECT_TRUE(testing::MatchesGoldenImage(*image->bitmap(), "display/templates.png", 40));
}

}  // namespace
}  // namespace calvora::objects_test

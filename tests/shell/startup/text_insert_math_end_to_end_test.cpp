// The text menu's "Insert Math" items in a real notebook window: a right click on a focused
// text item, the item chosen from the menu that comes up, and its template is in the text.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "platform/system/codepage.h"
#include "shell/menus/menus.h"
#include "text_item_window_fixture.h"

namespace calvora {
namespace {

using InsertMathInAWindow = test::TextItemWindowTest;

struct InsertMathCase {
  int id;
  const char* item;         // the menu item's text
  TemplateCode code;        // the template it inserts (0: none expected)
  const char* textPart;     // a part of the item's plain text afterwards ("" for none)
};

void PrintTo(const InsertMathCase& c, std::ostream* os) { *os << c.item; }

// The integral templates: three children, signs minus one in the low subtype bits, the
// contour sign's style flag in bit 4 of the subtype.
constexpr TemplateCode kIntegral = 0x2003;
constexpr InsertMathCase kCases[] = {
    {28962, "Square Root", 0x0032, ""},
    {28963, "General Root", 0x0032, ""},
    {28965, "Limit", 0, "lim"},
    {28966, "Left Limit", 0, "-"},
    {28967, "Right Limit", 0, "+"},
    {28968, "Indefinite Integral", kIntegral, "d"},
    {28969, "Definite Integral", kIntegral, ""},
    {28970, "Loop Integral", kIntegral | 0x10 << 4, ""},
    {28971, "Double Integral", kIntegral | 1 << 4, ""},
    {28972, "Triple Integral", kIntegral | 2 << 4, ""},
    {28974, "Tensor", 0x6023, ""},
};

class InsertMathItem : public test::TextItemWindowTest,
                       public ::testing::WithParamInterface<InsertMathCase> {};

TEST_P(InsertMathItem, InsertsItsTemplateIntoTheFocusedItem) {
  {
    const InsertMathCase& c = GetParam();
    EXPECT_EQ(platform::AnsiToUtf8(GetMenuItemText(c.id)), c.item);
    ObjHandle item = NewFocusedItem();
    ASSERT_TRUE(item);
    Type("x ");
    const std::string before = PlainText(TextItemTree(item));
    EXPECT_EQ(RightClickChoosing(item, c.id), 28929) << "the text menu, whose first item is Undo";
    ASSERT_EQ(FocusedTextItem(), item);
    const eExpr* tree = TextItemTree(item);
    const std::vector<TemplateCode> codes = TemplateCodes(tree);
    const std::string text = PlainText(tree);
    EXPECT_NE(text, before) << "something was inserted";
    EXPECT_EQ(text.rfind("x ", 0), 0u) << text << ": the text typed before stays in front";
    if (c.code) {
      EXPECT_NE(std::find(codes.begin(), codes.end(), c.code), codes.end()) << text;
    }
    EXPECT_NE(text.find(c.textPart), std::string::npos) << text;
    // Typing goes on inside the template, at its first place.
    Type("7");
    EXPECT_NE(PlainText(TextItemTree(item)).find('7'), std::string::npos);
    EXPECT_TRUE(boxes_.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(TextMenu, InsertMathItem, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::to_string(info.param.id); });

// The two-sided limit has no side; the one-sided ones name theirs.
TEST_F(InsertMathInAWindow, TheLimitsDifferOnlyInTheirSide) {
  std::vector<std::string> texts;
  for (int id : {28965, 28966, 28967}) {
    ObjHandle item = NewFocusedItem();
    ASSERT_TRUE(item);
    RightClickChoosing(item, id);
    texts.push_back(PlainText(TextItemTree(item)));
    ClearTextFocus();
  }
  EXPECT_EQ(texts[0].find_first_of("+-"), std::string::npos) << texts[0];
  EXPECT_EQ(texts[1].find('+'), std::string::npos) << texts[1];
  EXPECT_EQ(texts[2].find('-'), std::string::npos) << texts[2];
}

}  // namespace
}  // namespace calvora

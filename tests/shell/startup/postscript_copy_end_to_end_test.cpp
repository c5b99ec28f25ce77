// The selection copied as PostScript from the Edit menu of a real notebook window: the EPS
// on the clipboard names the fonts its text items draw with, beside the notebook's own.
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>

#include "core/nodes/placement.h"
#include "display/items/text_items.h"
#include "display/objects/row.h"
#include "display/objects/word.h"
#include "editing/selection.h"
#include "editing/textitems/text_focus.h"
#include "notebook/notebook_display.h"
#include "ports/ports/fonts.h"
#include "ports/ports/postscript_fonts.h"
#include "shell/clipboard/clipboard.h"
#include "real_window_fixture.h"

namespace calvora {
namespace {

class PostScriptCopy : public test::RealWindowTest {
 protected:
  void TearDown() override {
    ClearTextFocus();
    RealWindowTest::TearDown();
  }
  // A comment holding one word in the face, appended to the notebook and laid out.
  ObjHandle AppendTextItem(const char* word, const char* face) {
    dobj::StyleRecord style = dobj::UnsetStyle();
    style.setFamily(face);
    auto row = NewSimpString(1);
    row->setChild(0, NewWord(word, 0, style, 0));
    ObjHandle item = NewTextItem(std::move(row), 'c');
    AppendProp(item, Nb().root);
    InvalCurrentNotebook();
    PaintNow();
    return item;
  }
  // The fonts line of the EPS header, with a blank after every name.
  static std::string DocumentFonts(const std::string& eps) {
    const std::size_t at = eps.find("%%DocumentFonts:");
    if (at == std::string::npos) return "<none>";
    return eps.substr(at, eps.find_first_of("\r\n", at) - at) + " ";
  }
  // The PostScript name of the font the item's word was measured with.
  static std::string WordFont(ObjHandle item) {
    int font = kUnmeasuredFont;
    TextItemTree(item)->traverse(false, true, {}, [&](eExpr& leaf) { font = static_cast<eChar&>(leaf).fontIndex; });
    return font == kUnmeasuredFont ? "<unmeasured>" : GetPostScriptFont(font).name;
  }
};

TEST_F(PostScriptCopy, TheCopiedEpsNamesTheFontsOfTheSelectedTextItem) {
  ObjHandle item = AppendTextItem("Courier text", "Courier New");
  const std::string courier = WordFont(item);
  ASSERT_NE(courier, "<unmeasured>");
  ASSERT_EQ(courier.find("Times"), std::string::npos) << "a face the notebook's statements do not use";
  ClearSelection();
  Select(item, kSelWhole);

  ASSERT_TRUE(ChooseMenu("Copy Selection as PS"));
  const auto eps = GetClipboardData(ClipKind::kEps);
  ASSERT_TRUE(eps.has_value());
  ASSERT_EQ(eps->rfind("%!PS-Adobe-2.0 EPSF-1.2", 0), 0u) << *eps;
  const std::string fonts = DocumentFonts(*eps);
  EXPECT_NE(fonts.find(" " + courier + " "), std::string::npos) << fonts;
  EXPECT_NE(fonts.find(" Times-Roman "), std::string::npos) << "the notebook's own text font: " << fonts;
  EXPECT_NE(eps->find("/" + courier + " "), std::string::npos) << "the word is drawn in it";
  EXPECT_NE(eps->find("(Courier text) tz"), std::string::npos) << *eps;
}

// The picture lands inside its own bounding box: every point its paths go through (the
// item's background, its icon, its rules) lies within the box, and the word's baseline is in
// the lower half of it, as PostScript's y grows upwards.
TEST_F(PostScriptCopy, TheCopiedPictureLiesInsideItsBoundingBox) {
  ObjHandle item = AppendTextItem("Boxed", "Courier New");
  ClearSelection();
  Select(item, kSelWhole);
  ASSERT_TRUE(ChooseMenu("Copy Selection as PS"));
  const auto eps = GetClipboardData(ClipKind::kEps);
  ASSERT_TRUE(eps.has_value());
  int width = 0, height = 0;
  ASSERT_EQ(std::sscanf(eps->c_str() + eps->find("%%BoundingBox:"), "%%%%BoundingBox: 0 0 %d %d", &width, &height), 2);
  double scale = 0;
  ASSERT_EQ(std::sscanf(eps->c_str() + eps->find("[ ", eps->find("%%EndComments")), "[ %lf", &scale), 1);
  const double right = width / scale + 1, top = height / scale + 1;
  const std::regex point("(-?[0-9]+) (-?[0-9]+) (moveto|lineto|Mz|Lz)");
  int points = 0;
  for (std::sregex_iterator i(eps->begin(), eps->end(), point), end; i != end; ++i, ++points) {
    const int x = std::stoi((*i)[1]), y = std::stoi((*i)[2]);
    EXPECT_TRUE(x >= -1 && x <= right && y >= -1 && y <= top) << (*i)[0] << " outside 0 0 " << right << " " << top;
  }
  EXPECT_GT(points, 4);
  const std::size_t text = eps->find("(Boxed) tz");
  ASSERT_NE(text, std::string::npos) << *eps;
  const std::size_t line = eps->rfind('\n', eps->rfind("Tz", text)) + 1;
  int x = 0, y = 0;
  ASSERT_EQ(std::sscanf(eps->c_str() + line, "%d %d /", &x, &y), 2) << eps->substr(line, 40);
  EXPECT_GT(y, 0);
  EXPECT_LT(y, top / 2) << "the baseline of a word on one line is in the lower half";
}

}  // namespace
}  // namespace calvora

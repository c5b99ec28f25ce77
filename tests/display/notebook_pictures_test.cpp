// Whole notebooks drawn on the offscreen platform at 96 dpi with the packaged fonts, compared
// with stored pictures: the statements of every basic structure, and one item of each kind.
// With CALVORA_UPDATE_GOLDEN set the pictures are written instead of compared.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "algebra/record/conclusion.h"
#include "core/nodes/constructors.h"
#include "core/knowledge/decl.h"
#include "core/nodes/items.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "display/item_fixture.h"
#include "display/items/theory_layout.h"
#include "ports/ports/fonts.h"
#include "ports/ports/pixmap.h"
#include "ports/writers/xpm_image.h"
#include "resource_tables.h"
#include "support/golden_image.h"

namespace calvora::display_test {
namespace {

constexpr int kScreenScale = 21;  // 96 dpi: 96 / 72 points, in sixteenths

ImageResource LoadIcon(int id) {
  ImageResource image;
  const std::string name = "bitmaps/" + std::to_string(id) + ".xpm";
  if (const resources::EmbeddedFile* f = resources::FindEmbedded(name.c_str()))
    image.bitmap = ParseXpm(std::string_view(f->data, f->size));
  return image;
}

// The layers above the display draw what they lay out: a graph its frame (then its plot
// items in rows below it), a table its box, a menu button its framed value.
class PictureServices : public FakeItemServices {
 public:
  void DrawGraphFrame(DisplayContext& ctx, ObjHandle graph) override {
    const Zone& at = ctx.current;
    ctx.drawPort().frameZone(Zone{at.left, at.top, at.left + 100, at.top + 56, 0, 0}, 1,
                             kOpaqueBlack, 0, 1);
    FakeItemServices::DrawGraphFrame(ctx, graph);
  }
  void DrawTableItem(DisplayContext& ctx, ObjHandle) override {
    const Zone& at = ctx.current;
    ctx.drawPort().frameZone(Zone{at.left, at.top, at.left + 50, at.top + 20, 0, 0}, 1,
                             kOpaqueBlack, 0, 1);
  }
  void DrawMenuButton(MenuButton& b, oGraphPort& port, int font, int dx, int dy) override {
    Zone z = b.zone;
    OffsetZone(z, dx, dy);
    port.frameZone(z, 1, kOpaqueBlack, 0, 1);
    port.drawString(std::to_string(b.value), font, z.left + 4, z.top + b.zone.baseline);
  }
};

class NotebookPictureTest : public ItemTest {
 protected:
  // The installed faces are listed; the font cache is kept as it is (the other tests' fonts
  // stay where they are in it) and gains the fonts of the pictures.
  void SetUp() override {
    MakeFontTable();
    SetImageLoader(LoadIcon);
    MakeDisplayFonts(fonts_, "Times");
  }
  void TearDown() override {
    SetImageLoader(nullptr);
    state.Clear();
  }

  // The notebook drawn whole on a white image of the size.
  std::unique_ptr<oPixMap> Render(ObjHandle root, int width, int height) {
    const Zone all{0, 0, width, height, 0, 0};
    std::unique_ptr<oPixMap> image(NewPixMap(all, kScreenScale, 912));
    image->eraseZone(all);
    DisplayContext ctx(*image, fonts_);
    Use(ctx);
    ctx.cachePictures = false;
    ctx.update = all;
    const int margin = ctx.metrics().halfScale;
    DrawNotebookAt(ctx, root, Point{margin, margin});
    return image;
  }

  DisplaySettings fonts_;
  PictureServices drawing;
  ScopedServices<DisplayServices> useDrawing{drawing};
};

TEST_F(NotebookPictureTest, StatementsOfEveryBasicStructure) {
  ObjHandle root = Root();
  for (const char* statement :
       {"+(a, b)", "*(2, 3, x)", "+(a, -(b))", "=(y, +(x, 1))", "/(1, x)", "^(x, 2)", "_(x, 1)",
        "%(x)", "m(a, b; c, d)", "*(a, +(b, *(c, +(d, e))))", "j(x, 0, 1)", ";(s(i, 1, n), i)",
        "l(x, 0, y)", "*(p[d](x), ^(x, 2))", "p[u](x, f)"})
    Add(root, Given(statement));
  auto image = Render(root, 220, 500);
  EXPECT_TRUE(testing::MatchesGoldenImage(*image->bitmap(), "display/statements.png", 40));
}

TEST_F(NotebookPictureTest, OneItemOfEachKind) {
  ObjHandle root = Root();
  Add(root, Given("=(x, 1)"));
  Add(root, NewConclusion(Own("=(y, +(x, 1))")));
  Add(root, MakeVarDecl(MakeName("a"), kClassVariable));
  Add(root, NewIndependence(Own("x"), 1), 1);
  Add(root, NewSimplifyRule(Own("x"), Own("y")));
  Add(root, NewTextItemNode(nullptr));
  Add(root, NewObj(kObjPageBreak, 0), kLevelContinuesRow);
  Add(root, NewOperator(kObjTableFunction, 0, 0));
  ObjHandle graph = Add(root, NewOperator(kObjGraph2D, kGraph2DSlots, 0));
  ObjHandle curve = Add(graph, PlotItem(kObjCurve, {"x", "=(t, :(0, 1))"}));
  drawing.SetButton(curve, 1, 1);
  drawing.SetButton(curve, 2, 0);
  ObjHandle theory = Add(root, NewCaseTheory());
  Add(theory, Given("z"));
  Add(theory, Given("w"), 1);
  ObjHandle head = Add(root, Given("u"));
  SetFlags(head, kFlagCollapsed, 0);
  Add(root, Given("v"), 1);
  Add(root, Given("s"));
  auto image = Render(root, 360, 380);
  EXPECT_TRUE(testing::MatchesGoldenImage(*image->bitmap(), "display/items.png", 40));
}

}  // namespace
}  // namespace calvora::display_test

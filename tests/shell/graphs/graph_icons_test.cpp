// Every bitmap a graph draws loads through the start-up image loader at the size of the
// place it is drawn in: the corner squares, the control-strip buttons and the animation
// status icon.
#include <gtest/gtest.h>

#include "graphs/drawing/graph_draw_strip.h"
#include "graphs/model/graph_node.h"
#include "ports/ports/pixmap.h"
#include "shell/services/display_services_impl.h"
#include "shell/services/display_services_impl.h"

namespace calvora {
namespace {

struct Size {
  int width = 0, height = 0;
};

Size ImageSize(int id) {
  Size s;
  GetImageSize(id, &s.width, &s.height);
  return s;
}

class GraphIcons : public ::testing::Test {
 protected:
  void SetUp() override { InstallDisplayServices(); }
};

TEST_F(GraphIcons, CornerBitmapsFillTheCornerSquareOfTheirLevel) {
  // Small, large and print variants, as the border draws them at icon levels 0, 1 and 2.
  const int corners[][3] = {
      {8248, 8249, 17584},                                               // resize corner
      {8217, 8216, 17328}, {8219, 8218, 17344},                          // lower left, 2-D and 3-D
      {8242, 8236, 17488}, {8243, 8237, 17504}, {8244, 8238, 17520},     // view directions
      {8245, 8239, 17536}, {8246, 8240, 17552}, {8247, 8241, 17568}};
  for (const auto& ids : corners) {
    for (int level = 0; level < 3; ++level) {
      Size s = ImageSize(ids[level]);
      EXPECT_EQ(s.width, 8 << level) << ids[level];
      EXPECT_EQ(s.height, 8 << level) << ids[level];
    }
  }
  Size status = ImageSize(17088);  // the animation's status square is 16 pads wide
  EXPECT_EQ(status.width, 16);
  EXPECT_EQ(status.height, 16);
}

// A button is drawn in its zone grown by the strip's margin on every side.
TEST_F(GraphIcons, StripButtonsFillTheGrownButtonZoneOfTheirLevelInEveryState) {
  const unsigned states[] = {0, kGraphScalpel | kGraphShowDetails};
  for (int level = 0; level < 3; ++level) {
    StripGeometry g = StripGeometryOf(level);
    for (unsigned flags : states) {
      for (int k = 0; k < kStripButtons; ++k) {
        int id = StripButtonBitmap(k, level, flags);
        Size s = ImageSize(id);
        EXPECT_EQ(s.width, g.width + 2 * g.margin) << "button " << k << " level " << level << " id " << id;
        EXPECT_EQ(s.height, g.height + 2 * g.margin) << "button " << k << " level " << level << " id " << id;
      }
    }
  }
}

}  // namespace
}  // namespace calvora

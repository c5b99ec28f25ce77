#include "ports/ports/printer_port.h"

#include <gtest/gtest.h>

#include <map>

#include "core/errors.h"
#include "ports/ports/printer_device.h"

namespace calvora {
namespace {

class FakePrinter : public PrinterDevice {
 public:
  explicit FakePrinter(std::map<int, int> caps) : caps_(std::move(caps)) {}
  platform::Surface* surface() override { return nullptr; }
  void releaseSurface(platform::Surface*) override {}
  int startDoc(const char*) override { return 1; }
  int endDoc() override { return 1; }
  int startPage() override { return 1; }
  int endPage() override { return 1; }
  int abortDoc() override { return 1; }
  int deviceCaps(int index) override {
    auto it = caps_.find(index);
    return it == caps_.end() ? 0 : it->second;
  }

 private:
  std::map<int, int> caps_;
};

struct PageCase {
  const char* name;
  std::map<int, int> caps;
  int dpi, scale, roundScale, width, height, marginX, marginY;
  bool colour;
};

TEST(PrinterPort, PortAndPageInfoFollowThePrinter) {
  const PageCase cases[] = {
      // Letter at 300 dpi reported in millimetres: 2550 * 254 / 2160 = 299 across, 300 down.
      {"letter",
       {{kCapsHorzRes, 2550}, {kCapsVertRes, 3300}, {kCapsHorzSize, 216}, {kCapsVertSize, 279},
        {kCapsPhysicalWidth, 2700}, {kCapsPhysicalHeight, 3400}, {kCapsNumColors, 2}},
       299, 66, 4, 2550, 3300, 150, 100, false},
      // A4 at 600 dpi with no size in millimetres: the logical resolution, no margins known.
      {"a4",
       {{kCapsHorzRes, 4960}, {kCapsVertRes, 7016}, {kCapsLogPixelsX, 600},
        {kCapsLogPixelsY, 600}, {kCapsNumColors, 256}},
       600, 133, 8, 4960, 7016, 0, 0, true},
  };
  for (const PageCase& c : cases) {
    SCOPED_TRACE(c.name);
    FakePrinter printer(c.caps);
    {
      wPrinterPort port(&printer);
      EXPECT_EQ(port.dpi, c.dpi);
      EXPECT_EQ(port.scale, c.scale);
      EXPECT_EQ(port.roundScale, c.roundScale);
      EXPECT_EQ(port.colour, c.colour);
      EXPECT_EQ(port.clip.right, c.width);
      EXPECT_EQ(port.clip.bottom, c.height);
      EXPECT_EQ(port.foreColor.a, 255);
    }
    PageInfo info = PageInfoOf(&printer);
    EXPECT_EQ(info.size.x, c.width);
    EXPECT_EQ(info.size.y, c.height);
    EXPECT_EQ(info.dpi, c.dpi);
    EXPECT_EQ(info.zone.left, 0);
    EXPECT_EQ(info.zone.right, c.width);
    EXPECT_EQ(info.zone.bottom, c.height);
    EXPECT_EQ(info.margins.x, c.marginX);
    EXPECT_EQ(info.margins.y, c.marginY);
  }
}

TEST(PrinterPort, WithoutAPrinterThePortRaisesAndThePageFallsBack) {
  EXPECT_EQ(RunGuarded([] { wPrinterPort port(nullptr); }), kMsgNoPrinterDriver);
  ClearErrorFlag();
  PageInfo info = PageInfoOf(nullptr);
  EXPECT_EQ(info.dpi, 300);
  EXPECT_EQ(info.size.x, 2150);
  EXPECT_EQ(info.size.y, 3000);
  EXPECT_EQ(info.zone.right, 2150);
  EXPECT_EQ(info.zone.bottom, 3000);
  EXPECT_EQ(info.margins.x, 0);
}

}  // namespace
}  // namespace calvora

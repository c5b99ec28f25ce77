#include "platform/surfaces/printer_target.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "platform/surfaces/painter_pool.h"

namespace calvora::platform {
namespace {

TEST(PrinterTarget, DocumentsPagesAndOnePainterForTheDocument) {
  std::string path = ::testing::TempDir() + "/calvora_printer_test.pdf";
  std::remove(path.c_str());
  {
    PrinterTarget printer(path);
    EXPECT_EQ(printer.surface(), nullptr);  // no document yet
    EXPECT_EQ(printer.startPage(), -1);
    ASSERT_EQ(printer.startDoc("test"), 1);
    EXPECT_EQ(printer.startDoc("again"), -1);
    int active = ActivePainterCount();
    Surface* s = printer.surface();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(ActivePainterCount(), active);  // shared with the document's painter
    EXPECT_GT(printer.resolution(), 0);
    EXPECT_EQ(printer.startPage(), 1);
    s->fillRect(Zone{100, 100, 400, 300, 0, 0}, Rgba{0, 0, 0, 255});
    EXPECT_EQ(printer.endPage(), 1);
    EXPECT_EQ(printer.startPage(), 1);
    EXPECT_EQ(printer.endPage(), 1);
    printer.releaseSurface(s);
    EXPECT_EQ(printer.endDoc(), 1);
    EXPECT_EQ(printer.endDoc(), -1);
  }
  std::ifstream pdf(path, std::ios::binary);
  std::string head(5, '\0');
  pdf.read(head.data(), 5);
  EXPECT_EQ(head, "%PDF-");
}

}  // namespace
}  // namespace calvora::platform

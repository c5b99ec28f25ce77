#include "ports/ports/wrapped_text.h"

#include <gtest/gtest.h>

#include "ports/ports/font_cache.h"
#include "ports/ports/port.h"
#include "support/test_ports.h"

namespace calvora {
namespace {

using testing::RecordingPort;

std::vector<std::string> DrawnTexts(const RecordingPort& port) {
  std::vector<std::string> out;
  for (const std::string& c : port.calls) {
    auto a = c.find('"'), b = c.rfind('"');
    if (a != std::string::npos && b > a) out.push_back(c.substr(a + 1, b - a - 1));
  }
  return out;
}

TEST(WrappedText, BreaksAtTheLastSpaceThatFits) {
  struct Case {
    const char* text;
    int width;
    std::vector<std::string> lines;
  } cases[] = {
      {"aa bb cc", 40, {"aa bb", "cc"}},
      {"aa bb cc", 80, {"aa bb cc"}},
      {"aa\r\nbb\rcc\ndd", 80, {"aa", "bb", "cc", "dd"}},
      {"aa   bb", 24, {"aa ", "bb"}},             // spaces after a break are skipped
      {"abcdefghij", 40, {"abcd", "efgh", "ij"}},  // one word: 10 x 40 / 80 = 5 -> 4 bytes
      {"abc", 4, {"a", "b", "c"}},                 // even offset 0: still one character
  };
  for (const Case& c : cases) {
    RecordingPort port;
    DrawWrappedText(port, c.text, 0, Zone{0, 0, c.width, 500, 0, 0});
    EXPECT_EQ(DrawnTexts(port), c.lines) << c.text;
  }
}

TEST(WrappedText, NeverSplitsADoubleByteCharacter) {
  // "x" then two double-byte characters: 5 bytes, 8 px a byte, width 20 -> offset 5*20/40 = 2,
  // even; byte 2 is a trail byte, so the line takes "x" only... then the pairs whole.
  RecordingPort port;
  std::string text = "x\xB0\xA1\xB0\xA2";
  DrawWrappedText(port, text, 0, Zone{0, 0, 20, 500, 0, 0});
  auto lines = DrawnTexts(port);
  for (const std::string& line : lines) {
    int lead = 0;
    for (unsigned char ch : line) lead = (lead == 0 && ch >= 0x81) ? 1 : 0;
    EXPECT_EQ(lead, 0) << "a line ends on a lead byte";
  }
  std::string joined;
  for (auto& l : lines) joined += l;
  EXPECT_EQ(joined, text);
}

TEST(WrappedText, LinePositionsAndTheBottomEdge) {
  RecordingPort port;
  FontMetrics m = GetFontMetrics(0, port.scale);
  DrawWrappedText(port, "aa bb", 0, Zone{5, 7, 21, 500, 0, 0});
  ASSERT_EQ(port.calls.size(), 2u);
  EXPECT_EQ(port.calls[1], "drawDeluxeString \"bb\" 0 5 " + std::to_string(7 + m.lineHeight + m.ascent) +
                               " 0,0,0,255 1");
  EXPECT_EQ(Ports().lastWrappedBottom, 7 + 4 * m.lineHeight);
}

TEST(WrappedText, AHundredLinesAtMost) {
  RecordingPort port;
  FontMetrics m = GetFontMetrics(0, port.scale);
  std::string text;
  for (int i = 0; i < 150; ++i) text += "w\n";
  DrawWrappedText(port, text, 0, Zone{0, 10, 100, 500, 0, 0});
  EXPECT_EQ(port.calls.size(), 100u);
  EXPECT_EQ(Ports().lastWrappedBottom, 10 + 103 * m.lineHeight);
}

}  // namespace
}  // namespace calvora

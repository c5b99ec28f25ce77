#include "platform/windows/window.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/windows/application.h"
#include "platform/surfaces/bitmap.h"
#include "platform/windows/cursor_images.h"
#include "platform/windows/tip_window.h"

namespace calvora::platform {
namespace {

// Paints every invalid part red into the window's image and keeps what it was asked.
struct PaintRecorder : WindowHandler {
  std::vector<Zone> asked;
  std::vector<std::pair<int, int>> sizes;
  int closes = 0;
  void paint(Window& w, const Region& invalid) override {
    if (invalid.isEmpty()) return;
    asked.push_back(invalid.bounds());
    Surface* s = AcquireWindowSurface(w.id());
    s->setClip(&invalid);
    s->fillRect(invalid.bounds(), Rgba{255, 0, 0, 255});
    s->setClip(nullptr);
    ReleaseSurface(s);
  }
  void mouseDown(Window&, int, int, bool, bool) override {}
  void mouseUp(Window&, int, int, bool) override {}
  void mouseMove(Window&, int, int) override {}
  void wheel(Window&, int) override {}
  void scroll(Window&, bool, ScrollAction, int) override {}
  void keyDown(Window&, const KeyEvent& e) override { typed.push_back(e.text); }
  std::vector<std::string> typed;
  void keyUp(Window&, const KeyEvent&) override {}
  void resized(Window&, int w, int h) override { sizes.emplace_back(w, h); }
  void closeRequested(Window&) override { ++closes; }
  void activated(Window&, bool, bool) override {}
  void minimised(Window&, bool) override {}
};

TEST(PlatformWindow, TheContentIsDrawnIntoTheBackingImageAndCopiedToTheScreen) {
  PaintRecorder rec;
  Window w(WindowKind::kPlain, "test", &rec);
  w.setContentSize(200, 100);
  w.show(true);
  ProcessPendingEvents();
  rec.asked.clear();
  Zone part{10, 20, 30, 40, 0, 0};
  w.invalidate(&part);
  EXPECT_FALSE(w.pendingInvalid().isEmpty());
  w.updateNow();
  ASSERT_FALSE(rec.asked.empty());
  EXPECT_EQ(rec.asked.back().left, 10);
  EXPECT_TRUE(w.pendingInvalid().isEmpty());
  Bitmap* image = WindowImage(w.id());
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->pixel(15, 25), (Rgba{255, 0, 0, 255}));
  // A screen copy without anything to draw asks the program for nothing.
  size_t asked = rec.asked.size();
  w.refreshScreen();
  ProcessPendingEvents();
  EXPECT_EQ(rec.asked.size(), asked);
}

TEST(PlatformWindow, ScrollingMovesThePixelsAndMarksOnlyWhatWasUncovered) {
  PaintRecorder rec;
  Window w(WindowKind::kPlain, "test", &rec);
  w.setContentSize(100, 100);
  w.updateNow();
  Bitmap* image = WindowImage(w.id());
  ASSERT_NE(image, nullptr);
  image->fill(Rgba{255, 255, 255, 255});
  image->setPixel(50, 50, Rgba{0, 0, 255, 255});
  w.updateNow();  // nothing pending
  w.scrollContent(0, -10, Zone{0, 0, 100, 100, 0, 0});
  EXPECT_EQ(image->pixel(50, 40), (Rgba{0, 0, 255, 255}));
  Zone uncovered = w.pendingInvalid().bounds();
  EXPECT_EQ(uncovered.top, 90);
  EXPECT_EQ(uncovered.bottom, 100);
  EXPECT_EQ(uncovered.left, 0);
  EXPECT_EQ(uncovered.right, 100);
}

TEST(PlatformWindow, AScrollBarShowsOnlyWhenThereIsSomethingToScroll) {
  PaintRecorder rec;
  Window w(WindowKind::kFrame, "test", &rec);
  w.setScrollBar(true, 0, 300, 299);  // a panorama as tall as the pane
  EXPECT_FALSE(w.scrollBarShown(true));
  w.setScrollBar(true, 40, 300, 3000);
  EXPECT_TRUE(w.scrollBarShown(true));
  EXPECT_EQ(w.scrollBarPosition(true), 40);
}

TEST(PlatformWindow, TextTheInputMethodCommitsArrivesInTheCodePage) {
  PaintRecorder rec;
  Window w(WindowKind::kFrame, "test", &rec);
  SimulateInputMethodCommit(w, "\xED\x95\x9C");  // U+D55C in UTF-8
  ASSERT_EQ(rec.typed.size(), 1u);
  EXPECT_EQ(rec.typed[0], "\xC7\xD1") << "the same syllable in CP949";
}

TEST(PlatformWindow, TheCloseButtonOnlyAsksTheProgram) {
  PaintRecorder rec;
  Window w(WindowKind::kFrame, "test", &rec);
  w.show(true);
  SimulateCloseButton(w);
  EXPECT_EQ(rec.closes, 1);
  EXPECT_TRUE(w.isVisible()) << "the window stays until the program destroys it";
}

TEST(PlatformWindow, EveryOwnCursorHasAPictureAndAHotSpotInsideItAndTheIconsHavePictures) {
  for (int n = kFirstOwnCursor; n <= kLastOwnCursor; ++n) {
    int x = -1, y = -1;
    EXPECT_TRUE(OwnCursorAvailable(n, &x, &y)) << n;
    EXPECT_GE(x, 0);
    EXPECT_LT(x, 16);
    EXPECT_GE(y, 0);
    EXPECT_LT(y, 16);
  }
  EXPECT_FALSE(OwnCursorAvailable(9));
  EXPECT_TRUE(OwnIconAvailable(kProgramIcon));
  EXPECT_TRUE(OwnIconAvailable(kDocumentIcon));
}

TEST(TipWindow, TheTextWrapsAtWordsAndThePictureIsPaleYellowInABlackFrame) {
  std::string text = "one two three four five six seven eight nine ten";
  Point wide = MeasureTipText(text, 2000);
  Point narrow = MeasureTipText(text, 80);
  EXPECT_LT(narrow.x, wide.x);
  EXPECT_GT(narrow.y, wide.y);
  ShowTipWindow(text, 30, 40, narrow.x, narrow.y);
  ASSERT_TRUE(TipWindowShown());
  Zone z = TipWindowZone();
  EXPECT_EQ(z.left, 30);
  EXPECT_EQ(z.right - z.left, narrow.x);
  EXPECT_EQ(TipWindowText(), text);
  std::string path = ::testing::TempDir() + "/tip.png";
  ASSERT_TRUE(GrabTipToPng(path));
  auto picture = Bitmap::loadPng(path);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->pixel(0, 0), (Rgba{0, 0, 0, 255}));
  EXPECT_EQ(picture->pixel(1, picture->height() - 2), (Rgba{255, 255, 127, 255}));
  HideTipWindow();
  EXPECT_FALSE(TipWindowShown());
}

}  // namespace
}  // namespace calvora::platform

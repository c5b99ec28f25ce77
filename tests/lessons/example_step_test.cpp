#include "lessons/example_step.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/framework/dialog_bitmap.h"
#include "dialogs/dialog_fixture.h"
#include "dialogs/framework/dialog_state.h"
#include "lessons/example_step_table.h"
#include "platform/dialog_host/dialog_host.h"
#include "platform/dialog_host/dialog_template.h"
#include "support/png_decode.h"

namespace calvora {
namespace {

using platform::DialogHandle;

std::vector<int> gPainted;
platform::Bitmap gPicture(4, 4, platform::BitmapFormat::kRgb32);

const platform::Bitmap* RecordBitmap(int id) {
  gPainted.push_back(id);
  return &gPicture;
}

// A step of its own with a live view, to try the view without a lesson's template.
constexpr int kViewStep = 4199;
constexpr int kViewId = StepControlId(kViewStep, 0);
constexpr StepPicture kViewPictures[] = {{25184, 4, 4, kBitmapFramed}};
constexpr ExampleStepDef kViewStepDef{kViewStep, kViewPictures, {}, kViewId};
const char* kViewTemplate =
    "DIALOG 4199 \"Try - Example C2 - Step 1\" 179 117\n"
    "  CONTROL 26213 otherport \"\" 12 12 162 52\n"
    "  CONTROL 26214 static \"text\" 12 70 160 20\n"
    "  CONTROL 1 button \"Continue...\" 130 100 42 12 default\n"
    "  CONTROL 2 button \"취소\" 6 100 94 12\n"
    "END\n";

struct ExampleStepTest : testing::DialogFixture {
  void SetUp() override {
    DialogFixture::SetUp();
    SetDialogTemplateLoader([this](int id, platform::DialogTemplate& out) {
      auto it = templates.find(id);
      if (it != templates.end()) return platform::ParseDialogTemplate(it->second, out);
      return platform::LoadDialogTemplate(id, out);
    });
    templates[kViewStep] = kViewTemplate;
    gPainted.clear();
  }
  void TearDown() override {
    SetDialogBitmapLoader(nullptr);
    DialogFixture::TearDown();
  }
};

TEST_F(ExampleStepTest, TableRecordsMatchTheirTemplates) {
  int previous = 0;
  for (const ExampleStepDef& step : ExampleSteps()) {
    SCOPED_TRACE(step.dialogId);
    EXPECT_GT(step.dialogId, previous);  // sorted, so the look-up finds every step
    previous = step.dialogId;
    EXPECT_EQ(FindExampleStep(step.dialogId), &step);
    platform::DialogTemplate t;
    ASSERT_TRUE(platform::LoadDialogTemplate(step.dialogId, t));
    EXPECT_NE(t.caption.find("- Example "), std::string::npos);
    EXPECT_NE(t.caption.find(" - Step "), std::string::npos);
    ASSERT_TRUE(t.find(1) && t.find(2));
    EXPECT_TRUE(t.find(1)->style & platform::kStyleDefault);
    EXPECT_EQ(t.find(2)->text, "\xC3\xEB\xBC\xD2");  // "취소" in the code page
    for (int id : step.fixedFontIds) EXPECT_TRUE(t.find(id)) << id;
    for (const auto& c : t.controls) {
      if (c.id <= 2) continue;
      EXPECT_EQ((c.id - 101) / 256 + 4097, step.dialogId) << c.id;
    }
  }
  EXPECT_EQ(ExampleSteps().size(), static_cast<std::size_t>(kLastStepDialog - kFirstStepDialog + 1));
  EXPECT_EQ(FindExampleStep(kFirstStepDialog - 1), nullptr);
  EXPECT_EQ(FindExampleStep(kLastStepDialog + 1), nullptr);
}

TEST_F(ExampleStepTest, ResultsOfTheWaysToEndAStep) {
  struct Case {
    const char* name;
    void (*act)(DialogHandle);
    int result;
  } cases[] = {
      {"continue", [](DialogHandle d) { platform::SimulateButton(d, 1); }, 1},
      {"enter", [](DialogHandle d) { platform::SimulateEnter(d); }, 1},
      {"cancel", [](DialogHandle d) { platform::SimulateButton(d, 2); }, 0},
      {"escape", [](DialogHandle d) { platform::SimulateEscape(d); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Answer(c.act);
    EXPECT_EQ(ShowExampleStep(4149, nullptr), c.result);
    EXPECT_EQ(Dialogs().result, c.result);
    EXPECT_EQ(CurrentDialog(), platform::kNoDialog);
  }
}

TEST_F(ExampleStepTest, MissingStepOrTemplateGivesMinusOne) {
  Answer([](DialogHandle d) { platform::SimulateButton(d, 1); });
  EXPECT_EQ(ShowExampleStep(kLastStepDialog + 1, nullptr), -1);  // no record
  constexpr ExampleStepDef noTemplate{4101, {}, {}, 0};  // no such template
  EXPECT_EQ(ShowExampleStep(noTemplate, nullptr), -1);
}

TEST_F(ExampleStepTest, OtherCommandsLeaveTheStepOpen) {
  bool stillUp = false;
  Answer([&](DialogHandle d) {
    platform::SimulateButton(d, 13413);  // a text
    stillUp = platform::IsHostedDialog(d) && CurrentDialog() == d;
    platform::SimulateButton(d, 1);
  });
  EXPECT_EQ(ShowExampleStep(4149, nullptr), 1);
  EXPECT_TRUE(stillUp);
}

TEST_F(ExampleStepTest, FixedFontOnlyForTheOrLabel) {
  const ExampleStepDef* step = FindExampleStep(4156);
  ASSERT_NE(step, nullptr);
  platform::DialogTemplate t;
  ASSERT_TRUE(platform::LoadDialogTemplate(4156, t));
  std::vector<std::pair<int, int>> fonts;
  for (const auto& c : t.controls) fonts.emplace_back(c.id, step->fontOf(c.id));
  std::sort(fonts.begin(), fonts.end());
  std::vector<std::pair<int, int>> expected = {
      {1, kStockGuiFont}, {2, kStockGuiFont}, {15205, kStockGuiFont}, {15208, kStockSystemFixedFont}};
  EXPECT_EQ(fonts, expected);
}

TEST_F(ExampleStepTest, PicturesPaintInListOrder) {
  SetDialogBitmapLoader(RecordBitmap);
  std::string png = ::testing::TempDir() + "example_step.png";
  Answer([&](DialogHandle d) {
    platform::GrabDialogToPng(d, png);
    platform::SimulateButton(d, 1);
  });
  ASSERT_EQ(ShowExampleStep(4156, nullptr), 1);
  std::remove(png.c_str());
  ASSERT_GE(gPainted.size(), 7u);
  std::vector<int> first(gPainted.begin(), gPainted.begin() + 7);
  EXPECT_EQ(first, (std::vector<int>{28704, 28672, 28608, 26592, 25920, 26080, 25760}));
}

TEST_F(ExampleStepTest, PositionIsRememberedPerStep) {
  Answer([](DialogHandle d) {
    platform::MoveDialog(d, -30, 40);
    platform::SimulateButton(d, 1);
  });
  ASSERT_EQ(ShowExampleStep(4149, nullptr), 1);
  Zone second, other;
  Answer([&](DialogHandle d) {
    second = platform::DialogFrame(d);
    platform::SimulateButton(d, 1);
  });
  ASSERT_EQ(ShowExampleStep(4149, nullptr), 1);
  EXPECT_EQ(second.left, 1);  // left of the screen: back at 1
  EXPECT_EQ(second.top, 40);
  EXPECT_EQ(DialogPositionEntry(4155)->x, -1);  // other steps keep their own entries
  Answer([&](DialogHandle d) {
    other = platform::DialogFrame(d);
    platform::SimulateButton(d, 2);
  });
  ASSERT_EQ(ShowExampleStep(4155, nullptr), 0);
  EXPECT_GT(other.left, 1);  // centred
}

TEST_F(ExampleStepTest, LiveViewHoldsTheWidgetWhileTheStepIsUp) {
  oDlgWidget* slot = nullptr;
  oDlgWidget* seen = nullptr;
  int seenId = 0, seenRight = -1, seenWidth = -2;
  bool openAfterClicks = false;
  Answer([&](DialogHandle d) {
    // The widget lives while the step is up: what is checked of it is read now.
    seen = slot;
    if (seen) {
      seenId = seen->itemId();
      seenRight = seen->frame.right;
      seenWidth = seen->width;
    }
    platform::SimulateViewClick(d, kViewId, false);
    platform::SimulateViewClick(d, kViewId, true);
    openAfterClicks = platform::IsHostedDialog(d) && CurrentDialog() == d;
    platform::SimulateButton(d, 1);
  });
  EXPECT_EQ(ShowExampleStep(kViewStepDef, &slot), 1);
  ASSERT_NE(seen, nullptr);
  EXPECT_EQ(seenId, kViewId);
  EXPECT_EQ(seenRight, seenWidth);  // the view's own coordinates from (0, 0)
  EXPECT_TRUE(openAfterClicks);
  // The text and the buttons take the GUI font.
  for (int id : {26214, 1, 2}) EXPECT_EQ(kViewStepDef.fontOf(id), kStockGuiFont) << id;
}

TEST_F(ExampleStepTest, EachShowingMakesItsOwnWidget) {
  oDlgWidget* slot = nullptr;
  std::vector<DialogHandle> owners;
  Answer([&](DialogHandle d) {
    if (slot && slot->dialog() == d) owners.push_back(d);
    platform::SimulateButton(d, 2);
  });
  EXPECT_EQ(ShowExampleStep(kViewStepDef, &slot), 0);
  EXPECT_EQ(ShowExampleStep(kViewStepDef, &slot), 0);
  ASSERT_EQ(owners.size(), 2u);
}

std::vector<Zone> gDrawn;
void RecordExpr(oGraphPort&, ObjHandle, const Zone& zone) { gDrawn.push_back(zone); }

TEST_F(ExampleStepTest, LiveViewPaintsDialogExprInItsZone) {
  gDrawn.clear();
  SetDialogExprDrawer(RecordExpr);
  ObjHandle saved = DialogExpr();
  const ObjHandle shown{reinterpret_cast<ObjCell*>(0x10), 7};  // only passed to the fake drawer
  DialogExpr() = shown;
  oDlgWidget* slot = nullptr;
  Zone frame;
  Answer([&](DialogHandle d) {
    frame = slot->frame;
    slot->drawNow();
    platform::SimulateButton(d, 1);
  });
  EXPECT_EQ(ShowExampleStep(kViewStepDef, &slot), 1);
  EXPECT_EQ(DialogExpr(), shown);  // drawing never changes it
  DialogExpr() = saved;
  SetDialogExprDrawer(nullptr);
  ASSERT_FALSE(gDrawn.empty());
  EXPECT_EQ(gDrawn[0].left, 0);
  EXPECT_EQ(gDrawn[0].top, 0);
  EXPECT_EQ(gDrawn[0].right, frame.right);
  EXPECT_EQ(gDrawn[0].bottom, frame.bottom);
}

TEST_F(ExampleStepTest, StepWithoutViewLeavesTheSlotAlone) {
  oDlgWidget* marker = reinterpret_cast<oDlgWidget*>(0x10);
  oDlgWidget* slot = marker;
  Answer([](DialogHandle d) { platform::SimulateButton(d, 1); });
  EXPECT_EQ(ShowExampleStep(4149, &slot), 1);
  EXPECT_EQ(slot, marker);
}


// The view's frame goes first: an expression that covers the whole view (here a drawer that
// paints it white) hides the frame.
void CoverWithWhite(oGraphPort& port, ObjHandle, const Zone& zone) { port.paintZone(zone, Rgba{255, 255, 255, 255}); }

TEST_F(ExampleStepTest, TheExpressionIsDrawnOverTheFrame) {
  SetDialogExprDrawer(CoverWithWhite);
  ObjHandle saved = DialogExpr();
  DialogExpr() = ObjHandle{reinterpret_cast<ObjCell*>(0x10), 7};  // only passed to the fake drawer
  oDlgWidget* slot = nullptr;
  std::string png = ::testing::TempDir() + "live_view.png";
  Zone view;
  Answer([&](DialogHandle d) {
    view = platform::ItemRect(d, kViewId);
    slot->drawNow();
    platform::GrabDialogToPng(d, png);
    platform::SimulateButton(d, 1);
  });
  EXPECT_EQ(ShowExampleStep(kViewStepDef, &slot), 1);
  DialogExpr() = saved;
  SetDialogExprDrawer(nullptr);
  std::ifstream in(png, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::remove(png.c_str());
  int w = 0, h = 0;
  std::vector<std::uint8_t> rgba;
  ASSERT_TRUE(test::DecodePng(bytes, &w, &h, &rgba));
  auto at = [&](int x, int y) { return rgba[(static_cast<std::size_t>(y) * w + x) * 4]; };
  EXPECT_EQ(at(view.left, view.top), 255);  // the frame's corner, drawn over
  EXPECT_EQ(at(view.left + 5, view.top), 255);
}

// A step whose live view is not in its template attaches nothing, and so deletes nothing:
// the caller's slot keeps what the caller left there.
TEST_F(ExampleStepTest, AViewTheStepDidNotAttachIsNotDeleted) {
  constexpr ExampleStepDef missingView{kViewStep, {}, {}, StepControlId(kViewStep, 7)};
  oDlgWidget* marker = reinterpret_cast<oDlgWidget*>(0x10);  // would crash if deleted
  oDlgWidget* slot = marker;
  Answer([](DialogHandle d) { platform::SimulateButton(d, 1); });
  EXPECT_EQ(ShowExampleStep(missingView, &slot), 1);
  EXPECT_EQ(slot, marker);
}

// After a showing the caller's slot no longer points at the deleted view.
TEST_F(ExampleStepTest, TheSlotIsClearedWhenTheViewGoes) {
  oDlgWidget* slot = nullptr;
  bool attached = false;
  Answer([&](DialogHandle d) {
    attached = slot != nullptr;
    platform::SimulateButton(d, 1);
  });
  EXPECT_EQ(ShowExampleStep(kViewStepDef, &slot), 1);
  EXPECT_TRUE(attached);
  EXPECT_EQ(slot, nullptr);
}

}  // namespace
}  // namespace calvora

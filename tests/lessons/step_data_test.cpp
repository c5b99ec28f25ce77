// The step data of lessons A1 to B3 as the program reads it: every step's template and record
// against the steps as written (caption, counts of texts and pictures), and the rules every
// step keeps (control ids, button labels and sizes, pixel rectangles at 96 dots per inch,
// framed pictures inside the client area, no live view), with the lesson scripts naming
// exactly these steps.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "dialogs/dialog_bitmap.h"
#include "dialogs/dialog_bitmap_loader.h"
#include "dialogs/dialog_fixture.h"
#include "dialogs/dialog_runner.h"
#include "lessons/example_step.h"
#include "lessons/example_step_table.h"
#include "lessons/lesson_script.h"
#include "platform/codepage.h"
#include "platform/dialog_host.h"
#include "platform/dialog_template.h"

namespace calvora {
namespace {

struct StepRow {
  int dialog;
  int texts;
  int pictures;
};

// Texts and pictures of each step as the steps are written.
constexpr StepRow kSteps[] = {
    {4149, 1, 3},  {4150, 1, 3},  {4151, 1, 3}, {4152, 1, 3},  {4153, 1, 3}, {4154, 1, 3},  {4155, 1, 3},
    {4156, 2, 7},  {4157, 2, 7},  {4158, 2, 5}, {4159, 1, 5},  {4160, 1, 2}, {4161, 2, 7},  {4162, 1, 6},
    {4163, 2, 1},  {4164, 1, 3},  {4165, 1, 5}, {4166, 1, 2},  {4167, 2, 7}, {4168, 2, 5},  {4169, 1, 5},
    {4170, 2, 4},  {4171, 1, 7},  {4172, 1, 6}, {4173, 1, 3},  {4174, 1, 6}, {4175, 1, 5},  {4176, 1, 4},
    {4177, 2, 6},  {4178, 1, 1},  {4179, 1, 3}, {4180, 1, 14}, {4181, 2, 3}, {4182, 2, 5},  {4183, 1, 3},
    {4184, 1, 6},  {4185, 1, 12}, {4186, 2, 6}, {4187, 2, 10}, {4188, 2, 4}, {4189, 3, 8},  {4190, 1, 3},
    {4191, 1, 6},  {4192, 2, 9},  {4193, 3, 6}, {4194, 3, 8},
};

struct LessonRow {
  const char* name;
  int first, last;
  const char* task;
};

constexpr LessonRow kLessons[] = {
    {"A1", 4149, 4154, "Enter y=x^2"},
    {"A2", 4155, 4163, "Enter sin(sqrt(x-1))=e^2"},
    {"A3", 4164, 4172, "Enter (5-x)/(2+x)=ln(3)"},
    {"A4", 4173, 4178, "Enter pi - e + 30 degrees"},
    {"B1", 4179, 4182, "Calculate 13^2 - 5 sin(3)"},
    {"B2", 4183, 4189, "Calculate Integral[1,3,x*sin(x)]"},
    {"B3", 4190, 4194, "Calculate sin(30 degrees)"},
};

const LessonRow& LessonOf(int dialog) {
  for (const LessonRow& l : kLessons)
    if (dialog >= l.first && dialog <= l.last) return l;
  return kLessons[0];
}

// The caption's step number: in id order, except that B2's last two steps are both Step 6.
int StepNumber(int dialog) {
  const LessonRow& l = LessonOf(dialog);
  return dialog == 4189 ? 6 : dialog - l.first + 1;
}

std::string CodePage(const char* utf8) { return platform::Utf8ToAnsi(utf8); }

struct StepDataTest : testing::DialogFixture {
  void SetUp() override {
    DialogFixture::SetUp();
    SetDialogTemplateLoader([](int id, platform::DialogTemplate& out) { return platform::LoadDialogTemplate(id, out); });
  }
};

TEST_F(StepDataTest, EveryStepOfTheFirstLessonsAsWritten) {
  ASSERT_EQ(ExampleSteps().size(), std::size(kSteps));
  std::set<int> fixedFont;
  for (const StepRow& row : kSteps) {
    SCOPED_TRACE(row.dialog);
    const ExampleStepDef* step = FindExampleStep(row.dialog);
    ASSERT_NE(step, nullptr);
    platform::DialogTemplate t;
    ASSERT_TRUE(platform::LoadDialogTemplate(row.dialog, t));
    const LessonRow& lesson = LessonOf(row.dialog);
    EXPECT_EQ(t.caption, std::string(lesson.task) + " - Example " + lesson.name + " - Step " +
                             std::to_string(StepNumber(row.dialog)));
    EXPECT_EQ(t.width, 289);
    EXPECT_EQ(t.height, 151);
    int texts = 0;
    for (const auto& c : t.controls) {
      if (c.id == 1 || c.id == 2) continue;
      EXPECT_EQ(c.cls, platform::ControlClass::kStatic) << c.id;  // no live view in these lessons
      const int k = c.id - StepControlId(row.dialog, 0);
      EXPECT_TRUE(k >= 0 && k < 255) << c.id;
      ++texts;
    }
    EXPECT_EQ(texts, row.texts);
    const auto* ok = t.find(1);
    const auto* cancel = t.find(2);
    ASSERT_TRUE(ok && cancel);
    EXPECT_EQ(ok->text, "Continue ...");
    EXPECT_TRUE(ok->style & platform::kStyleDefault);
    EXPECT_EQ(ok->rect.right - ok->rect.left, 42);
    EXPECT_EQ(ok->rect.bottom - ok->rect.top, 12);
    EXPECT_EQ(cancel->text, CodePage("취소"));
    EXPECT_EQ(step->liveViewId, 0);
    ASSERT_EQ(static_cast<int>(step->pictures.size()), row.pictures);
    for (const StepPicture& p : step->pictures) {
      EXPECT_EQ(p.flags, kBitmapFramed) << p.bitmap;
      const platform::Bitmap* bitmap = LoadDialogBitmap(p.bitmap);
      ASSERT_NE(bitmap, nullptr) << p.bitmap;
      // At 96 dots per inch a dialog unit is 2 pixels: every picture lies inside the client area.
      EXPECT_LE(2 * p.x + bitmap->width(), 2 * t.width) << p.bitmap;
      EXPECT_LE(2 * p.y + bitmap->height(), 2 * t.height) << p.bitmap;
    }
    for (int id : step->fixedFontIds) fixedFont.insert(id);
  }
  EXPECT_EQ(fixedFont, (std::set<int>{15208, 15469, 15724, 16488}));
}

// The controls are laid out at twice their dialog units at 96 dots per inch.
TEST_F(StepDataTest, ControlRectanglesAreTwiceTheirDialogUnits) {
  for (int dialog : {4149, 4163, 4189, 4193}) {
    SCOPED_TRACE(dialog);
    platform::DialogTemplate t;
    ASSERT_TRUE(platform::LoadDialogTemplate(dialog, t));
    std::vector<std::pair<int, Zone>> rects;
    Answer([&](platform::DialogHandle d) {
      for (const auto& c : t.controls) rects.emplace_back(c.id, platform::ItemRect(d, c.id));
      platform::SimulateButton(d, 1);
    });
    ASSERT_EQ(ShowExampleStep(dialog, nullptr), 1);
    ASSERT_EQ(rects.size(), t.controls.size());
    for (std::size_t i = 0; i < rects.size(); ++i) {
      const Zone& du = t.controls[i].rect;
      EXPECT_EQ(rects[i].second.left, 2 * du.left) << rects[i].first;
      EXPECT_EQ(rects[i].second.top, 2 * du.top) << rects[i].first;
      EXPECT_EQ(rects[i].second.right, 2 * du.right) << rects[i].first;
      EXPECT_EQ(rects[i].second.bottom, 2 * du.bottom) << rects[i].first;
    }
  }
}

// Each lesson's script shows exactly its steps, once each and in order.
TEST_F(StepDataTest, TheScriptsNameTheStepsOfTheirLessons) {
  for (const LessonRow& l : kLessons) {
    SCOPED_TRACE(l.name);
    const LessonScript* script = FindLesson(l.name);
    ASSERT_NE(script, nullptr);
    ASSERT_EQ(static_cast<int>(script->steps.size()), l.last - l.first + 1);
    for (int i = 0; i < static_cast<int>(script->steps.size()); ++i)
      EXPECT_EQ(script->steps[static_cast<std::size_t>(i)].dialogId, l.first + i);
    EXPECT_TRUE(script->start.empty());
  }
  EXPECT_EQ(FindLesson("C1"), nullptr);
}

// Scripts that the reader refuses, with what is wrong in each.
TEST_F(StepDataTest, MalformedScriptsAreRefused) {
  const char* bad[] = {
      "STEP 4149 P",                                 // a step outside a lesson
      "LESSON A9 1\nSTEP 4150 P\nSTEP 4149 P",       // steps out of order
      "LESSON A9 1\nSTEP 4149 key 0x10000",          // a code beyond 16 bits
      "LESSON A9 1\nSTEP 4149 type \"\"",            // nothing to type
      "LESSON A9 1\nSTEP 4149 call DoFactorial",     // a command lessons do not call
      "LESSON A9 1\nSTEP 4149 remember 4",           // only three remembered nodes
      "LESSON A9 1\nSTEP 4149 ripple off",           // the ripple is only switched on
      "LESSON A9 1\nSTEP 4149 jump",                 // no such action
  };
  for (const char* text : bad) {
    std::vector<LessonScript> out;
    std::string error;
    EXPECT_FALSE(ParseLessonScripts(text, out, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
  std::vector<LessonScript> out;
  ASSERT_TRUE(ParseLessonScripts("LESSON T1 5\nSTEP 4149 P; type \"a;b\"; key 0x6641; Tab\n", out));
  ASSERT_EQ(out[0].steps[0].actions.size(), 4u);
  EXPECT_EQ(out[0].steps[0].actions[1].text, "a;b");
  EXPECT_EQ(out[0].steps[0].actions[3].code, 9);
}

}  // namespace
}  // namespace calvora

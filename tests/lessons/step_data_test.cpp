// The step data of all 25 lessons as the program reads it: every step's template and record
// against the steps as written (caption, size, counts of texts and pictures, live views), and
// the rules every step keeps (control ids, button labels and sizes, pixel rectangles at 96
// dots per inch, pictures inside the client area, the picture modes), with the lesson
// scripts naming exactly these steps.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "dialogs/framework/dialog_bitmap.h"
#include "dialogs/framework/dialog_bitmap_loader.h"
#include "dialogs/dialog_fixture.h"
#include "dialogs/framework/dialog_runner.h"
#include "lessons/example_step.h"
#include "lessons/example_step_table.h"
#include "lessons/lesson_script.h"
#include "platform/system/codepage.h"
#include "platform/dialog_host/dialog_host.h"
#include "platform/dialog_host/dialog_template.h"

namespace calvora {
namespace {

struct StepRow {
  int dialog;
  int width, height;  // dialog units
  int texts;
  int pictures;
};

// Size, texts and pictures of each step as the steps are written.
constexpr StepRow kSteps[] = {
    {4149, 289, 151, 1, 3}, {4150, 289, 151, 1, 3}, {4151, 289, 151, 1, 3}, {4152, 289, 151, 1, 3},
    {4153, 289, 151, 1, 3}, {4154, 289, 151, 1, 3}, {4155, 289, 151, 1, 3}, {4156, 289, 151, 2, 7},
    {4157, 289, 151, 2, 7}, {4158, 289, 151, 2, 5}, {4159, 289, 151, 1, 5}, {4160, 289, 151, 1, 2},
    {4161, 289, 151, 2, 7}, {4162, 289, 151, 1, 6}, {4163, 289, 151, 2, 1}, {4164, 289, 151, 1, 3},
    {4165, 289, 151, 1, 5}, {4166, 289, 151, 1, 2}, {4167, 289, 151, 2, 7}, {4168, 289, 151, 2, 5},
    {4169, 289, 151, 1, 5}, {4170, 289, 151, 2, 4}, {4171, 289, 151, 1, 7}, {4172, 289, 151, 1, 6},
    {4173, 289, 151, 1, 3}, {4174, 289, 151, 1, 6}, {4175, 289, 151, 1, 5}, {4176, 289, 151, 1, 4},
    {4177, 289, 151, 2, 6}, {4178, 289, 151, 1, 1}, {4179, 289, 151, 1, 3}, {4180, 289, 151, 1, 14},
    {4181, 289, 151, 2, 3}, {4182, 289, 151, 2, 5}, {4183, 289, 151, 1, 3}, {4184, 289, 151, 1, 6},
    {4185, 289, 151, 1, 12}, {4186, 289, 151, 2, 6}, {4187, 289, 151, 2, 10}, {4188, 289, 151, 2, 4},
    {4189, 289, 151, 3, 8}, {4190, 289, 151, 1, 3}, {4191, 289, 151, 1, 6}, {4192, 289, 151, 2, 9},
    {4193, 289, 151, 3, 6}, {4194, 289, 151, 3, 8}, {4195, 179, 117, 1, 12}, {4196, 179, 117, 2, 3},
    {4197, 276, 187, 10, 6}, {4198, 179, 117, 1, 0}, {4199, 179, 117, 1, 0}, {4200, 179, 117, 2, 2},
    {4201, 179, 117, 2, 7}, {4202, 179, 117, 1, 0}, {4203, 179, 117, 1, 7}, {4204, 179, 117, 2, 2},
    {4205, 179, 117, 1, 2}, {4206, 179, 117, 1, 3}, {4207, 179, 117, 1, 1}, {4208, 179, 117, 1, 2},
    {4209, 179, 117, 1, 9}, {4210, 179, 117, 1, 6}, {4211, 179, 117, 1, 1}, {4212, 179, 117, 1, 6},
    {4213, 179, 117, 1, 1}, {4214, 179, 117, 1, 0}, {4215, 179, 117, 1, 10}, {4216, 179, 117, 1, 2},
    {4217, 179, 117, 1, 7}, {4218, 179, 117, 1, 0}, {4219, 179, 117, 1, 11}, {4220, 179, 117, 1, 1},
    {4221, 179, 117, 1, 6}, {4222, 179, 117, 1, 1}, {4223, 179, 117, 1, 6}, {4224, 179, 117, 1, 0},
    {4225, 179, 117, 1, 5}, {4226, 179, 117, 1, 1}, {4227, 179, 117, 2, 3}, {4228, 179, 117, 4, 3},
    {4229, 179, 117, 1, 6}, {4230, 179, 117, 1, 1}, {4231, 179, 117, 2, 3}, {4232, 179, 117, 1, 9},
    {4233, 179, 117, 2, 0}, {4234, 179, 117, 2, 2}, {4235, 179, 117, 1, 0}, {4236, 179, 117, 3, 0},
    {4237, 179, 117, 1, 9}, {4238, 179, 117, 2, 1}, {4239, 179, 117, 1, 1}, {4240, 179, 117, 2, 0},
    {4241, 179, 117, 1, 9}, {4242, 179, 117, 1, 1}, {4243, 179, 117, 2, 3}, {4244, 203, 155, 5, 3},
    {4245, 179, 117, 1, 10}, {4246, 179, 117, 1, 1}, {4247, 179, 117, 2, 3}, {4248, 179, 117, 1, 6},
    {4249, 179, 117, 2, 0}, {4250, 179, 117, 2, 2}, {4251, 179, 117, 1, 0}, {4252, 179, 117, 3, 0},
    {4253, 179, 117, 1, 12}, {4254, 179, 117, 2, 1}, {4255, 179, 117, 1, 1}, {4256, 179, 117, 2, 0},
    {4257, 179, 117, 1, 14}, {4258, 179, 117, 1, 1}, {4259, 179, 117, 1, 1}, {4260, 203, 155, 5, 3},
    {4261, 289, 151, 1, 1}, {4262, 289, 151, 2, 2}, {4263, 289, 151, 1, 1}, {4264, 289, 151, 1, 1},
    {4265, 289, 151, 2, 2}, {4266, 176, 156, 2, 0}, {4267, 176, 156, 1, 3}, {4268, 176, 156, 1, 2},
    {4269, 223, 217, 4, 2}, {4270, 176, 156, 3, 0}, {4271, 235, 159, 2, 0}, {4272, 213, 159, 2, 5},
    {4273, 176, 156, 2, 2}, {4274, 229, 219, 6, 2}, {4275, 217, 197, 10, 9}, {4276, 176, 156, 2, 0},
    {4277, 176, 156, 3, 2}, {4278, 176, 156, 1, 1}, {4279, 186, 175, 2, 3}, {4280, 178, 169, 3, 1},
    {4281, 176, 156, 2, 0}, {4282, 176, 156, 3, 0}, {4283, 176, 156, 1, 0}, {4284, 210, 158, 1, 2},
    {4285, 223, 162, 1, 0}, {4286, 181, 122, 2, 0},
};

struct LessonRow {
  const char* name;
  int first, last;
  const char* task;
  const char* ok;  // the first button's label
};

constexpr LessonRow kLessons[] = {
    {"A1", 4149, 4154, "Enter y=x^2", "Continue ..."},
    {"A2", 4155, 4163, "Enter sin(sqrt(x-1))=e^2", "Continue ..."},
    {"A3", 4164, 4172, "Enter (5-x)/(2+x)=ln(3)", "Continue ..."},
    {"A4", 4173, 4178, "Enter pi - e + 30 degrees", "Continue ..."},
    {"B1", 4179, 4182, "Calculate 13^2 - 5 sin(3)", "Continue ..."},
    {"B2", 4183, 4189, "Calculate Integral[1,3,x*sin(x)]", "Continue ..."},
    {"B3", 4190, 4194, "Calculate sin(30 degrees)", "Continue ..."},
    {"C1", 4195, 4198, "Factor z^3-4z+1", "Continue..."},
    {"C2", 4199, 4202, "Collect x^3-x^2", "Continue..."},
    {"C3", 4203, 4208, "Apply +5 to x^2-5=3", "Continue..."},
    {"D1", 4209, 4214, "Solve 3x+5 = 9", "Continue..."},
    {"D2", 4215, 4218, "Solve x^2-5x+3=0", "Continue..."},
    {"D3", 4219, 4224, "Solve log_x(4)=16", "Continue..."},
    {"E1", 4225, 4228, "Graph y=x^2", "Continue..."},
    {"E2", 4229, 4236, "Graph y=x^2 and y=sin(x)", "Continue..."},
    {"E3", 4237, 4240, "Graph P=(1,2)", "Continue..."},
    {"F1", 4241, 4244, "Graph z=x^2-y^2", "Continue..."},
    {"F2", 4245, 4252, "Graph z=x^2+y^2 and z=x-y", "Continue..."},
    {"F3", 4253, 4256, "Graph P=(1,2,-3)", "Continue..."},
    {"F4", 4257, 4260, "Graph F=(t,t^2,t^3)", "Continue..."},
    {"G1", 4261, 4265, "Working Statements (Hot Dots)", "Continue ..."},
    {"G2", 4266, 4270, "Case Theories", "Continue ..."},
    {"G3", 4271, 4275, "Wildcard Variables", "Continue ..."},
    {"G4", 4276, 4282, "Defining Functions", "Continue ..."},
    {"G5", 4283, 4286, "Changing Colors in a Graph", "Continue ..."},
};

// The fourteen live views, by step.
const std::map<int, int> kLiveViews = {
    {4199, 26213}, {4266, 43369}, {4271, 44649}, {4272, 44910}, {4273, 45161}, {4274, 45419}, {4276, 45929},
    {4278, 46439}, {4279, 46694}, {4280, 46949}, {4281, 47206}, {4283, 47720}, {4284, 47978}, {4285, 48232},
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

// The caption as written: the task, " - Example ", the lesson and the step; the caption of
// 4200 has no blank before its first dash.
std::string Caption(int dialog) {
  const LessonRow& l = LessonOf(dialog);
  return std::string(l.task) + (dialog == 4200 ? "- Example " : " - Example ") + l.name + " - Step " +
         std::to_string(StepNumber(dialog));
}

std::string CodePage(const char* utf8) { return platform::Utf8ToAnsi(utf8); }

struct StepDataTest : testing::DialogFixture {
  void SetUp() override {
    DialogFixture::SetUp();
    SetDialogTemplateLoader([](int id, platform::DialogTemplate& out) { return platform::LoadDialogTemplate(id, out); });
  }
};

TEST_F(StepDataTest, EveryStepAsWritten) {
  ASSERT_EQ(ExampleSteps().size(), std::size(kSteps));
  std::set<int> fixedFont, withoutPictures;
  int framed = 0, transparent = 0;
  for (const StepRow& row : kSteps) {
    SCOPED_TRACE(row.dialog);
    const ExampleStepDef* step = FindExampleStep(row.dialog);
    ASSERT_NE(step, nullptr);
    platform::DialogTemplate t;
    ASSERT_TRUE(platform::LoadDialogTemplate(row.dialog, t));
    const LessonRow& lesson = LessonOf(row.dialog);
    EXPECT_EQ(t.caption, Caption(row.dialog));
    EXPECT_EQ(t.width, row.width);
    EXPECT_EQ(t.height, row.height);
    int texts = 0, view = 0;
    for (const auto& c : t.controls) {
      if (c.id == 1 || c.id == 2) continue;
      const int k = c.id - StepControlId(row.dialog, 0);
      EXPECT_TRUE(k >= 0 && k < 255) << c.id;
      if (c.cls == platform::ControlClass::kStatic) {
        ++texts;
      } else {
        view = c.id;
      }
    }
    EXPECT_EQ(texts, row.texts);
    auto live = kLiveViews.find(row.dialog);
    EXPECT_EQ(view, live == kLiveViews.end() ? 0 : live->second);
    EXPECT_EQ(step->liveViewId, view);
    const auto* ok = t.find(1);
    const auto* cancel = t.find(2);
    ASSERT_TRUE(ok && cancel);
    EXPECT_EQ(ok->text, row.dialog == 4286 ? "OK" : lesson.ok);
    EXPECT_TRUE(ok->style & platform::kStyleDefault);
    EXPECT_EQ(ok->rect.right - ok->rect.left, 42);
    EXPECT_EQ(ok->rect.bottom - ok->rect.top, 12);
    EXPECT_EQ(cancel->text, CodePage("취소"));
    EXPECT_EQ(cancel->rect.bottom - cancel->rect.top, 12);
    ASSERT_EQ(static_cast<int>(step->pictures.size()), row.pictures);
    if (row.pictures == 0) withoutPictures.insert(row.dialog);
    for (const StepPicture& p : step->pictures) {
      EXPECT_TRUE(p.flags == kBitmapFramed || p.flags == kBitmapTransparent) << p.bitmap;
      (p.flags == kBitmapFramed ? framed : transparent) += 1;
      const platform::Bitmap* bitmap = LoadDialogBitmap(p.bitmap);
      ASSERT_NE(bitmap, nullptr) << p.bitmap;
      // At 96 dots per inch a dialog unit is 2 pixels: every picture lies inside the client area.
      EXPECT_LE(2 * p.x + bitmap->width(), 2 * t.width) << p.bitmap;
      EXPECT_LE(2 * p.y + bitmap->height(), 2 * t.height) << p.bitmap;
    }
    for (int id : step->fixedFontIds) fixedFont.insert(id);
  }
  EXPECT_EQ(framed, 457);
  EXPECT_EQ(transparent, 49);
  EXPECT_EQ(withoutPictures, (std::set<int>{4198, 4199, 4202, 4214, 4218, 4224, 4233, 4235, 4236, 4240, 4249, 4251,
                                            4252, 4256, 4266, 4270, 4271, 4276, 4281, 4282, 4283, 4285, 4286}));
  EXPECT_EQ(fixedFont, (std::set<int>{15208, 15469, 15724, 16488, 33383, 34405, 37479, 38501}));
}

// The mended steps: 4212 shows the CTRL key its text asks for, 4223 tells the drop onto the
// conclusion's triangle that it pictures, and no step speaks of a Mac's keys.
TEST_F(StepDataTest, MendedStepsSayWhatTheProgramDoes) {
  const ExampleStepDef* d1 = FindExampleStep(4212);
  ASSERT_NE(d1, nullptr);
  int ctrl = 0;
  for (const StepPicture& p : d1->pictures) {
    EXPECT_NE(p.bitmap, 27264);
    ctrl += p.bitmap == 27392;
  }
  EXPECT_EQ(ctrl, 1);
  platform::DialogTemplate t;
  ASSERT_TRUE(platform::LoadDialogTemplate(4223, t));
  ASSERT_TRUE(t.find(32363));
  EXPECT_NE(t.find(32363)->text.find("conclusion's triangle"), std::string::npos);
  EXPECT_EQ(t.find(32363)->text.find("Assumption"), std::string::npos);
  for (const StepRow& row : kSteps) {
    ASSERT_TRUE(platform::LoadDialogTemplate(row.dialog, t));
    for (const auto& c : t.controls) EXPECT_EQ(c.text.find("Mac"), std::string::npos) << row.dialog;
  }
}

// G4's function is named alike in its steps' texts, in its live views and in what its
// script types.
TEST_F(StepDataTest, LessonG4NamesItsFunctionAlikeEverywhere) {
  const LessonScript* g4 = FindLesson("G4");
  ASSERT_NE(g4, nullptr);
  std::string typed, shown;
  for (const LessonStep& s : g4->steps)
    for (const LessonAction& a : s.actions)
      (a.kind == LessonActionKind::kShow ? shown : typed) += a.text + "\n";
  for (const LessonAction& a : g4->start) shown += a.text + "\n";
  EXPECT_NE(typed.find("Func(x)=x+sin(x)"), std::string::npos);
  EXPECT_NE(typed.find("y=Func(x)"), std::string::npos);
  EXPECT_NE(shown.find("apply(Func, ?x)"), std::string::npos);
  platform::DialogTemplate t;
  for (int dialog : {4276, 4277, 4278, 4279, 4280}) {
    ASSERT_TRUE(platform::LoadDialogTemplate(dialog, t));
    std::string all;
    for (const auto& c : t.controls) all += c.text;
    EXPECT_NE(all.find("Func"), std::string::npos) << dialog;
    EXPECT_EQ(all.find(" F "), std::string::npos) << dialog;
  }
}

// The controls are laid out at twice their dialog units at 96 dots per inch.
TEST_F(StepDataTest, ControlRectanglesAreTwiceTheirDialogUnits) {
  for (int dialog : {4149, 4163, 4189, 4193, 4197, 4244, 4274, 4286}) {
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
  }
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

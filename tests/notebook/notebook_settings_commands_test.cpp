#include "notebook/notebook_settings_commands.h"

#include <gtest/gtest.h>

#include <utility>

#include "core/knowledge/knowledge_state.h"

#include <string>
#include <vector>

#include "algebra/record/switches.h"
#include "display/pictures/item_state.h"
#include "ports/ports/pixmap.h"
#include "editing/highlight.h"
#include "notebook/notebook_menu_state.h"
#include "notebook_fakes.h"
#include "core/forwarding_core_services.h"

namespace calvora {
namespace {

using Log = std::vector<std::string>;

// The display, the graphs, the palettes, the menus and the undo buffer, all writing one log.
class LoggingServices : public test::FakeNotebookServices {
 public:
  explicit LoggingServices(Log& log) : log_(log) {}
  void RefreshPalettes() override { log_.push_back("palettes"); }
  void RebuildPalette() override { log_.push_back("palette grid"); }
  void FlushGraphImages(Notebook&) override { log_.push_back("graph images"); }
  void InvalidateAllGraphs(ObjHandle) override { log_.push_back("graphs"); }
  // Once in every update of the menus: the last item the notebook's state enables or greys.
  void EnableMenu(int id, bool) override {
    if (id == 3844) log_.push_back("menus");
  }
  void CheckMenu(int id, bool on) override {
    if (on) checked.push_back(id);
  }

  std::vector<int> checked;

 private:
  Log& log_;
};

// A view of the notebook that writes its invalidations to the log.
class LoggingView : public test::FakeView {
 public:
  LoggingView(Notebook* nb, Log& log) : FakeView(nb), log_(log) {}
  void invalidate() override {
    FakeView::invalidate();
    log_.push_back("view invalidated");
  }

 private:
  Log& log_;
};

// The notebook's own answers to the core, with the re-layout of a change, the knowledge
// rebuild and the undo reset written to the log.
class LoggingCore : public ForwardingCoreServices {
 public:
  explicit LoggingCore(Log& log) : ForwardingCoreServices(NotebookCoreServices()), log_(log) {}
  void InvalChange(ObjHandle) override { log_.push_back("root laid out"); }
  void UndoReset() override { log_.push_back("undo reset"); }
  // A rebuild of the knowledge ends by invalidating the notebook's views; with failKnowledge
  // set, the first invalidation raises it instead, which stands for a rebuild that fails.
  void InvalidateNotebook(Notebook* notebook) override {
    if (failKnowledge) RaiseError(std::exchange(failKnowledge, 0));
    ForwardingCoreServices::InvalidateNotebook(notebook);
  }

  int failKnowledge = 0;

 private:
  Log& log_;
};

class NotebookSettingsCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    nb_.addView(&view_);
    SetCurrentNotebook(&nb_, &view_);
    SetCurrentFileView(&view_);
  }
  void TearDown() override {
    SetCurrentFileView(nullptr);
    ResetNotebookMenuState();
  }
  bool Checked(int id) {
    return std::find(services_.checked.begin(), services_.checked.end(), id) !=
           services_.checked.end();
  }

  test::NotebookFakes fakes_;
  Log log_;
  LoggingServices services_{log_};
  LoggingCore core_{log_};
  Notebook nb_;
  LoggingView view_{&nb_, log_};
  ScopedServices<NotebookServices> scopedServices_{services_};
  ScopedServices<CoreServices> scopedCore_{core_};
};

TEST_F(NotebookSettingsCommands, ApplyRunsItsStepsInOrderAndMarksTheNotebookChanged) {
  nb_.settings.useCymbol = 1;
  nb_.settings.autoSimplify = 0;
  nb_.settings.autoCasing = 1;
  AutoSimplifyFlag() = 1;
  AutoCasingFlag() = 0;
  nb_.dirty = 0;
  ApplyNotebookSettings();
  // The full relayout invalidates the view; the update of the views after the palettes
  // invalidates it again.
  EXPECT_EQ(log_, (Log{"view invalidated", "palettes", "view invalidated", "graph images",
                       "menus", "palette grid"}));
  EXPECT_EQ(AutoSimplifyFlag(), 0);
  EXPECT_EQ(AutoCasingFlag(), 1);
  EXPECT_EQ(nb_.dirty, 1);
}

TEST_F(NotebookSettingsCommands, NamedSwitchesFlipTheirFieldAndReportTheNewState) {
  struct Case {
    const char* name;
    std::uint8_t NotebookSettings::*field;
    int menuId;
    bool inverted;
  };
  const Case cases[] = {
      {"fortranForm", &NotebookSettings::fortranKeys, 2305, false},
      {"copyRounded", &NotebookSettings::copyRounded, 2307, false},
      {"useCymbol", &NotebookSettings::useCymbol, 2308, false},
      {"guessDefinitions", &NotebookSettings::guessDeclarations, 8963, false},
      {"ripplesImmediately", &NotebookSettings::rippleImmediately, 11265, false},
      {"alwaysRecompute", &NotebookSettings::alwaysRecompute, 11267, false},
      {"autoHide", &NotebookSettings::autoHide, 11523, false},
      {"newGraphToEmptySlot", &NotebookSettings::plotIntoEmptySlot, 12061, false},
      {"alwaysRedraw", &NotebookSettings::holdGraphRedraw, 13314, true},
  };
  for (const Case& c : cases) {
    nb_.settings.*c.field = 0;
    services_.checked.clear();
    std::optional<bool> now = ToggleSettingByName(c.name);
    ASSERT_TRUE(now.has_value()) << c.name;
    EXPECT_EQ(nb_.settings.*c.field, 1) << c.name;
    EXPECT_EQ(*now, !c.inverted) << c.name;
    EXPECT_EQ(Checked(c.menuId), *now) << c.name;  // the menu shows the new state
  }
}

TEST_F(NotebookSettingsCommands, AnUnknownSwitchOrNoNotebookChangesNothing) {
  NotebookSettings before = nb_.settings;
  EXPECT_FALSE(ToggleSettingByName("noSuchSetting").has_value());
  EXPECT_TRUE(log_.empty());
  ClearCurrentNotebook();
  EXPECT_FALSE(ToggleSettingByName("autoHide").has_value());
  for (const NotebookSettingsCommand& command : calvora::NotebookSettingsCommands())
    command.run(4);
  EXPECT_TRUE(DoNotebookSettingsCode(0x6203));  // still its code, but nothing to act on
  EXPECT_TRUE(log_.empty());
  EXPECT_EQ(nb_.settings.autoHide, before.autoHide);
  EXPECT_EQ(nb_.settings.iconMode, before.iconMode);
  EXPECT_EQ(nb_.settings.showRuler, before.showRuler);
}

TEST_F(NotebookSettingsCommands, CommandCodesSetDigitsAndTheRuler) {
  struct Case {
    int code;
    bool handled;
    int digits;
  };
  const Case cases[] = {{0x7548, true, 8}, {0x754F, true, 15}, {0x7541, true, 1},
                        {0x7540, false, 1}, {0x7550, false, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(DoNotebookSettingsCode(c.code), c.handled) << std::hex << c.code;
    EXPECT_EQ(nb_.settings.displayDigits, c.digits) << std::hex << c.code;
  }
  nb_.settings.showRuler = 0;
  EXPECT_TRUE(DoNotebookSettingsCode(0x6203));
  EXPECT_EQ(nb_.settings.showRuler, 1);
}

TEST_F(NotebookSettingsCommands, DisplayDigitsLayTheRootOutAgainWithoutTheApplyStep) {
  nb_.dirty = 0;
  SetNotebookDisplayDigits(6);
  EXPECT_EQ(log_, (Log{"view invalidated", "root laid out", "view invalidated", "menus"}));
  EXPECT_EQ(nb_.settings.displayDigits, 6);
  EXPECT_EQ(nb_.dirty, 1);
  EXPECT_TRUE(Checked(3334));
}

TEST_F(NotebookSettingsCommands, MenuCommandsRunWithTheirArgument) {
  auto run = [](const char* name, std::int32_t arg) {
    for (const NotebookSettingsCommand& command : calvora::NotebookSettingsCommands())
      if (std::string(command.name) == name) return command.run(arg), true;
    return false;
  };
  ASSERT_TRUE(run("SetIconDisplay", 0));
  EXPECT_EQ(nb_.settings.iconMode, 0);
  EXPECT_TRUE(Checked(3588));
  ASSERT_TRUE(run("SetDisplayDigits", 10));
  EXPECT_EQ(nb_.settings.displayDigits, 10);
  nb_.settings.showStepDetails = 1;
  log_.clear();
  ASSERT_TRUE(run("ToggleStepDetails", 0));
  EXPECT_EQ(nb_.settings.showStepDetails, 0);
  EXPECT_EQ(log_.back(), "view invalidated");  // the full relayout follows the apply step
  nb_.settings.autosave = 0;
  ASSERT_TRUE(run("ToggleAutosave", 0));
  EXPECT_EQ(nb_.settings.autosave, 1);
  EXPECT_TRUE(Checked(265));
  ASSERT_TRUE(run("SetPaletteLayout", 3));
  EXPECT_EQ(nb_.settings.paletteLayout, 3);
  EXPECT_TRUE(Checked(3076));
}

TEST_F(NotebookSettingsCommands, ThePaletteCodeHidesAShownPaletteAndShowsTheFullOne) {
  nb_.settings.paletteLayout = 4;
  for (int expected : {0, 1, 0}) {
    EXPECT_TRUE(DoNotebookSettingsCode(0x7503));
    EXPECT_EQ(nb_.settings.paletteLayout, expected);
  }
}

TEST_F(NotebookSettingsCommands, ChoosingTheLayoutShownAgainClosesThePalette) {
  nb_.settings.paletteLayout = 1;
  struct Step {
    int chosen;
    int expected;
  };
  for (Step step : {Step{1, 0}, Step{2, 2}, Step{4, 4}, Step{4, 0}, Step{9, 1}}) {
    SetPaletteLayout(step.chosen);
    EXPECT_EQ(nb_.settings.paletteLayout, step.expected) << "choosing " << step.chosen;
  }
}

TEST_F(NotebookSettingsCommands, PageBreaksAreMarkedStaleAndShown) {
  ApplyNotebookSettings();
  MutableCurrentState().pageBreaksStale = false;
  TogglePageBreaks();
  EXPECT_EQ(nb_.settings.showPageBreaks, 1);
  EXPECT_TRUE(Cur().pageBreaksStale);
  EXPECT_TRUE(Checked(271));
}

TEST_F(NotebookSettingsCommands, RefreshRebuildsKnowledgeAndEmptiesTheUndoBuffer) {
  int invalidations = view_.invalidations;
  ProcessItemState().Lines(nb_.root, 0)[0].offset = 3;  // a sentence line the display keeps
  ProcessItemState().pictures.Store(nb_.root, ProcessItemState().pictures.MakePixmap(Zone{0, 0, 4, 4, 0, 0}, 16));
  ASSERT_EQ(ProcessItemState().pictures.Size(), 1);
  MarkKnowledgeStale(&nb_);
  RefreshNotebook();
  EXPECT_FALSE(KnowledgeStale(&nb_)) << "the knowledge was rebuilt";
  // The rebuild invalidates the views, and so do its end and the re-layout after it.
  EXPECT_EQ(log_, (Log{"graphs", "view invalidated", "view invalidated",
                       "view invalidated", "view invalidated", "undo reset"}));
  EXPECT_GT(view_.invalidations, invalidations);
  // The pictures go; the line records stay with the layouts that the items keep.
  EXPECT_EQ(ProcessItemState().pictures.Size(), 0);
  EXPECT_EQ(ProcessItemState().Lines(nb_.root, 0)[0].offset, 3);
  EXPECT_TRUE(HiliteShown());
}

TEST_F(NotebookSettingsCommands, AFailedRefreshPutsTheHighlightBackAndReportsTheError) {
  core_.failKnowledge = 603;
  ErrorFrame frame;
  try {
    RefreshNotebook();
    FAIL() << "the error was swallowed";
  } catch (const CalvoraError& e) {
    EXPECT_EQ(e.message(), 603);
  }
  EXPECT_EQ(log_, (Log{"graphs", "view invalidated", "view invalidated", "undo reset"}));
  EXPECT_TRUE(HiliteShown());
}

}  // namespace
}  // namespace calvora

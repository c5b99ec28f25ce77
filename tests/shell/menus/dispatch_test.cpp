#include "shell/menus/dispatch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/errors.h"
#include "platform/system/desktop.h"
#include "platform/dialog_host/message_box.h"
#include "platform/system/settings.h"
#include "shell/files/help_topics.h"
#include "core/command_actions.h"
#include "platform/system/product_registry.h"
#include "support/core_doubles.h"

namespace calvora {
namespace {

// Records every action the dispatcher runs as "name a b c".
class DispatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearCommandActions();
    for (std::size_t i = 0; i < CommandTableSize(); ++i) {
      const CommandRow& row = CommandTable()[i];
      if (row.kind == CommandKind::kCall || row.kind == CommandKind::kCallWithNotebook) Record(row.name);
      if (row.then) Record(row.then);
    }
    Record(std::string(kDoKeyAction));
    SetSettingToggler([this](std::string_view setting) -> std::optional<bool> {
      if (!notebook) return std::nullopt;
      bool& value = settings[std::string(setting)];
      value = !value;
      log.push_back("toggle " + std::string(setting));
      return value;
    });
    SetCurrentNotebookQuery([this] { return notebook; });
    platform::SetDesktopOpener([this](const std::string& target, bool) {
      log.push_back("open " + target);
      return true;
    });
    platform::SetBoxAnswerer([this](const platform::BoxRequest& r) {
      boxes.push_back(r.text);
      return platform::kIdOk;
    });
    // A help site is set, so that the help topics open their pages.
    const std::string settings = ::testing::TempDir() + "dispatch-settings/";
    std::filesystem::create_directories(settings);
    platform::SetSettingsFoldersForTest(settings, settings);
    platform::WriteSetting(platform::SettingsScope::kUser, ProductRegistryKey(), kHelpSiteSetting,
                           "https://example.org/help/");
  }
  void TearDown() override {
    platform::SetSettingsFoldersForTest("", "");
    ClearCommandActions();
    platform::SetDesktopOpener(nullptr);
    platform::SetBoxAnswerer(nullptr);
  }
  void Record(const std::string& name) {
    RegisterCommandAction(name, [this, name](const CommandArgs& a) {
      std::string line = name;
      for (int i = 0; i < a.count; ++i) line += " " + std::to_string(a.v[i]);
      log.push_back(line);
    });
  }
  // What the row should have run, with a notebook current and every setting off before.
  static std::vector<std::string> Expected(const CommandRow& row) {
    std::vector<std::string> out;
    auto call = [&](const std::string& name) {
      std::string line = name;
      for (int i = 0; i < row.argCount; ++i) line += " " + std::to_string(row.args[i]);
      out.push_back(line);
    };
    switch (row.kind) {
      case CommandKind::kKeys:
        for (int i = 0; i < row.argCount; ++i) out.push_back("DoKey " + std::to_string(row.args[i]));
        break;
      case CommandKind::kCall:
      case CommandKind::kCallWithNotebook:
        call(row.name);
        break;
      case CommandKind::kToggleSetting:
        out.push_back(std::string("toggle ") + row.name);
        if (row.then) out.push_back(row.then);
        break;
      case CommandKind::kHelpTopic:
        out.push_back("open " + HelpTopicUrl(row.name));
        break;
      case CommandKind::kNothing:
        break;
    }
    return out;
  }

  bool notebook = true;
  std::map<std::string, bool> settings;
  std::vector<std::string> log;
  std::vector<std::string> boxes;
};

TEST_F(DispatchTest, EveryCommandReachesItsAction) {
  for (std::size_t i = 0; i < CommandTableSize(); ++i) {
    const CommandRow& row = CommandTable()[i];
    log.clear();
    settings.clear();
    EXPECT_TRUE(DispatchMenuCommand(row.id)) << row.id;
    EXPECT_EQ(log, Expected(row)) << row.id;
  }
  EXPECT_TRUE(boxes.empty());
}

TEST_F(DispatchTest, SomeRowsAsTheMenuSendsThem) {
  struct Case {
    int id;
    std::vector<std::string> log;
  } cases[] = {
      {257, {"DoKey 30054"}},                                   // 0x7566
      {263, {"DoKey 30051"}},                                   // 0x7563, SaveNotebook
      {2561, {"DoKey 29954"}},                                  // 0x7502 on two menus
      {8705, {"DoKey 29954"}},
      {2567, {"MathFontDialog"}},                               // runs its action itself
      {6660, {"DoKey 16898", "DoKey 18223"}},                   // 0x4202, 0x472F
      {7946, {"DoKey 16898", "DoKey 45", "DoKey 49"}},
      {12033, {"DoGraphCommand 2 129"}},
      {13058, {"ExportGraph 65"}},                              // 'A'
      {12802, {"SaveAnimation 1"}},
      {1286, {"SetTextColor 255 0 0"}},
      {3337, {"SetDisplayDigits 10"}},
      {15876, {"open " + HelpTopicUrl("faq")}},
  };
  for (const Case& c : cases) {
    log.clear();
    EXPECT_TRUE(DispatchMenuCommand(c.id));
    EXPECT_EQ(log, c.log) << c.id;
  }
}

TEST_F(DispatchTest, AnUnknownIdentifierIsNotHandled) {
  for (int id : {0, 258, 514, 0x0B02, 16390, 0xFFFF}) {
    log.clear();
    EXPECT_FALSE(DispatchMenuCommand(id)) << id;
    EXPECT_TRUE(log.empty());
  }
  EXPECT_EQ(ErrorDepth(), 0);
}

TEST_F(DispatchTest, HeadingsAndThePlaceholderAreHandledNoOps) {
  for (int id : {5889, 5899, 5907, 5912, 2817}) {
    log.clear();
    EXPECT_TRUE(DispatchMenuCommand(id));
    EXPECT_TRUE(log.empty());
  }
}

TEST_F(DispatchTest, AnErrorInAnActionIsShownOnceAndTheCommandCountsAsHandled) {
  RegisterCommandAction("DoSimplify", [](const CommandArgs&) { RaiseError(625); });
  EXPECT_TRUE(DispatchMenuCommand(8711));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(ErrorDepth(), 0);
  EXPECT_EQ(PendingError(), 0);
  // The next command runs normally.
  log.clear();
  EXPECT_TRUE(DispatchMenuCommand(8712));
  EXPECT_EQ(log, std::vector<std::string>{"DoExpand"});
  EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(DispatchTest, BothEmptySlotItemsSwitchTheSameSetting) {
  DispatchMenuCommand(12061);
  EXPECT_TRUE(settings["newGraphToEmptySlot"]);
  DispatchMenuCommand(12311);
  EXPECT_FALSE(settings["newGraphToEmptySlot"]);
}

TEST_F(DispatchTest, AlwaysRecomputeRecomputesOnlyWhenSwitchedOn) {
  DispatchMenuCommand(11267);
  log.clear();
  DispatchMenuCommand(11267);  // now off
  EXPECT_EQ(log, std::vector<std::string>{"toggle alwaysRecompute"});
}

TEST_F(DispatchTest, NotebookCommandsDoNothingWithoutANotebook) {
  notebook = false;
  for (int id : {2305, 11267, 3073}) {
    log.clear();
    EXPECT_TRUE(DispatchMenuCommand(id));
    EXPECT_TRUE(log.empty()) << id;
  }
  EXPECT_TRUE(boxes.empty());
}

TEST_F(DispatchTest, AnActionNobodyRegisteredIsReported) {
  ClearCommandActions();
  test::CheckRecorder checks;
  EXPECT_TRUE(DispatchMenuCommand(8711));
  EXPECT_EQ(checks.messages, std::vector<std::string>{"no action: DoSimplify"});
  EXPECT_TRUE(boxes.empty());
}

}  // namespace
}  // namespace calvora

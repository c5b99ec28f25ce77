// The real start-up wiring leaves no menu command without its action and no services object
// at its do-nothing default, except those that wait for work not built yet (each entry names
// what it waits for).
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "algebra/algebra_services.h"
#include "calc/calc_services.h"
#include "core/core_services.h"
#include "dialogs/dialogs_services.h"
#include "display/display_services.h"
#include "editing/editing_services.h"
#include "graphs/graphs_services.h"
#include "notebook/notebook_services.h"
#include "shell/menus/command_actions.h"
#include "shell/menus/dispatch.h"
#include "shell/startup/editing_services_impl.h"
#include "shell/startup/install_hooks.h"
#include "ui/ui_services.h"

namespace calvora {
namespace {

// Menu actions that belong to work still to come, with what they wait for.
const std::map<std::string, std::string> kActionsToCome = {
    {"DoTextMenuCommand", "typeset-text commands on text items"},
    {"SetTextColor", "typeset-text commands on text items"},
    {"ChooseTextColor", "typeset-text commands on text items"},
    {"SetTextItemBackColor", "text items and their edit context"},
    {"ChooseTextItemBackColor", "text items and their edit context"},
    {"DoAboutCommand", "the help pages: the About dialog"},
};

// The lessons C1 ... G5 wait for their scripts and steps (they are greyed in the menu).
bool IsLesson(const std::string& name) {
  return name.rfind("RunExample", 0) == 0 && name.size() == 12 && name[10] >= 'C' && name[10] <= 'G';
}

template <class S>
bool Installed() {
  S* installed = ServiceSlot<S>::Set(nullptr);
  ServiceSlot<S>::Set(installed);
  return installed != nullptr;
}

class NoSilentDefaults : public ::testing::Test {
 protected:
  void SetUp() override { InstallSubsystemHooks(); }
};

TEST_F(NoSilentDefaults, EveryMenuRowHasItsAction) {
  std::set<std::string> missing;
  for (std::size_t i = 0; i < CommandTableSize(); ++i) {
    const CommandRow& row = CommandTable()[i];
    std::string name;
    if (row.kind == CommandKind::kKeys) name = std::string(kDoKeyAction);
    if (row.kind == CommandKind::kCall || row.kind == CommandKind::kCallWithNotebook) name = row.name;
    if (name.empty() || HasCommandAction(name)) continue;
    if (kActionsToCome.count(name) || IsLesson(name)) continue;
    missing.insert(name + " (menu command " + std::to_string(row.id) + ")");
  }
  EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

TEST_F(NoSilentDefaults, EveryCommandTheInterpreterRunsByNameHasItsAction) {
  std::set<std::string> missing;
  for (std::string_view name : InterpreterActionNames())
    if (!HasCommandAction(name) && !kActionsToCome.count(std::string(name)))
      missing.insert(std::string(name));
  EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

TEST_F(NoSilentDefaults, TheListOfActionsToComeHoldsOnlyWhatIsStillMissing) {
  for (const auto& [name, waitsFor] : kActionsToCome)
    EXPECT_FALSE(HasCommandAction(name)) << name << " is registered now: take it off the list";
}

// Services objects that belong to work still to come, with what they wait for.
const std::map<std::string, std::string> kServicesToCome = {};

TEST_F(NoSilentDefaults, EveryServicesObjectIsInstalled) {
  const std::pair<const char*, bool> slots[] = {
      {"CoreServices", Installed<CoreServices>()},
      {"CalcServices", Installed<CalcServices>()},
      {"AlgebraServices", Installed<AlgebraServices>()},
      {"DisplayServices", Installed<DisplayServices>()},
      {"EditingServices", Installed<EditingServices>()},
      {"NotebookServices", Installed<NotebookServices>()},
      {"GraphsServices", Installed<GraphsServices>()},
      {"UiServices", Installed<UiServices>()},
      {"DialogsServices", Installed<DialogsServices>()},
  };
  for (const auto& [name, installed] : slots) {
    bool toCome = kServicesToCome.count(name) != 0;
    EXPECT_NE(installed, toCome) << name << (installed ? " is installed now: take it off the list"
                                                       : " is still the do-nothing default");
  }
}

}  // namespace
}  // namespace calvora

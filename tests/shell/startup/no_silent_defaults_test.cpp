// The real start-up leaves no command silent and no services member at its do-nothing default,
// except those that wait for work not built yet: each is named below, one line each, with what
// will answer it, and shows greyed in the program.
//
// How a member counts as answered: the build lists every member of every services interface
// from the headers (tools/services_members.py writes services_members.inc), so a member added
// to a header is checked with no edit here. The start-up runs as the program runs it
// (InstallSubsystemHooks, then RunApplication with its menus, key maps and module
// initialisers); just before the message loop the test looks up each member's entry in the
// installed object's virtual table and in the defaults' table. A member is answered when the
// two differ: the program's object overrides it. The core's object forwards every member to the
// notebook's: a core member is answered when the shell overrides the forwarding or the
// notebook's object overrides the default.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "algebra/algebra_services.h"
#include "calc/calc_services.h"
#include "core/core_services.h"
#include "core/forwarding_core_services.h"
#include "core/user_services.h"
#include "dialogs/dialogs_services.h"
#include "display/display_services.h"
#include "editing/editing_services.h"
#include "graphs/graphs_services.h"
#include "notebook/current_notebook.h"
#include "notebook/notebook_services.h"
#include "platform/system/codepage.h"
#include "platform/windows/menu_bar.h"
#include "platform/system/settings.h"
#include "platform/system/single_instance.h"
#include "core/app_flags.h"
#include "shell/errors/crash_reporter.h"
#include "shell/files/files.h"
#include "core/command_actions.h"
#include "shell/menus/dispatch.h"
#include "shell/menus/menus.h"
#include "shell/menus/status_bar.h"
#include "shell/services/editing_services_impl.h"
#include "shell/startup/install_hooks.h"
#include "shell/startup/startup.h"
#include "shell/startup/startup_test_support.h"
#include "shell/step_trace.h"
#include "ui/ui_services.h"

namespace calvora {
namespace {

// Menu actions that belong to work still to come, with what brings them.
const std::map<std::string, std::string> kActionsToCome = {
};

bool ActionToCome(const std::string& name) { return kActionsToCome.count(name) != 0; }

// Services members the program leaves at their defaults, with what answers them.
const std::map<std::string, std::string> kMembersToCome = {
    {"AlgebraServices::AskSplitOverReals", "the engine's dialogs: Factor's split question"},
    {"CoreServices::DrawErrorObj", "message boxes that draw the offending expression"},
    {"DisplayServices::ErrorDetailText", "the error details of conclusions"},
    {"DisplayServices::InvertZone", "the pressed look of buttons in the notebook"},
    {"DisplayServices::PrintablePageWidth", "the printer's page width for wrapped sentences"},
    {"DisplayServices::TrackMouse", "buttons in the notebook tracked while pressed"},
    {"EditingServices::UpdateTableData", "a table's data following a changed definition"},
};

// One name a line, for a list that is long.
std::string Lines(const std::set<std::string>& names) {
  std::string out;
  for (const std::string& name : names) out += "\n  " + name;
  return out;
}

// ---- the virtual-table entries (the Itanium C++ ABI of GCC and Clang: a pointer to a
// virtual member holds 1 + the byte offset of its slot in the table)

template <class Member>
std::ptrdiff_t SlotOf(Member member) {
  struct {
    std::ptrdiff_t ptr, adj;
  } rep;
  static_assert(sizeof member == sizeof rep);
  std::memcpy(&rep, &member, sizeof rep);
  return (rep.ptr & 1) ? (rep.ptr - 1) / static_cast<std::ptrdiff_t>(sizeof(void*)) : -1;
}

const void* EntryOf(const void* object, std::ptrdiff_t slot) {
  return (*static_cast<const void* const* const*>(object))[slot];
}

struct Member {
  const char* services;
  const char* name;
  std::ptrdiff_t slot;
};

#define CALVORA_SERVICES_MEMBER(Class, Name) {#Class, #Name, SlotOf(&Class::Name)},
const Member kMembers[] = {
#include "services_members.inc"
};
#undef CALVORA_SERVICES_MEMBER

// The installed object of a services slot and its defaults.
struct Layer {
  const void* installed = nullptr;
  const void* defaults = nullptr;
};

template <class S>
Layer LayerOf() {
  S* installed = ServiceSlot<S>::Set(nullptr);
  Layer layer{installed, &ServiceSlot<S>::Get()};
  ServiceSlot<S>::Set(installed);
  return layer;
}

// An item of the main menu as the window system shows it, with its command's state.
struct MenuRow {
  int id = 0;
  bool enabled = false;
  bool available = false;
  std::string action;
  std::string statusHelp;
};

// What the program answers, looked at just before its message loop.
struct Look {
  std::map<std::string, Layer> layers;
  std::set<std::string> answered;   // "Services::Member"
  std::set<std::string> installed;  // services objects in place
  std::vector<MenuRow> rows;        // every item of the window system's main menu
  std::set<std::string> tableRowsWithoutAction;  // rows of the command table
};

void LookAtServices(Look& look) {
  look.layers = {{"CoreServices", LayerOf<CoreServices>()},
                 {"CalcServices", LayerOf<CalcServices>()},
                 {"AlgebraServices", LayerOf<AlgebraServices>()},
                 {"DisplayServices", LayerOf<DisplayServices>()},
                 {"EditingServices", LayerOf<EditingServices>()},
                 {"NotebookServices", LayerOf<NotebookServices>()},
                 {"GraphsServices", LayerOf<GraphsServices>()},
                 {"UiServices", LayerOf<UiServices>()},
                 {"DialogsServices", LayerOf<DialogsServices>()},
                 {"UserServices", LayerOf<UserServices>()}};
  ForwardingCoreServices forwarding(ServiceSlot<CoreServices>::Get());
  const void* notebookCore = &NotebookCoreServices();
  for (const auto& [name, layer] : look.layers)
    if (layer.installed) look.installed.insert(name);
  for (const Member& m : kMembers) {
    const Layer& layer = look.layers.at(m.services);
    if (!layer.installed || m.slot < 0) continue;
    const void* entry = EntryOf(layer.installed, m.slot);
    bool answered = entry != EntryOf(layer.defaults, m.slot);
    if (std::string(m.services) == "CoreServices")
      answered = entry != EntryOf(&forwarding, m.slot) ||
                 EntryOf(notebookCore, m.slot) != EntryOf(layer.defaults, m.slot);
    if (answered) look.answered.insert(std::string(m.services) + "::" + m.name);
  }
}

// Every item of the main menu as the window system shows it.
void Items(const platform::MenuEntry& e, std::vector<const platform::MenuEntry*>& out) {
  if (e.kind == platform::MenuEntry::Kind::kItem && e.id) out.push_back(&e);
  for (const auto& child : e.children) Items(child, out);
}

// Runs the program's start-up in this process (no document window: the first tick ends it)
// and looks at it when the message loop is about to run.
Look* g_look = nullptr;
void LookBeforeTheLoop(const char* step) {
  if (std::string(step) != "message loop" || !g_look) return;
  LookAtServices(*g_look);
  std::vector<const platform::MenuEntry*> items;
  Items(platform::MainMenuEntries(), items);
  for (const platform::MenuEntry* item : items)
    g_look->rows.push_back({item->id, item->enabled, MenuItemAvailable(item->id),
                            MenuCommandActionName(item->id), MenuItemStatusText(item->id)});
  // The command table also holds rows that no main-menu item shows (the ad hoc About item and
  // the value menus send them).
  for (std::size_t i = 0; i < CommandTableSize(); ++i)
    if (!MenuCommandAvailable(CommandTable()[i].id))
      g_look->tableRowsWithoutAction.insert(MenuCommandActionName(CommandTable()[i].id));
}
void OpenNothing(const char*, char) {}

const Look& StartUp() {
  static Look look = [] {
    Look l;
    testing::TempFolder dir;
    platform::SetSettingsFoldersForTest(dir.path(), dir.path());
    platform::SetSingleInstanceNameForTest(dir.path() + "/instance");
    GetAppFlags() = AppFlags{};
    FileOpener savedOpener = SetFileOpenerForTest(OpenNothing);
    InstallSubsystemHooks();
    g_look = &l;
    SetStepTrace(LookBeforeTheLoop);
    std::string words[] = {"calvora", "-nosplash"};
    char* argv[] = {words[0].data(), words[1].data(), nullptr};
    RunApplication(2, argv);
    SetStepTrace(nullptr);
    g_look = nullptr;
    SetFileOpenerForTest(savedOpener);
    DisposeCrashReporter();
    platform::SetSettingsFoldersForTest("", "");
    platform::SetSingleInstanceNameForTest("");
    GetAppFlags() = AppFlags{};
    return l;
  }();
  return look;
}

TEST(NoSilentDefaults, EveryServicesMemberIsAnsweredOrNamedWithWhatAnswersIt) {
  const Look& look = StartUp();
  ASSERT_FALSE(look.layers.empty()) << "the start-up did not reach its message loop";
  std::set<std::string> silent, listedButAnswered, known;
  for (const Member& m : kMembers) {
    std::string name = std::string(m.services) + "::" + m.name;
    known.insert(name);
    bool answered = look.answered.count(name) != 0;
    bool listed = kMembersToCome.count(name) != 0;
    if (!answered && !listed) silent.insert(name);
    if (answered && listed) listedButAnswered.insert(name);
  }
  EXPECT_TRUE(silent.empty()) << "left at the default and not on the list: "
                              << Lines(silent);
  EXPECT_TRUE(listedButAnswered.empty()) << "answered now: take off the list: "
                                         << Lines(listedButAnswered);
  for (const auto& [name, answeredBy] : kMembersToCome)
    EXPECT_TRUE(known.count(name)) << name << " is no member of a services interface";
}

TEST(NoSilentDefaults, EveryServicesObjectIsInstalled) {
  const Look& look = StartUp();
  for (const auto& [name, layer] : look.layers) EXPECT_TRUE(look.installed.count(name)) << name;
}

TEST(NoSilentDefaults, EveryMenuRowRunsItsActionOrIsGreyedAndListed) {
  const Look& look = StartUp();
  ASSERT_GT(look.rows.size(), 100u);
  std::set<std::string> silent, enabledToCome;
  for (const MenuRow& row : look.rows) {
    if (row.available) continue;
    if (!ActionToCome(row.action)) silent.insert(row.action);
    if (row.enabled) enabledToCome.insert(row.action);
  }
  EXPECT_TRUE(silent.empty()) << "menu rows with no action, not on the list: "
                              << ::testing::PrintToString(silent);
  EXPECT_TRUE(enabledToCome.empty()) << "enabled menu rows with no action: "
                                     << ::testing::PrintToString(enabledToCome);
}

TEST(NoSilentDefaults, EveryRowOfTheCommandTableHasItsActionOrIsListed) {
  const Look& look = StartUp();
  std::set<std::string> silent;
  for (const std::string& action : look.tableRowsWithoutAction)
    if (!ActionToCome(action)) silent.insert(action);
  EXPECT_TRUE(silent.empty()) << "command rows with no action, not on the list: " << Lines(silent);
}

TEST(NoSilentDefaults, AGreyedRowSaysInTheStatusBarThatItIsNotAvailableYet) {
  const Look& look = StartUp();
  ASSERT_FALSE(look.rows.empty());
  // Since text items came, every main-menu row has its work; a row greyed again must say so.
  for (const MenuRow& row : look.rows) {
    if (row.available) continue;
    EXPECT_EQ(row.statusHelp, platform::Utf8ToAnsi("이 명령은 아직 사용할 수 없습니다.")) << row.id;
  }
}

TEST(NoSilentDefaults, EveryCommandTheInterpreterRunsByNameHasItsAction) {
  StartUp();
  std::set<std::string> missing;
  for (std::string_view name : InterpreterActionNames())
    if (!HasCommandAction(name) && !ActionToCome(std::string(name))) missing.insert(std::string(name));
  EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

TEST(NoSilentDefaults, TheListOfActionsToComeHoldsOnlyWhatIsStillMissing) {
  StartUp();
  for (const auto& [name, waitsFor] : kActionsToCome)
    EXPECT_FALSE(HasCommandAction(name)) << name << " is registered now: take it off the list";
}

}  // namespace
}  // namespace calvora

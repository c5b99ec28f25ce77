#include "shell/startup/startup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "core/text/resstrings.h"
#include "core/services.h"
#include "display/objects/row.h"
#include "display/objects/word.h"
#include "display/templates/template_code.h"
#include "message_numbers.h"
#include "notebook/catalog/catalog_text.h"
#include "notebook/catalog/text_catalog.h"
#include "platform/windows/application.h"
#include "platform/windows/clipboard_formats.h"
#include "platform/dialog_host/message_box.h"
#include "platform/system/settings.h"
#include "platform/system/single_instance.h"
#include "core/app_flags.h"
#include "shell/errors/crash_reporter.h"
#include "shell/errors/message_boxes.h"
#include "shell/files/files.h"
#include "shell/startup/app.h"
#include "shell/startup/command_line.h"
#include "shell/startup/hand_off.h"
#include "shell/startup/install_hooks.h"
#include "shell/startup/module_init.h"
#include "shell/startup/quit.h"
#include "shell/startup/splash.h"
#include "shell/startup/startup_test_support.h"
#include "shell/startup/ui_services_impl.h"
#include "shell/startup/window_set_fake.h"
#include "shell/step_trace.h"
#include "notebook/views/notebook_files.h"
#include "ui/ui_services.h"

namespace calvora {
namespace {

using testing::FakeWindow;
using testing::TempFolder;

// ---- the command line

TEST(CommandLineTest, SwitchesAndPaths) {
  struct Case {
    std::vector<std::string> words;
    bool noSplash, embedding, reg, unreg;
    std::vector<std::string> paths;
  };
  const std::set<std::string> existing = {"/work/my notes.wqk"};
  const Case cases[] = {
      {{"-NOSPLASH"}, true, false, false, false, {}},
      {{"/nosplash"}, true, false, false, false, {}},
      {{"-NoSplash", "a.wqk"}, true, false, false, false, {"/work/a.wqk"}},
      {{"--nosplash"}, true, false, false, false, {}},
      {{"-x", "-"}, false, false, false, false, {}},
      {{"register"}, false, false, false, false, {"/work/register"}},
      {{"/Register"}, false, false, true, false, {}},
      {{"-unregister"}, false, false, false, true, {}},
      {{"-embedding"}, false, true, false, false, {}},
      {{"/EMBEDDING", "x.wqk"}, false, true, false, false, {"/work/x.wqk"}},
      {{"/home/u/a.wqk"}, false, false, false, false, {"/home/u/a.wqk"}},
      {{"/nosplash2"}, false, false, false, false, {"/nosplash2"}},
      {{"../b/./c.wqk", "d.wqk"}, false, false, false, false, {"/b/c.wqk", "/work/d.wqk"}},
      {{"my", "notes.wqk"}, false, false, false, false, {"/work/my notes.wqk"}},
      {{"my", "notes.wqk", "-nosplash"}, true, false, false, false, {"/work/my", "/work/notes.wqk"}},
      {{}, false, false, false, false, {}},
  };
  auto exists = [&](const std::string& p) { return existing.count(p) > 0; };
  for (const auto& c : cases) {
    CommandLine line = ParseCommandLineWords(c.words, "/work", exists);
    std::string name = c.words.empty() ? "(none)" : c.words[0];
    EXPECT_EQ(line.noSplash, c.noSplash) << name;
    EXPECT_EQ(line.embedding, c.embedding) << name;
    EXPECT_EQ(line.registerSwitch, c.reg) << name;
    EXPECT_EQ(line.unregisterSwitch, c.unreg) << name;
    EXPECT_EQ(line.paths, c.paths) << name;
  }
}

TEST(CommandLineTest, OneTextWithQuotesAndDoubleByteWords) {
  auto none = [](const std::string&) { return false; };
  CommandLine line = ParseCommandLineText("  plain \"/a b/c d.wqk\" -nosplash", "/w", none);
  EXPECT_EQ(line.paths, (std::vector<std::string>{"/w/plain", "/a b/c d.wqk"}));
  EXPECT_TRUE(line.noSplash);
  auto all = [](const std::string&) { return true; };
  EXPECT_EQ(ParseCommandLineText(" /x/my notes.wqk", "/w", all).paths,
            std::vector<std::string>{"/x/my notes.wqk"});
  EXPECT_TRUE(ParseCommandLineText("   ", "/w", all).paths.empty());
  // A lead byte takes its trail with it, even when the trail is a blank's neighbour.
  std::string word;
  std::string text = "\xB0\x20z next";
  std::size_t pos = NextCommandLineWord(word, text, 0);
  EXPECT_EQ(word, "\xB0\x20z");
  EXPECT_EQ(NextCommandLineWord(word, text, pos), text.size());
  EXPECT_EQ(word, "next");
  EXPECT_EQ(NextCommandLineWord(word, text, text.size()), std::string::npos);
}

// ---- the module initialisers

std::vector<int> g_order;
template <int N>
void Record() {
  g_order.push_back(N);
}

TEST(ModuleInitialisers, RunInTheFixedOrderAndEmptyEntriesAreSkipped) {
  g_order.clear();
  SetModuleInitialiser(ModuleStep::kUndoBuffer, Record<8>);
  SetModuleInitialiser(ModuleStep::kPaletteFonts, Record<0>);
  SetModuleInitialiser(ModuleStep::kAlgebra, Record<2>);
  SetModuleInitialiser(ModuleStep::kTextEditing, Record<6>);
  SetModuleInitialiser(ModuleStep::kRandomPool, Record<7>);
  SetModuleInitialiser(ModuleStep::kPageMetrics, Record<5>);
  SetModuleInitialiser(ModuleStep::kDefaultKeyMap, Record<4>);
  SetModuleInitialiser(ModuleStep::kPaletteBitmaps, Record<3>);
  RunModuleInitialisers();
  EXPECT_EQ(g_order, (std::vector<int>{0, 2, 3, 4, 5, 6, 7, 8}));
  SetModuleFinaliser(ModuleFinaliser::kAlgebra, Record<11>);
  SetModuleFinaliser(ModuleFinaliser::kCatalog, Record<10>);
  g_order.clear();
  RunModuleFinalisers();
  EXPECT_EQ(g_order, (std::vector<int>{10, 11}));
  for (int i = 0; i < static_cast<int>(ModuleStep::kCount); ++i)
    SetModuleInitialiser(static_cast<ModuleStep>(i), nullptr);
  SetModuleFinaliser(ModuleFinaliser::kAlgebra, nullptr);
  SetModuleFinaliser(ModuleFinaliser::kCatalog, nullptr);
}

// ---- closing every window

TEST(CloseAllWindows, ARefusedQuitStopsAndShutdownNeverHangs) {
  GetAppFlags() = AppFlags{};
  FakeWindow palette(false), notebook, other;
  palette.floating = true;
  notebook.refuseClose = 100;  // a save question answered with Cancel, again and again
  EXPECT_FALSE(CloseAllWindowsAndQuit(false));
  EXPECT_FALSE(GetAppFlags().quitRequested);
  EXPECT_EQ(other.closeAsked, 0) << "nothing more is closed after a refusal";
  EXPECT_EQ(palette.closeAsked, 0);
  CloseAllWindows();
  EXPECT_TRUE(other.closed);
  EXPECT_TRUE(palette.closed);
  EXPECT_EQ(notebook.closeAsked, 3) << "asked, asked again in the emergency mode, then no more";
  EXPECT_TRUE(notebook.closedInEmergency);
  EXPECT_TRUE(notebook.destroyed);
  EXPECT_TRUE(WindowSetEmpty());
  GetAppFlags() = AppFlags{};
}

TEST(CloseAllWindows, TheFloatingWindowClosesLast) {
  GetAppFlags() = AppFlags{};
  FakeWindow palette(false), a, b;
  palette.floating = true;
  EXPECT_TRUE(CloseAllWindowsAndQuit(false));
  EXPECT_TRUE(a.closed && b.closed && palette.closed);
  EXPECT_LT(a.closedAs, b.closedAs);
  EXPECT_LT(b.closedAs, palette.closedAs);
  EXPECT_TRUE(GetAppFlags().quitRequested);
  GetAppFlags() = AppFlags{};
}

// ---- the application object

TEST(ApplicationObjectTest, RegistersTheSeventeenClipboardFormats) {
  CVzApp app;
  unsigned expression = app.clipboardFormat(AppClipboardFormat::kExpression);
  EXPECT_GE(expression, platform::kFirstRegisteredFormat);
  EXPECT_EQ(platform::ClipboardFormatName(expression), "Calvora Zeziv Expression");
  EXPECT_EQ(platform::ClipboardFormatName(app.clipboardFormat(AppClipboardFormat::kMathTypeEf)), "MathType EF");
  EXPECT_EQ(platform::ClipboardFormatName(app.clipboardFormat(AppClipboardFormat::kAdobeAi3)), "ADOBE AI3");
  // Registered in the order of the calls: "MathType EF" before "Encapsulated Postscript".
  EXPECT_EQ(app.clipboardFormat(AppClipboardFormat::kMathTypeEf) + 1,
            app.clipboardFormat(AppClipboardFormat::kEncapsulatedPostscript));
  std::set<unsigned> distinct;
  for (int i = 0; i < static_cast<int>(AppClipboardFormat::kCount); ++i)
    distinct.insert(app.clipboardFormat(static_cast<AppClipboardFormat>(i)));
  EXPECT_EQ(distinct.size(), 17u);
  CVzApp again;
  EXPECT_EQ(again.clipboardFormat(AppClipboardFormat::kExpression), expression) << "the same name, the same number";
  EXPECT_EQ(platform::RegisterClipboardFormat("calvora zeziv expression"), expression);
  EXPECT_EQ(platform::RegisterClipboardFormat(""), 0u);
}

TEST(ApplicationObjectTest, TheLastServedObjectGoneEndsAnEmbeddedProgram) {
  GetAppFlags() = AppFlags{};
  CVzApp app;
  app.parseCommandLine({"-EMBEDDING"});
  ASSERT_TRUE(app.isEmbedded());
  SetApp(&app);
  GetAppFlags().servedObjectCount = 2;
  OnServedObjectGone();
  EXPECT_FALSE(GetAppFlags().quitRequested);
  GetAppFlags().serverLocked = true;
  OnServedObjectGone();
  EXPECT_FALSE(GetAppFlags().quitRequested) << "a locked server stays";
  GetAppFlags().serverLocked = false;
  GetAppFlags().servedObjectCount = 1;
  OnServedObjectGone();
  EXPECT_TRUE(GetAppFlags().quitRequested);
  SetApp(nullptr);
  GetAppFlags() = AppFlags{};
}

// ---- files handed over by a later instance

TEST(HandOffReceiver, OnlyExistingFilesWithAnExtensionAreQueued) {
  TempFolder dir;
  std::string base = dir.path();
  std::ofstream(base + "/a.wqk") << "x";
  std::ofstream(base + "/noext") << "x";
  CVzApp app;
  SetApp(&app);
  ReceiveHandedOffPath(base + "/a.wqk");
  ReceiveHandedOffPath(base + "/noext");
  ReceiveHandedOffPath(base + "/missing.wqk");
  ReceiveHandedOffPath(base);  // a folder
  ReceiveHandedOffPath("a.wqk");  // not absolute
  ASSERT_EQ(app.queuedFiles().size(), 1u);
  EXPECT_EQ(app.queuedFiles()[0].nativePath, base + "/a.wqk");
  SetApp(nullptr);
  platform::ProcessPendingEvents();  // the posted opening finds no application: nothing
}

// A later instance of the program hands its file to this one, which shows a document window.
TEST(HandOffReceiver, TheProgramStartedAgainHandsItsFileOverAndEnds) {
  std::string program = testing::BuiltProgram();
  if (program.empty()) GTEST_SKIP() << "the program is not built beside the tests";
  TempFolder dir;
  std::string base = dir.path();
  std::filesystem::create_directory(base + "/work");
  std::ofstream(base + "/work/a.wqk") << "x";
  platform::SetSingleInstanceNameForTest(base + "/calvora-zeziv-" + std::to_string(::getuid()));
  static std::vector<std::string> opened;
  opened.clear();
  FileOpener savedOpener =
      SetFileOpenerForTest([](const char* path, char) { opened.push_back(path ? path : ""); });
  CVzApp app;
  SetApp(&app);
  ScopedServices<UiServices> useShell(ShellUiServices());
  EXPECT_FALSE(HandOffListening()) << "nothing listens before a document window is shown";
  {
    FakeWindow window;
    NoteDocumentWindowShown();
    EXPECT_TRUE(HandOffListening());
    // The program is started in the folder "work" with a relative path.
    std::vector<std::string> env = {"XDG_RUNTIME_DIR=" + base, "XDG_CONFIG_HOME=" + base + "/config",
                                    "XDG_STATE_HOME=" + base + "/state", "QT_QPA_PLATFORM=offscreen"};
    std::string cwd = std::filesystem::current_path().string();
    std::filesystem::current_path(base + "/work");
    auto result = testing::RunProcess(program, {"-nosplash", "a.wqk"}, env, 30000);
    std::filesystem::current_path(cwd);
    EXPECT_EQ(result.exitCode, 0) << result.errorOutput;
    for (int i = 0; i < 100 && opened.empty(); ++i) {
      platform::ProcessPendingEvents();
      usleep(10000);
    }
  }
  EXPECT_EQ(opened, std::vector<std::string>{base + "/work/a.wqk"});
  StopHandOffListening();
  SetApp(nullptr);
  SetFileOpenerForTest(savedOpener);
  platform::SetSingleInstanceNameForTest("");
}

// ---- the whole start-up, in this process

std::vector<std::string> g_steps;
// The splash is shown for real: a click on it ends the wait at once.
void Trace(const char* step) {
  g_steps.push_back(step);
  if (std::string(step) == "splash wait") PostSplashInputForTest(false);
}
std::vector<std::pair<std::string, char>> g_opened;
void Open(const char* path, char kind) { g_opened.push_back({path ? path : "(new)", kind}); }

class WholeStartup : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.valid());
    std::string d = dir_.path();
    platform::SetSettingsFoldersForTest(d, d);
    platform::SetSingleInstanceNameForTest(d + "/instance");
    setenv("XDG_STATE_HOME", (d + "/state").c_str(), 1);
    GetAppFlags() = AppFlags{};
    GetModalState() = ModalState{};
    g_steps.clear();
    g_opened.clear();
    SetStepTrace(Trace);
    savedOpener_ = SetFileOpenerForTest(Open);
  }
  void TearDown() override {
    SetStepTrace(nullptr);
    SetFileOpenerForTest(savedOpener_);
    DisposeCrashReporter();
    platform::SetSettingsFoldersForTest("", "");
    platform::SetSingleInstanceNameForTest("");
    GetAppFlags() = AppFlags{};
    GetModalState() = ModalState{};
  }
  int run(std::vector<std::string> words) {
    words.insert(words.begin(), "calvora");
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(words.size());
    return RunApplication(argc, argv.data());
  }

  TempFolder dir_;
  FileOpener savedOpener_ = nullptr;
};

TEST_F(WholeStartup, StepsRunInOrderAndTheTimerEndsTheProgramWithNoDocumentWindow) {
  EXPECT_EQ(run({}), 0);
  const std::vector<std::string> expected = {
      "resource library", "wait cursor", "paths", "command line", "hand-off", "stack base",
      "crash reporter and error environment", "window classes", "timer", "splash",
      "floating point", "string pool", "colours and display metrics", "main menu", "key map",
      "printer record", "cursors and tips", "version text", "splash wait",
      "module initialisers", "open files", "message loop",
      // shutdown
      "close windows", "free paths", "destroy main frame",
      "module finalisers",
      "close remaining windows", "release graphics objects", "free printer record",
      "clear object registries", "delete font cache", "free menus", "dispose error environment",
      "free cursors and tips", "release timer", "unregister window classes", "free string pool",
      "free key map"};
  EXPECT_EQ(g_steps, expected);
  EXPECT_EQ(g_opened, (std::vector<std::pair<std::string, char>>{{"(new)", 'e'}}));
  EXPECT_EQ(GetApp(), nullptr);
  EXPECT_TRUE(GetAppFlags().quitRequested);
}

TEST_F(WholeStartup, NoSplashSkipsTheSplashAndFilesAreOpenedInOrder) {
  EXPECT_EQ(run({"-nosplash", "/x/a.wqk", "/x/b.wqk"}), 0);
  EXPECT_EQ(std::count(g_steps.begin(), g_steps.end(), "splash"), 0);
  EXPECT_EQ(std::count(g_steps.begin(), g_steps.end(), "splash wait"), 0);
  EXPECT_EQ(g_opened, (std::vector<std::pair<std::string, char>>{{"/x/a.wqk", 'n'}, {"/x/b.wqk", 'n'}}));
}

// Recovery files that untitled notebooks of a crashed run left in the per-user folder are
// offered once the files are open; declined, they are removed and the program goes on.
TEST_F(WholeStartup, RecoveryFilesOfUntitledNotebooksAreOfferedAndADeclinedOneIsRemoved) {
  const std::string recoveries = dir_.path() + "/state/calvora/recovery";
  std::filesystem::create_directories(recoveries);
  std::ofstream(recoveries + "/untitled.rec") << "~v360 200\n~e\n";
  std::vector<std::string> asked;
  platform::SetBoxAnswerer([&](const platform::BoxRequest& r) {
    asked.push_back(r.text);
    return platform::kIdNo;
  });
  InstallSubsystemHooks();  // as the program's main does before the start-up
  EXPECT_EQ(run({"-nosplash"}), 0);
  platform::SetBoxAnswerer(nullptr);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], GetResString(kMsgOfferUntitledRecovery));
  EXPECT_FALSE(std::filesystem::exists(recoveries + "/untitled.rec"));
  EXPECT_EQ(g_opened, (std::vector<std::pair<std::string, char>>{{"(new)", 'e'}}));
}

// ---- the text catalogue read at start-up

class CatalogueAtStartup : public WholeStartup {
 protected:
  void SetUp() override {
    WholeStartup::SetUp();
    if (const char* v = std::getenv("XDG_DATA_HOME")) savedDataHome_ = v;
    // The program's data folder, where an installed catalogue is found when none is beside it.
    dataFolder_ = dir_.path() + "/data/calvora";
    std::filesystem::create_directories(dataFolder_);
    setenv("XDG_DATA_HOME", (dir_.path() + "/data").c_str(), 1);
    platform::SetBoxAnswerer([this](const platform::BoxRequest& r) {
      boxes_.push_back(r.text);
      return platform::kIdOk;
    });
    InitCatalog(ActiveCatalog());
  }
  void TearDown() override {
    platform::SetBoxAnswerer(nullptr);
    InitCatalog(ActiveCatalog());
    if (savedDataHome_.empty()) unsetenv("XDG_DATA_HOME");
    else setenv("XDG_DATA_HOME", savedDataHome_.c_str(), 1);
    WholeStartup::TearDown();
  }
  // The generated text of a/b (a fraction of two one-word rows).
  static std::string FractionText() {
    auto fraction = NewTemplateFromCode(0x0012);
    for (int i = 0; i < 2; ++i) {
      auto row = NewSimpString(1);
      row->setChild(0, NewWord(i ? "b" : "a", 0, dobj::UnsetStyle(), 0));
      fraction->setChild(i, std::move(row));
    }
    auto tree = NewSimpString(1);
    tree->setChild(0, std::move(fraction));
    return GenerateCatalogText(*tree, {}, true);
  }

  std::string dataFolder_;
  std::string savedDataHome_;
  std::vector<std::string> boxes_;
};

TEST_F(CatalogueAtStartup, TheShippedCatalogueGeneratesTheTextAfterStartUp) {
  std::filesystem::copy_file(std::string(CALVORA_TEST_DATA) + "/../../data/KorvText.CAT",
                             dataFolder_ + "/KorvText.CAT");
  const std::string defaults = FractionText();
  InstallSubsystemHooks();
  EXPECT_EQ(run({"-nosplash"}), 0);
  EXPECT_EQ(FractionText(), "(a)/(b)");
  EXPECT_NE(defaults, "(a)/(b)");
  EXPECT_TRUE(boxes_.empty()) << ::testing::PrintToString(boxes_);
}

TEST_F(CatalogueAtStartup, ADamagedCatalogueIsReportedAndTheDefaultsStay) {
  std::ofstream(dataFolder_ + "/korvtext.cat") << "Cb!!!!\nCs(?a)\n";
  const std::string defaults = FractionText();
  InstallSubsystemHooks();
  EXPECT_EQ(run({"-nosplash"}), 0);
  EXPECT_EQ(FractionText(), defaults);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_NE(boxes_[0].find(GetResString(kMsgNotebookDataError)), std::string::npos) << boxes_[0];
}

TEST_F(WholeStartup, EmbeddingAndRegistrationEndAtOnce) {
  for (const char* sw : {"-EMBEDDING", "/register", "-unregister"}) {
    g_steps.clear();
    EXPECT_EQ(run({sw}), 1) << sw;
    EXPECT_EQ(std::count(g_steps.begin(), g_steps.end(), "timer"), 0) << sw;
    EXPECT_TRUE(g_opened.empty()) << sw;
    GetAppFlags() = AppFlags{};
    GetModalState() = ModalState{};
  }
}

// ---- the program itself

class Program : public ::testing::Test {
 protected:
  void SetUp() override {
    program_ = testing::BuiltProgram();
    if (program_.empty()) GTEST_SKIP() << "the program is not built beside the tests";
    ASSERT_TRUE(dir_.valid());
  }
  testing::ProcessResult run(const std::vector<std::string>& args) {
    const std::string& d = dir_.path();
    return testing::RunProcess(
        program_, args,
        {"XDG_RUNTIME_DIR=" + d, "XDG_CONFIG_HOME=" + d + "/config", "XDG_STATE_HOME=" + d + "/state",
         "QT_QPA_PLATFORM=offscreen",
         "LSAN_OPTIONS=suppressions=" CALVORA_TEST_DATA "/../lsan.supp:print_suppressions=0"},
        30000);
  }

  std::string program_;
  TempFolder dir_;
};

TEST_F(Program, WithNoDocumentWindowTheFirstTickEndsItCleanly) {
  // A catalogue given on the command line opens no window (with no file at all the program
  // opens a new notebook and keeps running).
  std::string catalogue = dir_.path() + "/words.cat";
  std::ofstream(catalogue) << "\n";
  auto r = run({"-nosplash", catalogue});
  EXPECT_EQ(r.exitCode, 0) << r.errorOutput;
  EXPECT_EQ(r.errorOutput.find("Sanitizer"), std::string::npos) << r.errorOutput;
  EXPECT_EQ(r.errorOutput.find("runtime error"), std::string::npos) << r.errorOutput;
}

TEST_F(Program, WithoutADisplayItEndsWithAClearMessage) {
  auto r = testing::RunProcess(program_, {}, {"QT_QPA_PLATFORM=", "DISPLAY=", "WAYLAND_DISPLAY="}, 30000);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.errorOutput.find("no display"), std::string::npos) << r.errorOutput;
}

TEST_F(Program, EmbeddingIsRefusedWithAClearMessage) {
  auto r = run({"-Embedding"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.errorOutput.find("not available"), std::string::npos) << r.errorOutput;
}

}  // namespace
}  // namespace calvora

// The starter library through the program's own wiring: File > 스타터 라이브러리... runs the
// chooser over a Starters folder (a temporary one here, where the program looks for its data
// files), the lists are browsed as a user clicks them, and the chosen notebook opens as an
// untitled copy.
#include <gtest/gtest.h>

#include <filesystem>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "dialogs/dialogs/starter_chooser.h"
#include "platform/system/desktop.h"
#include "platform/dialog_host/list_control.h"
#include "real_window_fixture.h"
#include "platform/system/paths.h"
#include "startup_test_support.h"
#include "support/png_decode.h"

namespace calvora {
namespace {

namespace fs = std::filesystem;

constexpr int kList0 = kItemStarterList0;

class StarterLibraryEndToEnd : public test::RealWindowTest {
 protected:
  void SetUp() override {
    RealWindowTest::SetUp();
    ASSERT_TRUE(folder_.valid());
    savedPreferences_ = Paths().preferencesFolder;
    savedProgram_ = Paths().programFolder;
    Paths().preferencesFolder = folder_.path() + "/";
    const fs::path template_ = fs::path(CALVORA_TEST_DATA) / ".." / ".." / "data" / "NewNote.wqk";
    for (const char* name : {"2) Graphs/Curves/Unit_Circle.wqk", "1) Algebra/b_Topic/Linear.wqk",
                             "1) Algebra/A_Topic/Quadratic.wqk", "1) Calculus/Limits.wqk", "Welcome.wqk",
                             "Web.zrv", "Blank.tsa"}) {
      fs::path p = Starters() / name;
      fs::create_directories(p.parent_path());
      fs::copy_file(template_, p);
    }
    std::ofstream(Starters() / "picture.png") << "not a notebook";
    std::ofstream(Starters() / "Guide.html") << "<html></html>";
    std::ofstream(Starters() / "Notes.txt") << "notes";
    std::ofstream(Starters() / "Readme") << "no extension";
    platform::SetDesktopOpener([this](const std::string& target, bool) {
      desktopOpened_.push_back(target);
      return true;
    });
    onDialog_ = [this](platform::DialogHandle dialog, int id) {
      if (id != kDialogStarterChooser) return platform::EndModalDialog(dialog, 1);
      ++chooserRuns_;
      for (int level = 0; level < kStarterLevels; ++level) shown_[level] = Shown(level);
      startEnabled_.push_back(platform::ItemEnabled(dialog, 1));
      if (act_) act_(dialog);
      if (platform::IsHostedDialog(dialog)) platform::SimulateButton(dialog, finalButton_);
    };
  }
  void TearDown() override {
    platform::SetDesktopOpener(nullptr);
    Paths().preferencesFolder = savedPreferences_;
    Paths().programFolder = savedProgram_;
    for (StarterLevel& l : calvora::Starters().levels) l.remembered.clear();
    RealWindowTest::TearDown();
  }
  fs::path Starters() const { return fs::path(folder_.path()) / "Starters"; }
  // What list `level` shows, entry by entry.
  static std::vector<std::string> Shown(int level) {
    std::vector<std::string> out;
    for (const std::string& path : calvora::Starters().levels[level].entries)
      out.push_back(StarterEntryText(GetFileNamePart(path)));
    return out;
  }
  static void Click(platform::DialogHandle dialog, int level, int index, bool twice = false) {
    platform::FindListControl(dialog, kList0 + level)->clickEntry(index, twice);
  }
  static int ViewCount() {
    int n = 0;
    for (DocumentView* v = FirstDocumentView(); v; v = v->nextFileView) ++n;
    return n;
  }
  bool ChooseStarterLibrary() { return ChooseMenu("스타터 라이브러리"); }

  testing::TempFolder folder_;
  std::string savedPreferences_;
  std::string savedProgram_;
  std::vector<std::string> shown_[kStarterLevels];
  std::vector<bool> startEnabled_;
  std::function<void(platform::DialogHandle)> act_;
  int finalButton_ = 2;
  int chooserRuns_ = 0;
  std::vector<std::string> desktopOpened_;
};

// The files of the Starters folder the level-0 list shows, in its order.
constexpr int kFirstFile = 3;
const char* const kFiles[] = {"Blank.tsa", "Guide.html", "Notes.txt", "Web.zrv", "Welcome.wqk"};

TEST_F(StarterLibraryEndToEnd, TheListsShowThreeSortedLevelsWithoutPrefixesOrExtensions) {
  act_ = [this](platform::DialogHandle d) {
    Click(d, 0, 0);  // 1) Algebra
    shown_[1] = Shown(1);
    EXPECT_EQ(platform::FindListControl(d, kList0 + 1)->count(), 2) << "the second list shows them";
    Click(d, 1, 0);  // A_Topic
    shown_[2] = Shown(2);
    startEnabled_.push_back(platform::ItemEnabled(d, 1));
    Click(d, 0, 1);  // 1) Calculus: the third list empties again
    EXPECT_TRUE(Shown(2).empty());
    EXPECT_EQ(platform::FindListControl(d, kList0 + 2)->count(), 0);
    EXPECT_EQ(platform::FindListControl(d, kList0 + 1)->count(), 1);
    EXPECT_EQ(Shown(1), std::vector<std::string>{"Limits"});
  };
  ASSERT_TRUE(ChooseStarterLibrary());
  EXPECT_EQ(shown_[0], (std::vector<std::string>{"Algebra", "Calculus", "Graphs", "Blank.tsa", "Guide", "Notes.txt",
                                                 "Web", "Welcome"}))
      << "sorted with A-Z as a-z; only what can start is listed: no picture, no file without a type";
  EXPECT_EQ(shown_[1], (std::vector<std::string>{"A Topic", "b Topic"}));
  EXPECT_EQ(shown_[2], (std::vector<std::string>{"Quadratic"}));
  ASSERT_EQ(startEnabled_.size(), 2u);
  EXPECT_FALSE(startEnabled_[0]) << "first use: nothing chosen";
  EXPECT_FALSE(startEnabled_[1]) << "a folder cannot start";
  const std::vector<std::string> names{"1) Algebra", "1) Calculus", "2) Graphs", "x.wqk"};
  EXPECT_FALSE(StarterSeparatorAbove(names, 1)) << "same numbering";
  EXPECT_TRUE(StarterSeparatorAbove(names, 2));
  EXPECT_FALSE(StarterSeparatorAbove(names, 3)) << "no numbering";
}

// The banner across the top and the numerals before the three lists are drawn in the
// product's blue: the chooser shows them, where before they were missing.
TEST_F(StarterLibraryEndToEnd, TheChooserShowsItsBannerAndTheNumeralsOfItsLists) {
  const std::string png = folder_.path() + "/chooser.png";
  act_ = [&](platform::DialogHandle d) { ASSERT_TRUE(platform::GrabDialogToPng(d, png)); };
  ASSERT_TRUE(ChooseStarterLibrary());
  std::ifstream in(png, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
  ASSERT_TRUE(test::DecodePng(bytes, &width, &height, &rgba));
  int bannerRows = 0, blueBelowBanner = 0;
  for (int y = 0; y < height; ++y) {
    int blue = 0;
    for (int x = 0; x < width; ++x) {
      const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
      if (p[0] == 24 && p[1] == 70 && p[2] == 140) ++blue;
    }
    if (blue > width / 2) ++bannerRows;  // the banner's full-width rule
    if (y > 2 * 75 && y < 2 * 115) blueBelowBanner += blue;  // the numerals, above the lists
  }
  EXPECT_GE(bannerRows, 3);
  EXPECT_GT(blueBelowBanner, 3 * 40);
}

TEST_F(StarterLibraryEndToEnd, ADoubleClickOnANotebookOpensItAsAnUntitledCopyAndTheChooserRemembers) {
  act_ = [](platform::DialogHandle d) {
    Click(d, 0, 2);        // 2) Graphs
    Click(d, 1, 0);        // Curves
    Click(d, 2, 0, true);  // Unit_Circle: started
  };
  const std::size_t before = windows_.size();
  ASSERT_TRUE(ChooseStarterLibrary());
  DocumentView* opened = CurrentDocumentView();
  ASSERT_TRUE(opened);
  ASSERT_NE(opened, view_) << "a new window";
  EXPECT_TRUE(opened->untitled) << "Save asks for a new name; the starter is never overwritten";
  EXPECT_EQ(before, windows_.size());
  if (auto* w = dynamic_cast<NotebookWindow*>(opened)) windows_.push_back(w);

  // The next run reopens the same folders with the same entries chosen, Start enabled.
  act_ = nullptr;
  startEnabled_.clear();
  ASSERT_TRUE(ChooseStarterLibrary());
  EXPECT_EQ(shown_[1], std::vector<std::string>{"Curves"});
  EXPECT_EQ(shown_[2], std::vector<std::string>{"Unit Circle"});
  ASSERT_EQ(startEnabled_.size(), 1u);
  EXPECT_TRUE(startEnabled_[0]);
}

// A remembered folder that has gone since leaves the lists at the level above it, with
// nothing chosen there and Start greyed.
TEST_F(StarterLibraryEndToEnd, ARememberedFolderThatHasGoneIsNotChosenAgain) {
  act_ = [](platform::DialogHandle d) {
    Click(d, 0, 0);  // 1) Algebra
    Click(d, 1, 1);  // b_Topic
    Click(d, 2, 0);  // Linear
  };
  ASSERT_TRUE(ChooseStarterLibrary());
  fs::remove_all(Starters() / "1) Algebra" / "b_Topic");
  act_ = nullptr;
  startEnabled_.clear();
  ASSERT_TRUE(ChooseStarterLibrary());
  EXPECT_EQ(shown_[1], (std::vector<std::string>{"A Topic"}));
  EXPECT_TRUE(shown_[2].empty());
  ASSERT_EQ(startEnabled_.size(), 1u);
  EXPECT_FALSE(startEnabled_[0]) << "the current path is the folder above";
}

TEST_F(StarterLibraryEndToEnd, EveryListedFileCanStartAndBlankOpensANewNotebook) {
  act_ = [this](platform::DialogHandle d) {
    Click(d, 0, 0);  // a folder: Start greyed
    startEnabled_.push_back(platform::ItemEnabled(d, 1));
    for (int i = 0; i < static_cast<int>(std::size(kFiles)); ++i) {
      Click(d, 0, kFirstFile + i);
      startEnabled_.push_back(platform::ItemEnabled(d, 1));
    }
  };
  finalButton_ = kItemStarterBlank;
  DocumentView* before = CurrentDocumentView();
  ASSERT_TRUE(ChooseStarterLibrary());
  ASSERT_EQ(startEnabled_.size(), 2u + std::size(kFiles));
  EXPECT_FALSE(startEnabled_[1]);
  for (std::size_t i = 0; i < std::size(kFiles); ++i) EXPECT_TRUE(startEnabled_[2 + i]) << kFiles[i];
  DocumentView* blank = CurrentDocumentView();
  EXPECT_NE(blank, before) << "a blank notebook opened";
  if (auto* w = dynamic_cast<NotebookWindow*>(blank)) windows_.push_back(w);
  EXPECT_TRUE(desktopOpened_.empty());
}

// Every kind the list shows starts on a double click: the notebooks (a web notebook and a
// template too) open in the program as untitled copies; a help page or a text file goes to
// the desktop, and the chooser comes back for the next choice.
TEST_F(StarterLibraryEndToEnd, EveryListedKindStartsOnADoubleClick) {
  for (int i = 0; i < static_cast<int>(std::size(kFiles)); ++i) {
    SCOPED_TRACE(kFiles[i]);
    chooserRuns_ = 0;
    desktopOpened_.clear();
    act_ = [this, i](platform::DialogHandle d) {
      if (chooserRuns_ == 1) Click(d, 0, kFirstFile + i, true);
    };
    finalButton_ = 2;
    DocumentView* before = CurrentDocumentView();
    const int viewsBefore = ViewCount();
    ASSERT_TRUE(ChooseStarterLibrary());
    const bool onDesktop = i == 1 || i == 2;
    if (onDesktop) {
      EXPECT_EQ(desktopOpened_, std::vector<std::string>{(Starters() / kFiles[i]).string()});
      EXPECT_EQ(chooserRuns_, 2) << "the chooser came back";
      EXPECT_EQ(ViewCount(), viewsBefore) << "no notebook opened";
    } else {
      EXPECT_TRUE(desktopOpened_.empty());
      EXPECT_EQ(chooserRuns_, 1);
      DocumentView* opened = CurrentDocumentView();
      ASSERT_NE(opened, before);
      EXPECT_TRUE(opened->untitled);
      if (auto* w = dynamic_cast<NotebookWindow*>(opened)) windows_.push_back(w);
    }
    for (StarterLevel& l : calvora::Starters().levels) l.remembered.clear();
  }
}

TEST_F(StarterLibraryEndToEnd, WithoutAStartersFolderTheProgramSaysSoAndMakesANewNotebook) {
  fs::remove_all(Starters());
  Paths().programFolder = folder_.path() + "/";
  DocumentView* before = CurrentDocumentView();
  ASSERT_TRUE(ChooseStarterLibrary());
  bool told = false;
  for (const std::string& text : boxes_) told = told || platform::AnsiToUtf8(text).find("스타터 폴더") != std::string::npos;
  EXPECT_TRUE(told) << ::testing::PrintToString(boxes_);
  EXPECT_NE(CurrentDocumentView(), before);
  if (auto* w = dynamic_cast<NotebookWindow*>(CurrentDocumentView())) windows_.push_back(w);
}

// The starter notebooks the program ships open cleanly: each is a notebook of statements.
TEST_F(StarterLibraryEndToEnd, TheShippedStartersOpenCleanly) {
  const fs::path shipped = fs::path(CALVORA_TEST_DATA) / ".." / ".." / "data" / "Starters";
  int count = 0;
  for (const auto& entry : fs::recursive_directory_iterator(shipped)) {
    if (entry.path().extension() != ".wqk") continue;
    ++count;
    const std::size_t boxes = boxes_.size(), dialogs = dialogs_.size();
    NotebookWindow* w = Show(OpenNotebookPath(entry.path().string(), true));
    ASSERT_TRUE(w) << entry.path();
    EXPECT_EQ(boxes_.size(), boxes) << entry.path() << ": " << (boxes_.empty() ? "" : boxes_.back());
    EXPECT_EQ(dialogs_.size(), dialogs) << entry.path() << " asks a question (an undeclared name?)";
    EXPECT_GT(ChildCount(Nb(w).root), 12) << entry.path() << " holds more than the declarations";
  }
  EXPECT_GE(count, 3);
}

}  // namespace
}  // namespace calvora

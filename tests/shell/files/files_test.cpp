#include "shell/files/files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/text/language_class.h"
#include "core/errors.h"
#include "core/text/resstrings.h"
#include "platform/system/codepage.h"
#include "platform/system/desktop.h"
#include "platform/dialog_host/file_dialog.h"
#include "platform/dialog_host/message_box.h"
#include "platform/system/file_types.h"
#include "shell/files/help_topics.h"
#include "platform/system/paths.h"
#include "platform/system/product_registry.h"
#include "platform/system/settings.h"

namespace calvora {
namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/calvora-files-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = std::string(pattern) + "/";
    platform::SetDesktopOpener([this](const std::string& target, bool) {
      opened.push_back(target);
      return true;
    });
    platform::SetBoxAnswerer([this](const platform::BoxRequest& r) {
      boxes.push_back(r.text);
      return answer;
    });
  }
  void TearDown() override {
    platform::SetDesktopOpener(nullptr);
    platform::SetBoxAnswerer(nullptr);
    platform::SetFileDialogAnswerer(nullptr);
    FreePaths();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  std::string Write(const std::string& name, const std::string& content = "x") {
    std::ofstream(dir + name) << content;
    return dir + name;
  }
  static std::string Read(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::string dir;
  std::vector<std::string> opened;
  std::vector<std::string> boxes;
  int answer = platform::kIdOk;
};

TEST(FileTypes, TypeOfAnExtension) {
  struct Case {
    const char* extension;
    char type;
  } cases[] = {
      {".wqk", 'n'}, {".WQK", 'n'}, {".Png", 'g'}, {".xml", 'l'}, {".xmlx", 'l'}, {".mml", 'l'},
      {".", 't'},    {"", '?'},     {nullptr, '?'}, {".zzz", '?'}, {"txt", 't'},  {".tsa", 'N'},
      {".*", '?'},   {".w", '?'},
  };
  for (const Case& c : cases) EXPECT_EQ(FileTypeOfExtension(c.extension), c.type) << (c.extension ? c.extension : "null");
}

TEST(FileTypes, RowsByType) {
  EXPECT_STREQ(FileTypeExtension('l'), ".mml");
  EXPECT_STREQ(FileTypeExtensionN('l', 1), ".xml");
  EXPECT_EQ(FileTypeExtensionN('l', 2), nullptr);
  EXPECT_STREQ(FileTypeExtension('x'), ".*");
}

TEST(FileTypes, TheExtensionIsInTheFileName) {
  EXPECT_EQ(FindExtension("/x/y.wqk"), 4u);
  EXPECT_EQ(FindExtension("/a.b/c"), std::string::npos);
  EXPECT_EQ(FindExtension("/x/"), std::string::npos);
  EXPECT_EQ(FindExtension("a."), 1u);
  // A trail byte is never taken for a separator or a dot.
  EXPECT_EQ(FindExtension(platform::Utf8ToAnsi("/노트/한.wqk")), platform::Utf8ToAnsi("/노트/한").size());
}

TEST_F(FilesTest, TheTypeOfAPath) {
  fs::create_directory(dir + "x.wqk");
  EXPECT_EQ(GetFileTypeOf(dir + "x.wqk"), 'd');
  EXPECT_EQ(GetFileTypeOf(dir + "a."), 't');
  EXPECT_EQ(GetFileTypeOf(dir + "a.WQK"), 'n');
  EXPECT_EQ(GetFileTypeOf(dir + "x.wqk/b"), '?');
}

TEST(FileTypes, SettingTheExtension) {
  struct Case {
    const char* path;
    char type;
    const char* result;
  } cases[] = {
      {"a.txt", 'n', "a.wqk"}, {"a.wqk", 'n', "a.wqk"}, {"a.WQK", 'n', "a.WQK"}, {"a", 'g', "a.png"},
      {"/d.x/a", 'g', "/d.x/a.png"}, {"/d.x/a.xml", 'l', "/d.x/a.xml"},
  };
  for (const Case& c : cases) {
    std::string path = c.path;
    SetFileExtension(path, c.type);
    EXPECT_EQ(path, c.result) << c.path;
  }
}

TEST(Paths, BuildPath) {
  EXPECT_EQ(BuildPath("/x/y.wqk", "z", "png"), "/x/z.png");
  EXPECT_EQ(BuildPath("/x", "z.txt", nullptr), "/z.txt");
  EXPECT_EQ(BuildPath("x", "z", nullptr), "x/z");
  EXPECT_EQ(BuildPath("/x/", "/other/z.txt", ".png"), "/x/z.png");
  EXPECT_EQ(BuildPath(nullptr, "/other/z.txt", "png"), "/other/z.png");
  EXPECT_EQ(BuildPath("/x/", nullptr, ".wqk"), ".wqk");
  EXPECT_EQ(BuildPath("/x/", "", ".wqk"), "/x/");
  EXPECT_EQ(BuildPath("/a.d/", "n", "htm"), "/a.d/n.htm");
  std::string path = "/p/tellvara";
  ReplaceFileName(path, "tellvara");
  ReplaceFileName(path, "faq");
  EXPECT_EQ(path, "/p/tellvara/faq/");
  EXPECT_EQ(GetFileNamePart("/p/q.wqk"), "q.wqk");
  EXPECT_EQ(GetFileNamePart("q.wqk"), "q.wqk");
}

TEST(FileDialogs, TheOpenFiltersAndTheSaveFilters) {
  std::vector<platform::FileFilter> open = OpenDialogFilters(nullptr);
  std::vector<std::string> patterns;
  for (const auto& f : open) patterns.push_back(f.pattern);
  // Each lists its extension in either case, as kinds are found case-blind.
  EXPECT_EQ(patterns, (std::vector<std::string>{"*.wqk *.WQK", "*.zrv *.ZRV", "*.tsa *.TSA",
                                                "*.eps *.EPS", "*.wmf *.WMF", "*.emf *.EMF",
                                                "*.bmp *.BMP", "*.png *.PNG", "*.mml *.MML",
                                                "*.xml *.XML", "*.tvl *.TVL", "*.*"}));
  EXPECT_EQ(open.front().description, "노트북");
  EXPECT_EQ(open.back().description, "All Files");
  EXPECT_EQ(OpenDialogFilters("tc").size(), 3u);
  std::vector<platform::FileFilter> save = SaveDialogFilters("/a/b.wqk");
  ASSERT_EQ(save.size(), 3u);
  EXPECT_EQ(save[0].pattern, "*.zrv *.ZRV");
  EXPECT_EQ(save[2].pattern, "*.wqk *.WQK");
  EXPECT_EQ(SaveDialogFilters("/a/b.xml").back().pattern, "*.xml *.XML");
}

TEST_F(FilesTest, TheOpenDialogAnswersOnlyAnExistingFile) {
  std::string file = Write("n.wqk");
  platform::FileDialogRequest seen;
  std::string answerPath = file;
  platform::SetFileDialogAnswerer([&](const platform::FileDialogRequest& r) -> std::optional<std::string> {
    seen = r;
    return answerPath;
  });
  std::string out;
  EXPECT_TRUE(AskOpenFileName("Open", out, "n"));
  EXPECT_EQ(out, file);
  EXPECT_EQ(seen.defaultSuffix, "wqk");
  EXPECT_EQ(seen.selectedFilter, 1);
  EXPECT_FALSE(seen.save);
  answerPath = dir + "missing.wqk";
  EXPECT_FALSE(AskOpenFileName("Open", out, nullptr));
  EXPECT_EQ(out, file);
}

TEST_F(FilesTest, TheSaveDialogPreselectsTheNotebookFilter) {
  platform::FileDialogRequest seen;
  platform::SetFileDialogAnswerer([&](const platform::FileDialogRequest& r) -> std::optional<std::string> {
    seen = r;
    return std::nullopt;
  });
  std::string path = dir + "b.wqk";
  EXPECT_FALSE(AskSaveFileName("Save", path));
  EXPECT_EQ(path, dir + "b.wqk");
  EXPECT_EQ(seen.fileName, "b.wqk");
  EXPECT_EQ(seen.filters[seen.selectedFilter].pattern, "*.wqk *.WQK");
  path = "";
  AskSaveFileName("Save", path);
  EXPECT_EQ(seen.filters[seen.selectedFilter].pattern, "*.wqk *.WQK");
  // A name typed without an extension takes the lower-case one.
  EXPECT_EQ(seen.defaultSuffix, "wqk");
  platform::SetFileDialogAnswerer([&](const platform::FileDialogRequest&) -> std::optional<std::string> {
    return dir + "c.png";
  });
  path = dir + "b.png";
  EXPECT_TRUE(AskSaveFileName("Save", path));
  EXPECT_EQ(path, dir + "c.png");
}

TEST_F(FilesTest, TheSaveQuestion) {
  for (auto [box, result] : {std::pair{platform::kIdYes, 1}, {platform::kIdNo, 2}, {platform::kIdCancel, 0}}) {
    answer = box;
    EXPECT_EQ(AskSaveChanges("doc"), result);
  }
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(platform::AnsiToUtf8(boxes[0]), "doc 파일을 저장하시겠습니까?");
}

TEST_F(FilesTest, ReplacingPutsTheNewFileInPlace) {
  std::string target = Write("t.wqk", "old");
  std::string temp = Write("t.tmp", "new");
  ReplaceFileSafely(target, temp);
  EXPECT_EQ(Read(target), "new");
  EXPECT_FALSE(FileExists(temp));
}

TEST_F(FilesTest, AReplacementThatCannotHappenRaisesAndKeepsTheTarget) {
  std::string target = Write("t.wqk", "old");
  EXPECT_EQ(RunGuarded([&] { ReplaceFileSafely(target, dir + "none.tmp"); }), kMsgNoSuchFile);
  EXPECT_EQ(Read(target), "old");
  fs::create_directory(dir + "full");
  Write("full/inside");
  std::string temp = Write("t.tmp", "new");
  EXPECT_NE(RunGuarded([&] { ReplaceFileSafely(dir + "full", temp); }), 0);
  EXPECT_EQ(Read(temp), "new");
  ClearErrorFlag();
}

TEST_F(FilesTest, UniqueNamesChangeOnlyTheFileName) {
  fs::create_directory(dir + "d.x");
  std::string base = Write("d.x/a.txt");
  std::string out;
  EXPECT_TRUE(MakeUniqueName(base, out));
  EXPECT_EQ(out, dir + "d.x/a.0");
  Write("d.x/a.0");
  EXPECT_TRUE(MakeUniqueName(base, out));
  EXPECT_EQ(out, dir + "d.x/a.1");
  EXPECT_FALSE(MakeUniqueName(dir + "d.x/free.txt", out));
  EXPECT_EQ(out, dir + "d.x/free.txt");
  Write("d.x/plain");
  EXPECT_TRUE(MakeUniqueName(dir + "d.x/plain", out));
  EXPECT_EQ(out, dir + "d.x/plain.0");
}

TEST_F(FilesTest, CheckedOpenAndDelete) {
  int raised = RunGuarded([&] { OpenFileChecked(dir + "none", "r"); });
  EXPECT_EQ(raised, kMsgNoSuchFile);
  EXPECT_EQ(std::string(ErrorFileNameText()), dir + "none");
  ClearErrorFlag();
  SetErrorFileName(nullptr);
  std::FILE* f = OpenFileChecked(Write("here"), "r");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  EXPECT_TRUE(DeleteFileChecked(dir + "here"));
  EXPECT_FALSE(DeleteFileChecked(dir + "here"));
}

TEST(Language, Classes) {
  EXPECT_EQ(GetLanguageClass(), 'a');
  EXPECT_EQ(LanguageClassOf("en"), 'r');
  EXPECT_EQ(LanguageClassOf("de"), 'w');
  EXPECT_EQ(LanguageClassOf("ja"), 'j');
  EXPECT_EQ(LanguageClassOf("ru"), 'x');
  EXPECT_EQ(LanguageClassOf("kol"), 'a');
  EXPECT_EQ(LanguageClassOf("zz"), 'w');
  EXPECT_EQ(LanguageClassOf(""), 'w');
}

TEST_F(FilesTest, HelpAddressesStartAtTheSetRootWithOneSlash) {
  platform::SetSettingsFoldersForTest(dir, dir);
  const struct {
    const char* setting;  // null: no value at all
    const char* root;
  } kCases[] = {{nullptr, ""}, {"", ""}, {"https://example.org/help", "https://example.org/help/"},
                {"https://example.org/help/", "https://example.org/help/"}};
  for (const auto& c : kCases) {
    if (c.setting) platform::WriteSetting(platform::SettingsScope::kUser, ProductRegistryKey(), kHelpSiteSetting, c.setting);
    EXPECT_EQ(HelpSiteRoot(), c.root) << (c.setting ? c.setting : "none");
  }
  EXPECT_EQ(HelpTopicUrl("faq"), "https://example.org/help/3.6/?type=faq&lang=ko&ver=3.6.0__U11__April_2017");
  EXPECT_EQ(WebHelpUrl("faq"), "https://example.org/help/3.6/?type=faq&lang=ko");
  platform::SetSettingsFoldersForTest("", "");
}

TEST_F(FilesTest, HelpTopicsOpenTheLocalPageWhenThereIsAHelpFolder) {
  Paths().preferencesFolder = dir;
  Paths().programFolder = dir + "program/";
  platform::SetSettingsFoldersForTest(dir, dir);
  OpenHelpTopic("faq");  // no address, no folder: a note says so
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], GetResString(kMsgNoHelpSite));
  EXPECT_TRUE(opened.empty());
  EXPECT_FALSE(HelpTopicsReachable());
  platform::WriteSetting(platform::SettingsScope::kUser, ProductRegistryKey(), kHelpSiteSetting, "https://example.org/");
  OpenHelpTopic("faq");
  platform::SetSettingsFoldersForTest("", "");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].rfind("https://example.org/", 0), 0u);
  fs::create_directories(dir + "tellvara/faq");
  Write("tellvara/faq/index.html");
  OpenHelpTopic("faq");
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[1], dir + "tellvara/faq/index.html");
  OpenHelpTopic("gallery");  // no page: nothing
  EXPECT_EQ(opened.size(), 2u);
  OpenHelpTopic("a&b=c");  // not a topic word
  EXPECT_EQ(opened.size(), 2u);
}

TEST_F(FilesTest, DataFilesAreNeverTakenFromTheCurrentFolder) {
  Paths().preferencesFolder = dir + "prefs/";
  Paths().programFolder = dir + "program/";
  fs::create_directories(dir + "prefs");
  fs::create_directories(dir + "cwd");
  Write("cwd/NewNote.wqk");
  std::string old = fs::current_path();
  fs::current_path(dir + "cwd");
  std::string out;
  bool found = FindDataFile("NewNote.wqk", out);
  fs::current_path(old);
  EXPECT_FALSE(found);
  Write("prefs/NewNote.wqk");
  EXPECT_TRUE(FindDataFile("NewNote.wqk", out));
  EXPECT_EQ(out, dir + "prefs/NewNote.wqk");
  EXPECT_FALSE(FindDataFile("*.cat", out));
  EXPECT_EQ(out, dir + "prefs/*.cat");
}

TEST_F(FilesTest, ScanningAFolder) {
  fs::create_directories(dir + "sub");
  fs::create_directories(dir + ".hidden");
  Write("a.mml");
  Write("b.xml");
  Write("c.txt");
  std::vector<std::string> math = ScanFolder(dir, 'l');
  std::sort(math.begin(), math.end());
  EXPECT_EQ(math, (std::vector<std::string>{dir + "a.mml", dir + "b.xml"}));
  EXPECT_EQ(ScanFolder(dir, 'd'), std::vector<std::string>{dir + "sub"});
  std::vector<std::string> all = ScanFolder(dir, '*');
  EXPECT_EQ(all.size(), 3u);  // the folder and the two MathML files; text files are not offered
  EXPECT_EQ(all.back(), dir + "sub");
}

std::vector<std::pair<std::string, char>> g_opened;
void RecordOpen(const char* path, char kind) { g_opened.emplace_back(path ? path : "", kind); }
void FailOpen(const char*, char) { RaiseError(625); }

TEST_F(FilesTest, HandedOverFilesOpenAsTheirType) {
  g_opened.clear();
  FileOpener saved = SetFileOpenerForTest(RecordOpen);
  std::string file = Write("h.WQK");
  EXPECT_TRUE(OnFileOpenAtom(file));
  EXPECT_FALSE(OnFileOpenAtom(dir + "none.wqk"));
  EXPECT_FALSE(OnFileOpenAtom(Write("noext")));
  ASSERT_EQ(g_opened.size(), 1u);
  EXPECT_EQ(g_opened[0], std::make_pair(file, 'n'));
  SetFileOpenerForTest(FailOpen);
  EXPECT_FALSE(OnFileOpenAtom(file));
  EXPECT_EQ(boxes.size(), 1u);
  EXPECT_EQ(ErrorDepth(), 0);
  SetFileOpenerForTest(saved);
}

}  // namespace
}  // namespace calvora

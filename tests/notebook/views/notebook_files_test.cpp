#include "notebook/views/notebook_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/io/stream_file.h"
#include "core/text/resstrings.h"
#include "notebook/current_notebook.h"
#include "notebook/file/editing_key_sink.h"
#include "notebook/file/notebook_file.h"
#include "notebook/notebook.h"
#include "notebook/views/write_lock.h"
#include "support/temp_path.h"
#include "support/tree_builder.h"
#include "views_fakes.h"

namespace calvora {
namespace {

namespace fs = std::filesystem;
using test::FakeDocumentView;
using test::ReadAll;
using test::WriteAll;

class NotebookFilesTest : public ::testing::Test {
 protected:
  NotebookFilesTest() {
    ResetUntitledCounter();
    folder = test::UniqueTempPath("views", "");
    fs::create_directories(folder);
    folder += "/";
  }
  ~NotebookFilesTest() override {
    while (DocumentView* v = FirstDocumentView()) v->destroyWithoutAsking();
    std::error_code ec;
    fs::permissions(folder, fs::perms::owner_all, ec);
    fs::remove_all(folder, ec);
  }
  std::string File(const std::string& name, const std::string& text = "notebook\n?\n") {
    WriteAll(folder + name, text);
    return folder + name;
  }
  FakeDocumentView* Open(const std::string& path) {
    return static_cast<FakeDocumentView*>(OpenNotebookPath(path, false));
  }
  // Makes the view current, as its activation does.
  void Activate(DocumentView* v) {
    SetCurrentNotebook(v->notebook, v);
    SetCurrentFileView(v);
  }
  int ViewCount() {
    int n = 0;
    for (DocumentView* v = FirstDocumentView(); v; v = v->nextFileView) ++n;
    return n;
  }

  test::NotebookFakes fakes;
  test::FakeViewServices services;
  ScopedServices<NotebookServices> scoped{services};
  test::LineFormat lines;
  ScopedNotebookFileFormat format{lines.format()};
  std::string folder;
};

TEST_F(NotebookFilesTest, OpeningAFileTakesItsLockAndShowsItsStatements) {
  std::string path = File("a.wqk", "notebook\n?\n?\n");
  FakeDocumentView* v = Open(path);
  ASSERT_NE(v, nullptr);
  EXPECT_TRUE(v->shown);
  EXPECT_EQ(v->title, "a.wqk");
  EXPECT_FALSE(v->untitled);
  EXPECT_TRUE(v->writeLock.held());
  EXPECT_EQ(ChildCount(v->notebook->root) - FirstProp(v->notebook->root), 2);
  EXPECT_EQ(Cur().curFileView, v);
  EXPECT_EQ(v->notebook->dirty, 0);
  // It starts with an empty statement: its placeholder is selected, for typing into.
  ObjHandle first = GetChild(v->notebook->root, FirstProp(v->notebook->root));
  EXPECT_EQ(v->notebook->selList.slots[0].obj, GetChild(first, 0));
  EXPECT_EQ(v->notebook->selList.slots[1].obj, kNoObj);
}

TEST_F(NotebookFilesTest, ANotebookStartingWithAnythingElseOpensWithNothingSelected) {
  FakeDocumentView* v = Open(File("b.wqk", "notebook\nx\n?\n"));
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->notebook->selList.slots[0].obj, kNoObj);
}

TEST_F(NotebookFilesTest, OpeningAnOpenFileAgainBringsItsWindowToTheFront) {
  std::string path = File("a.wqk");
  DocumentView* first = Open(path);
  for (std::string again : {path, folder + "./a.wqk", folder + "../" +
                                fs::path(folder).parent_path().filename().string() + "/a.wqk"}) {
    EXPECT_EQ(Open(again), first) << again;
  }
  EXPECT_EQ(services.windowsMade, 1);
  EXPECT_EQ(ViewCount(), 1);
  EXPECT_EQ(services.log.back(), "front a.wqk");
}

TEST_F(NotebookFilesTest, ATemplateOpensAsAnUntitledCopyThatAsksForANameAndRevertsToTheTemplate) {
  std::string path = File("t.tsa");
  FakeDocumentView* v = Open(path);
  ASSERT_NE(v, nullptr);
  EXPECT_TRUE(v->untitled);
  EXPECT_FALSE(v->writeLock.held());
  EXPECT_EQ(v->path, std::string(GetResString(kMsgUntitledFormat)).replace(
                         std::string(GetResString(kMsgUntitledFormat)).find("%d"), 2, "1"));
  EXPECT_EQ(v->sourcePath, path);
  Activate(v);
  services.saveAnswer = "";  // cancelled
  EXPECT_FALSE(SaveNotebook());
  EXPECT_EQ(services.saveDialogs, 1);
  EXPECT_TRUE(lines.written.empty());

  AppendProp(NewProp(MakeUndefined()), v->notebook->root);
  v->notebook->dirty = 1;
  RevertNotebook();
  DocumentView* fresh = FirstDocumentView();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(ViewCount(), 1);
  EXPECT_TRUE(fresh->untitled);
  EXPECT_EQ(fresh->sourcePath, path);
  EXPECT_EQ(ChildCount(fresh->notebook->root) - FirstProp(fresh->notebook->root), 1);
}

TEST_F(NotebookFilesTest, AFileThatCannotBeLockedOpensUntitledAfterMessage833) {
  std::string busy = File("busy.wqk");
  WriteLock other;
  ASSERT_TRUE(other.take(busy));  // another instance holds the notebook
  std::string readOnly = File("ro.wqk");
  ::chmod(readOnly.c_str(), 0444);
  for (const std::string& path : {busy, readOnly}) {
    if (path == readOnly && ::geteuid() == 0) continue;  // root writes read-only files
    services.messages.clear();
    DocumentView* v = Open(path);
    ASSERT_NE(v, nullptr) << path;
    EXPECT_TRUE(v->untitled) << path;
    EXPECT_FALSE(v->writeLock.held()) << path;
    EXPECT_EQ(services.messages, std::vector<int>{kMsgFileLocked}) << path;
  }
}

// The lock lasts as long as the view: a save puts a new file in the old one's place, and the
// lock is taken again on it, so a second program still cannot open the notebook to write.
TEST_F(NotebookFilesTest, TheLockIsTakenAgainAfterEachSaveAndHeldUntilTheClose) {
  std::string path = File("a.wqk");
  DocumentView* v = Open(path);
  Activate(v);
  for (int save = 0; save < 2; ++save) {
    fs::remove(path);  // the save writes a new file, as the text format's rename does
    EXPECT_TRUE(SaveNotebook());
    EXPECT_TRUE(v->writeLock.held());
    WriteLock other;
    EXPECT_FALSE(other.take(path)) << save;
  }
  // A second opening (another program's, which finds no window of this one) is refused.
  services.messages.clear();
  DocumentView* second = OpenNotebookFileView(path, false);
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(second->untitled);
  EXPECT_EQ(services.messages, std::vector<int>{kMsgFileLocked});
  second->destroyWithoutAsking();
  Activate(v);
  EXPECT_TRUE(CloseNotebook());
  WriteLock other;
  EXPECT_TRUE(other.take(path));
}

TEST_F(NotebookFilesTest, AChangeAnotherProgramMadeIsAskedAboutBeforeTheSave) {
  std::string path = File("a.wqk");
  DocumentView* v = Open(path);
  Activate(v);
  AppendProp(NewProp(MakeUndefined()), v->notebook->root);
  WriteAll(path, "notebook\nx\nx\nx\n");  // another program's save
  services.yesNoAnswer = false;
  EXPECT_TRUE(SaveNotebook());
  EXPECT_EQ(services.yesNoQuestions, std::vector<int>{kMsgChangedOnDisk});
  EXPECT_EQ(ReadAll(path), "notebook\nx\nx\nx\n");
  services.yesNoAnswer = true;
  EXPECT_TRUE(SaveNotebook());
  EXPECT_EQ(ReadAll(path), "notebook\n?\n?\n");
  // Once saved, the file is the notebook's own again: no question.
  services.yesNoQuestions.clear();
  EXPECT_TRUE(SaveNotebook());
  EXPECT_TRUE(services.yesNoQuestions.empty());
}

// Unsaved edits go to a recovery file at a quiet moment; after a crash (the view goes without
// its close), the next open offers it, and its save removes it.
TEST_F(NotebookFilesTest, ARecoveryFileIsWrittenWhileUnsavedAndOfferedAfterACrash) {
  std::string path = File("a.wqk");
  DocumentView* v = Open(path);
  Activate(v);
  Notebook* nb = v->notebook;
  AppendProp(NewProp(MakeUndefined()), nb->root);
  nb->dirty = 1;
  nb->editCount = 1;
  // Edits go on, a few a second: no file while they do, however long.
  for (int i = 0; i < kRecoveryIntervalTicks + 3 * kRecoveryQuietTicks; ++i) {
    if (i % (kRecoveryQuietTicks / 2) == 0) ++nb->editCount;
    nb->tick();
  }
  EXPECT_FALSE(fs::exists(folder + "a.rec"));
  // The first quiet moment after the interval writes it.
  for (int i = 0; i < kRecoveryQuietTicks; ++i) nb->tick();
  ASSERT_TRUE(fs::exists(folder + "a.rec"));
  EXPECT_EQ(ReadAll(folder + "a.rec"), "notebook\n?\n?\n");
  EXPECT_EQ(ReadAll(path), "notebook\n?\n");

  v->destroyWithoutAsking();  // the crash: no close query, no save
  EXPECT_TRUE(fs::exists(folder + "a.rec"));
  DocumentView* again = Open(path);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(services.yesNoQuestions, std::vector<int>{kMsgOfferRecovery});
  EXPECT_EQ(ChildCount(again->notebook->root) - FirstProp(again->notebook->root), 2);
  EXPECT_EQ(again->notebook->dirty, 1);
  EXPECT_EQ(again->path, path);
  Activate(again);
  EXPECT_TRUE(SaveNotebook());
  EXPECT_EQ(ReadAll(path), "notebook\n?\n?\n");
  EXPECT_FALSE(fs::exists(folder + "a.rec"));
}

TEST_F(NotebookFilesTest, ClosingRemovesTheRecoveryFileAndADeclinedOneStays) {
  std::string path = File("a.wqk");
  DocumentView* v = Open(path);
  v->notebook->dirty = 1;
  v->writeRecovery();
  ASSERT_TRUE(fs::exists(folder + "a.rec"));
  services.saveChangesAnswer = 2;  // No: the edits are given up
  EXPECT_TRUE(v->requestClose());
  EXPECT_FALSE(fs::exists(folder + "a.rec"));

  File("a.rec", "notebook\nx\n");
  services.yesNoAnswer = false;
  DocumentView* w = Open(path);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(ChildCount(w->notebook->root) - FirstProp(w->notebook->root), 1);
  EXPECT_EQ(w->notebook->dirty, 0);
  EXPECT_TRUE(fs::exists(folder + "a.rec"));
}

// An untitled notebook's unsaved edits go to the per-user folder at a quiet moment; after a
// crash the next start offers them, and each opens untitled and changed until its save.
TEST_F(NotebookFilesTest, AnUntitledNotebookLeavesARecoveryFileThatTheNextStartOffers) {
  const std::string recoveries = folder + "recovery/";
  SetUntitledRecoveryFolder(recoveries);
  DocumentView* v = NewNotebookDocument(std::string(), nullptr, true);
  Activate(v);
  Notebook* nb = v->notebook;
  AppendProp(NewProp(MakeUndefined()), nb->root);
  nb->dirty = 1;
  nb->editCount = 1;
  for (int i = 0; i < kRecoveryIntervalTicks + kRecoveryQuietTicks; ++i) nb->tick();
  ASSERT_TRUE(fs::exists(recoveries + "untitled.rec"));
  EXPECT_EQ(ReadAll(recoveries + "untitled.rec"), "notebook\n?\n");
  v->destroyWithoutAsking();  // the crash

  File("recovery/untitled 2.rec", "notebook\nfail\n");  // cut off: it stays, unread
  EXPECT_EQ(OpenUntitledRecoveries(), 1);
  EXPECT_EQ(services.yesNoQuestions, std::vector<int>{kMsgOfferUntitledRecovery});
  DocumentView* again = FirstDocumentView();
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->untitled);
  EXPECT_EQ(again->notebook->dirty, 1);
  EXPECT_EQ(ChildCount(again->notebook->root) - FirstProp(again->notebook->root), 1);
  services.saveAnswer = folder + "kept.wqk";
  Activate(again);
  EXPECT_TRUE(SaveNotebook());
  EXPECT_FALSE(fs::exists(recoveries + "untitled.rec"));
  EXPECT_TRUE(fs::exists(recoveries + "untitled 2.rec"));

  // Declined, what is left is removed, and nothing is asked at the start after.
  services.yesNoAnswer = false;
  EXPECT_EQ(OpenUntitledRecoveries(), 0);
  EXPECT_FALSE(fs::exists(recoveries + "untitled 2.rec"));
  services.yesNoQuestions.clear();
  EXPECT_EQ(OpenUntitledRecoveries(), 0);
  EXPECT_TRUE(services.yesNoQuestions.empty());
  SetUntitledRecoveryFolder(std::string());
}

TEST_F(NotebookFilesTest, UnreadableFilesMakeNoView) {
  struct Case {
    const char* name;
    const char* text;
    int raised;
  } cases[] = {{"empty.wqk", "", kMsgEmptyNotebookFile},
               {"bad.wqk", "something else\n", kMsgNotebookDataError},
               {"body.wqk", "notebook\n?\nfail\n", kMsgNotebookDataError},
               {"missing.wqk", nullptr, kMsgNoSuchFile}};
  for (const Case& c : cases) {
    std::string path = c.text ? File(c.name, c.text) : folder + c.name;
    DocumentView* v = nullptr;
    int raised = RunGuarded([&] { v = Open(path); });
    ClearErrorFlag();
    EXPECT_EQ(raised, c.raised) << c.name;
    EXPECT_EQ(v, nullptr) << c.name;
    EXPECT_EQ(ViewCount(), 0) << c.name;
    EXPECT_EQ(Cur().notebookList, nullptr) << c.name;
  }
}

TEST_F(NotebookFilesTest, AFailedWriteKeepsTheFileAndTheChangedMark) {
  std::string path = File("a.wqk", "notebook\n?\n");
  DocumentView* v = Open(path);
  Activate(v);
  AppendProp(NewProp(MakeUndefined()), v->notebook->root);
  v->notebook->dirty = 1;
  v->notebook->editCount = 5;
  lines.failWrites = true;
  EXPECT_TRUE(SaveNotebook());
  EXPECT_EQ(ReadAll(path), "notebook\n?\n");
  EXPECT_EQ(v->notebook->dirty, 1);
  EXPECT_EQ(v->notebook->editCount, 5);
  EXPECT_EQ(services.messages, std::vector<int>{kMsgAccessDenied});

  lines.failWrites = false;
  EXPECT_TRUE(SaveNotebook());
  EXPECT_EQ(ReadAll(path), "notebook\n?\n?\n");
  EXPECT_EQ(v->notebook->dirty, 0);
  EXPECT_EQ(v->notebook->editCount, 0);
}

TEST_F(NotebookFilesTest, SaveAsGivesTheNameItsExtensionBeforeWriting) {
  DocumentView* v = Open(File("a.wqk"));
  Activate(v);
  services.saveAnswer = folder + "foo";
  EXPECT_TRUE(SaveNotebookAs());
  EXPECT_EQ(lines.written, std::vector<std::string>{folder + "foo.wqk"});
  EXPECT_EQ(v->path, folder + "foo.wqk");
  EXPECT_EQ(static_cast<FakeDocumentView*>(v)->title, "foo.wqk");
  EXPECT_FALSE(fs::exists(folder + "foo"));
  EXPECT_TRUE(SaveNotebook());
  EXPECT_EQ(lines.written.back(), folder + "foo.wqk");
}

TEST_F(NotebookFilesTest, TheSaveQuestionOnClose) {
  struct Case {
    int answer;  // 1 Yes, 2 No, 0 Cancel
    bool closes;
    bool writes;
  } cases[] = {{1, true, true}, {2, true, false}, {0, false, false}};
  for (const Case& c : cases) {
    std::string path = File("q" + std::to_string(c.answer) + ".wqk");
    DocumentView* v = Open(path);
    Activate(v);
    v->notebook->dirty = 1;
    services.saveChangesAnswer = c.answer;
    lines.written.clear();
    services.questions.clear();
    EXPECT_EQ(CloseNotebook(), c.closes) << c.answer;
    EXPECT_EQ(services.questions, std::vector<std::string>{FileNamePart(path)}) << c.answer;
    EXPECT_EQ(!lines.written.empty(), c.writes) << c.answer;
    EXPECT_EQ(ViewCount(), c.closes ? 0 : 1) << c.answer;
    while (DocumentView* left = FirstDocumentView()) left->destroyWithoutAsking();
  }
}

TEST_F(NotebookFilesTest, ClosingAskNothingForASecondViewOrALockedNotebook) {
  DocumentView* v = Open(File("a.wqk"));
  v->notebook->dirty = 1;
  DocumentView* second = services.NewDocumentView("a.wqk", nullptr);
  second->attach(v->notebook, "a.wqk");
  EXPECT_TRUE(second->requestClose());
  EXPECT_EQ(ViewCount(), 1);
  v->notebook->lockedBody = 1;
  EXPECT_TRUE(v->requestClose());
  EXPECT_TRUE(services.questions.empty());
  EXPECT_EQ(Cur().notebookList, nullptr);
}

TEST_F(NotebookFilesTest, AFifthViewOfOneNotebookIsRefused) {
  DocumentView* v = Open(File("a.wqk"));
  for (int i = 1; i < kMaxNotebookViews; ++i)
    services.NewDocumentView("a.wqk", nullptr)->attach(v->notebook, "a.wqk");
  DocumentView* fifth = services.NewDocumentView("a.wqk", nullptr);
  EXPECT_EQ(RunGuarded([&] { fifth->attach(v->notebook, "a.wqk"); }), kMsgNotebookAlreadyOpen);
  ClearErrorFlag();
  delete fifth;
  EXPECT_EQ(v->notebook->viewCount, kMaxNotebookViews);
}

TEST_F(NotebookFilesTest, NewNotebookWithoutItsTemplateIsBlankWithDeclarations) {
  NewNotebook();
  DocumentView* v = FirstDocumentView();
  ASSERT_NE(v, nullptr);
  Notebook& nb = *v->notebook;
  EXPECT_TRUE(v->blank);
  EXPECT_TRUE(v->untitled);
  EXPECT_TRUE(static_cast<FakeDocumentView*>(v)->shown);
  EXPECT_EQ(nb.dirty, 0);
  ObjHandle root = nb.root;
  std::string types;
  for (int i = FirstProp(root); i < ChildCount(root); ++i) types += TypeOf(GetChild(root, i));
  // Twelve declarations, the folded title and the statement, in whatever order the
  // declarations take their places.
  EXPECT_EQ(std::count(types.begin(), types.end(), 'V'), 12) << types;
  EXPECT_EQ(std::count(types.begin(), types.end(), 'Q'), 1) << types;
  ASSERT_EQ(types.back(), 'A') << types;
  ObjHandle title = GetChild(root, FirstProp(root) + static_cast<int>(types.find('Q')));
  EXPECT_TRUE(ObjPtr(title)->flags & kFlagCollapsed);
  ObjHandle statement = GetChild(root, ChildCount(root) - 1);
  ASSERT_EQ(SelCount(nb.selList), 1);
  EXPECT_EQ(nb.selList.slots[0].obj, GetChild(statement, 0));
  EXPECT_EQ(TypeOf(GetChild(statement, 0)), '?');
  EXPECT_EQ(nb.selList.slots[0].range, kSelWhole);
}

TEST_F(NotebookFilesTest, NewNotebookCopiesTheTemplateNextToTheProgram) {
  Paths().programFolder = folder;
  File(kNewNotebookTemplate, "notebook\n?\n?\n?\n");
  NewNotebook();
  NewNotebook();
  ASSERT_EQ(ViewCount(), 2);
  DocumentView* second = FirstDocumentView();
  DocumentView* first = second->nextFileView;
  EXPECT_NE(first->notebook, second->notebook);
  for (DocumentView* v : {first, second}) {
    EXPECT_TRUE(v->untitled);
    EXPECT_FALSE(v->blank);
    EXPECT_EQ(v->sourcePath, folder + kNewNotebookTemplate);
    EXPECT_EQ(ChildCount(v->notebook->root) - FirstProp(v->notebook->root), 3);
  }
  EXPECT_NE(first->path, second->path);
}

TEST_F(NotebookFilesTest, AFailedRevertKeepsTheWindowAndTheEdits) {
  std::string path = File("a.wqk");
  DocumentView* v = Open(path);
  Activate(v);
  AppendProp(NewProp(MakeUndefined()), v->notebook->root);
  v->notebook->dirty = 1;
  WriteAll(path, "");  // the file went empty meanwhile
  RevertNotebook();
  EXPECT_EQ(FirstDocumentView(), v);
  EXPECT_EQ(v->notebook->dirty, 1);
  EXPECT_EQ(ChildCount(v->notebook->root) - FirstProp(v->notebook->root), 2);
  EXPECT_EQ(services.messages, std::vector<int>{kMsgEmptyNotebookFile});
  EXPECT_TRUE(v->writeLock.held());
}

TEST_F(NotebookFilesTest, RevertOfABlankNotebookSaysItWasNeverSavedAndKeepsIt) {
  NewNotebook();
  DocumentView* v = FirstDocumentView();
  v->notebook->dirty = 1;
  RevertNotebook();
  EXPECT_EQ(FirstDocumentView(), v);
  EXPECT_EQ(services.messages, std::vector<int>{kMsgNeverSaved});
}

TEST_F(NotebookFilesTest, TheEmergencyCloseWritesARecoveryFileBesideTheNotebook) {
  std::string path = File("a.b.wqk");
  std::string taken = File("a.rec", "someone else's\n");
  DocumentView* v = Open(path);
  v->notebook->dirty = 1;
  MutableCurrentState().emergencyClose = true;  // as the window system sets it
  const bool closed = v->requestClose();
  MutableCurrentState().emergencyClose = false;
  EXPECT_TRUE(closed);
  EXPECT_EQ(lines.written, std::vector<std::string>{folder + "a 2.rec"});
  EXPECT_EQ(ReadAll(taken), "someone else's\n");
  EXPECT_EQ(ReadAll(path), "notebook\n?\n");
  EXPECT_TRUE(services.questions.empty());
}

}  // namespace
}  // namespace calvora

namespace calvora {
namespace {

// The file commands on the notebook text format itself.
class NotebookFilesOnDiskTest : public ::testing::Test {
 protected:
  NotebookFilesOnDiskTest() {
    ResetUntitledCounter();
    folder = test::UniqueTempPath("views_disk", "");
    fs::create_directories(folder);
    folder += "/";
  }
  ~NotebookFilesOnDiskTest() override {
    while (DocumentView* v = FirstDocumentView()) v->destroyWithoutAsking();
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
  // The kinds of the root's items, text items left out: the title of the declarations has no
  // text of its own yet, and the file keeps no empty text item.
  static std::string Types(ObjHandle root) {
    std::string types;
    for (int i = FirstProp(root); i < ChildCount(root); ++i)
      if (TypeOf(GetChild(root, i)) != 'Q') types += TypeOf(GetChild(root, i));
    return types;
  }
  // The root's declared names in order, as tree text; a name that the file reader wraps in
  // parentheses counts as the name itself.
  static std::vector<std::string> Declared(ObjHandle root) {
    std::vector<std::string> names;
    for (int i = FirstProp(root); i < ChildCount(root); ++i) {
      if (TypeOf(GetChild(root, i)) != 'V') continue;
      ObjHandle name = GetChild(GetChild(root, i), 0);
      if (TypeOf(name) == '(' && ChildCount(name) == 1) name = GetChild(name, 0);
      names.push_back(test::TreeText(name));
    }
    return names;
  }

  test::NotebookFakes fakes;
  test::FakeViewServices services;
  ScopedServices<NotebookServices> scoped{services};
  std::string folder;
};

TEST_F(NotebookFilesOnDiskTest, ABlankNotebookSavedAndOpenedAgainHasItsDeclarations) {
  NewNotebook();
  DocumentView* v = FirstDocumentView();
  SetCurrentNotebook(v->notebook, v);
  SetCurrentFileView(v);
  std::string before = Types(v->notebook->root);
  services.saveAnswer = folder + "blank";
  ASSERT_TRUE(SaveNotebook());
  EXPECT_TRUE(services.messages.empty()) << ::testing::PrintToString(services.messages);
  ASSERT_TRUE(fs::exists(folder + "blank.wqk"));
  EXPECT_TRUE(v->requestClose());
  ASSERT_EQ(FirstDocumentView(), nullptr);

  DocumentView* again = OpenNotebookPath(folder + "blank.wqk", false);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(Types(again->notebook->root), before);
  EXPECT_FALSE(again->untitled);
  EXPECT_EQ(again->notebook->dirty, 0);
}

TEST_F(NotebookFilesOnDiskTest, NewNotebookFromTheShippedTemplateHasTheBlankNotebooksDeclarations) {
  NewNotebook();
  std::string blank = Types(FirstDocumentView()->notebook->root);
  const std::vector<std::string> blankNames = Declared(FirstDocumentView()->notebook->root);
  FirstDocumentView()->destroyWithoutAsking();

  Paths().programFolder = CALVORA_TEST_DATA "/../../data/";
  NewNotebook();
  DocumentView* v = FirstDocumentView();
  ASSERT_NE(v, nullptr);
  EXPECT_FALSE(v->blank) << "the template was not read";
  EXPECT_TRUE(v->untitled);
  // The template declares the degree sign and e as well, on both sides of pi.
  std::vector<std::string> names = Declared(v->notebook->root);
  const auto pi = std::find(names.begin(), names.end(), "\xB9");
  ASSERT_NE(pi, names.end());
  ASSERT_NE(pi, names.begin());
  ASSERT_NE(pi + 1, names.end());
  EXPECT_EQ(*(pi - 1), "\xA1");
  EXPECT_EQ(*(pi + 1), "e");
  names.erase(pi + 1);
  names.erase(pi - 1);
  EXPECT_EQ(names, blankNames);
  // After its items it gives the degree sign its meaning with a Simplify rule: the degree
  // sign into pi/180 (the file reader keeps each side in its parentheses), both bound to
  // their declarations once the knowledge is built.
  std::erase(blank, 'V');
  std::string types = Types(v->notebook->root);
  std::erase(types, 'V');
  EXPECT_EQ(types, blank + "H");
  ObjHandle rule = kNoObj;
  for (int i = FirstProp(v->notebook->root); i < ChildCount(v->notebook->root) && !rule; ++i)
    if (TypeOf(GetChild(v->notebook->root, i)) == 'H') rule = GetChild(v->notebook->root, i);
  ASSERT_TRUE(rule);
  EXPECT_EQ(test::TreeText(GetChild(rule, 0)), "((@\xA1:1)");
  EXPECT_EQ(test::TreeText(GetChild(rule, 1)), "((/(#1, n\"180\"))");
  EXPECT_TRUE(services.messages.empty()) << ::testing::PrintToString(services.messages);
}

}  // namespace
}  // namespace calvora

namespace calvora {
namespace {

class NotebookSaveOnDiskTest : public ::testing::Test {
 protected:
  NotebookSaveOnDiskTest() {
    ResetUntitledCounter();
    folder = test::UniqueTempPath("views_save", "") + "/";
    fs::create_directories(folder);
    WriteAll(folder + "a.wqk", kFile);
  }
  ~NotebookSaveOnDiskTest() override {
    SetSavedTextFaultForTesting(nullptr);
    SetFileWriteFaultForTesting(-1, 0);
    SetErrorFileName(nullptr);
    while (DocumentView* v = FirstDocumentView()) v->destroyWithoutAsking();
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
  // Opens a.wqk, adds a statement and saves it; the messages shown.
  std::vector<int> EditAndSave() {
    DocumentView* v = OpenNotebookPath(folder + "a.wqk", false);
    EXPECT_NE(v, nullptr);
    if (!v) return {};
    SetCurrentNotebook(v->notebook, v);
    SetCurrentFileView(v);
    AppendProp(NewProp(MakeName("y")), v->notebook->root);
    v->notebook->dirty = 1;
    services.messages.clear();
    EXPECT_TRUE(SaveNotebook());
    return services.messages;
  }

  static constexpr const char* kFile = "~v360 200\n~w143 5 289 549 0 0 0 0 ~A(x)~p0\n0 ~e\n";
  test::NotebookFakes fakes;
  test::FakeViewServices services;
  ScopedServices<NotebookServices> scoped{services};
  std::string folder;
};

// A writer fault stands in: the text written reads back as another notebook (typed
// parentheses the reader takes away). The old file stays, the text goes to a recovery file
// that reads, and the message names both.
TEST_F(NotebookSaveOnDiskTest, ASaveThatDoesNotReadBackKeepsTheOldFileAndWritesARecoveryFile) {
  SetSavedTextFaultForTesting([](std::string& text) {
    text.insert(text.rfind("~e"), "~A((z))~p0\n0 ");
  });
  EXPECT_EQ(EditAndSave(), std::vector<int>{kMsgSaveNotVerified});
  EXPECT_EQ(ReadAll(folder + "a.wqk"), kFile);
  EXPECT_EQ(std::string(ErrorFileNameText()), folder + "a.wqk\n" + folder + "a.rec");
  EXPECT_EQ(FirstDocumentView()->notebook->dirty, 1);
  ReadReport report;
  EditingKeySink keys;
  std::unique_ptr<Notebook> recovered;
  ASSERT_EQ(RunGuarded([&] {
              recovered = OpenNotebookFile(folder + "a.rec", keys, ReadOptions{}, report);
            }),
            0);
  // x, the added y, and the fault's z.
  EXPECT_EQ(ChildCount(recovered->root) - FirstProp(recovered->root), 3);
}

TEST_F(NotebookSaveOnDiskTest, AFailedWriteSaysTheSaveFailedAndNamesTheFileAndTheReason) {
  SetFileWriteFaultForTesting(20, ENOSPC);
  EXPECT_EQ(EditAndSave(), std::vector<int>{kMsgSaveFailed});
  EXPECT_EQ(std::string(ErrorFileNameText()), folder + "a.wqk: No space left on device");
  EXPECT_EQ(ReadAll(folder + "a.wqk"), kFile);
}

// A notebook with a data error part way: refused with 636, unless Ctrl+Alt is held at Open,
// which forces it open as far as it reads and shows the message as a note.
TEST_F(NotebookSaveOnDiskTest, CtrlAndAltHeldAtOpenForcesABrokenNotebookOpen) {
  WriteAll(folder + "b.wqk", "~v360 200\n~w143 5 289 549 0 0 0 0 ~A(x)~p0\n0 ~A(y)~q");
  DocumentView* v = nullptr;
  EXPECT_EQ(RunGuarded([&] { v = OpenNotebookPath(folder + "b.wqk", false); }), kMsgNotebookDataError);
  ClearErrorFlag();
  EXPECT_EQ(v, nullptr);
  services.ctrlAndAlt = true;
  v = OpenNotebookPath(folder + "b.wqk", false);
  ASSERT_NE(v, nullptr);
  EXPECT_GE(ChildCount(v->notebook->root) - FirstProp(v->notebook->root), 1);
  EXPECT_EQ(services.messages, std::vector<int>{kMsgNotebookDataError});
  // The text of 636 names the keys, in the language of the texts around it.
  EXPECT_NE(std::string(GetResString(kMsgNotebookDataError)).find("Ctrl+Alt"), std::string::npos);
}

TEST_F(NotebookSaveOnDiskTest, AVerifiedSaveReplacesTheFile) {
  EXPECT_TRUE(EditAndSave().empty());
  EXPECT_NE(ReadAll(folder + "a.wqk").find("~A(y)"), std::string::npos);
  EXPECT_FALSE(fs::exists(folder + "a.rec"));
}

}  // namespace
}  // namespace calvora

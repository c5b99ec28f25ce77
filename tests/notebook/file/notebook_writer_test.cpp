// Writing notebooks: the header and item records, the round trip through the reader, the
// locked form, and saving to disk without ever losing the old file.
#include "notebook/file/notebook_writer.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "algebra/commands/steps/conclusions.h"
#include "core/nodes/constructors.h"
#include "core/knowledge/decl.h"
#include "core/errors.h"
#include "core/io/stream_file.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/placement.h"
#include "notebook/current_notebook.h"
#include "notebook/file/field_reader.h"
#include "notebook/file/lock_scramble.h"
#include "notebook/file/notebook_file.h"
#include "notebook/file/notebook_lock.h"
#include "support/temp_path.h"
#include "file_fixture.h"

namespace calvora {
namespace {

namespace fs = std::filesystem;
using test::RaisedBy;

class NotebookWriterTest : public test::FileTest {
 protected:
  void TearDown() override { SetFileWriteFaultForTesting(-1, 0); }

  // Items of every kind this layer keeps, with placeholders where expressions go (the
  // recording key sink types, it does not build).
  static void Fill(Notebook& nb) {
    SetCurrentNotebook(&nb);
    ObjHandle root = nb.root;
    ObjHandle given = NewProp(MakeUndefined());
    AppendProp(given, root);
    ObjHandle active = NewProp(MakeUndefined());
    AppendProp(active, root);
    StatementDataOf(active)->flags |= kStatementExecutable;
    AppendProp(MakeVarDecl(MakeUndefined(), kClassFunction), root);
    AppendProp(NewRule(MakeUndefined(), MakeUndefined(), kRuleTransform), root);
    AppendProp(NewIndependence(MakeUndefined(), 2), root);
    AppendProp(NewObj(kObjPageBreak, 0), root);
    ObjHandle theory = NewCaseTheory();
    AppendProp(theory, root);
    AppendProp(NewProp(MakeUndefined()), theory);
    ObjHandle inner = NewProp(MakeUndefined());
    AppendProp(inner, theory);
    ObjPtr(inner)->level = 1;
    SetFlags(inner, kFlagLocked, 0);
    ObjHandle conclusion = NewProp(MakeUndefined());
    AppendProp(conclusion, root);
    ObjPtr(conclusion)->level = 1;
    SetFlags(conclusion, kFlagCollapsed, 0);
    txconc(conclusion, given);
    AddConting(conclusion, inner);
    ClearCurrentNotebook();
  }

  std::string RoundTrip(const std::string& text) {
    auto nb = Read(text);
    return NotebookFileText(*nb);
  }

  static std::string Slurp(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
  }
};

TEST_F(NotebookWriterTest, HeaderOfANotebookWithoutAView) {
  Notebook nb;
  const std::string text = NotebookFileText(nb);
  EXPECT_EQ(text.rfind("~v360 200\n~w143 5 289 549 0 0 0 0 ~f", 0), 0u) << text;
  EXPECT_EQ(text.substr(text.size() - 3), "~e\n");
}

TEST_F(NotebookWriterTest, ItemRecordsAndTheirFlags) {
  Notebook nb;
  Fill(nb);
  const std::string text = NotebookFileText(nb);
  const std::string body = text.substr(text.find("~p0\n0 ~A") == std::string::npos ? 0 : 0);
  for (const char* piece :
       {"~A(?)~p0\n0 ~A(?)~p0\n0 ~d~V?f0 (?)~p0\n0 ~Ht(?):(?)~p0\n0 ~Ia(?)~p0\n0 ~B?~p0\n0 ",
        "~T~A(?)~p0\n0 ~A(?)~p2\n1 ~t~p0\n0 ", "~A(?)~p1\n1 ~s", "~c2\n7 -1 0 -1 1 6 -1 "}) {
    EXPECT_NE(body.find(piece), std::string::npos) << piece << "\nin\n" << text;
  }
}

TEST_F(NotebookWriterTest, NotebooksReachAFixpoint) {
  Notebook nb;
  Fill(nb);
  const std::string first = NotebookFileText(nb);
  const std::string second = RoundTrip(first);
  EXPECT_EQ(second, first);
  EXPECT_EQ(RoundTrip(second), second);
}

TEST_F(NotebookWriterTest, TheMinimumReaderVersionFollowsWhatTheNotebookHolds) {
  Notebook nb;
  EXPECT_EQ(MinReaderVersion(nb), 200);
  nb.lockKey = 5;
  EXPECT_EQ(MinReaderVersion(nb), 300);
}

TEST_F(NotebookWriterTest, ALockedNotebookIsScrambledAndRereadsLocked) {
  Notebook nb;
  Fill(nb);
  const std::string plain = NotebookFileText(nb);
  ASSERT_EQ(LockNotebookWithPassword(nb, "open sesame"), kMsgLockSet);
  const std::string locked = NotebookFileText(nb);
  EXPECT_EQ(locked.find("~A(?)"), std::string::npos);
  EXPECT_NE(locked.find("~k" + std::to_string(nb.lockKey) + " ?\n"), std::string::npos);
  EXPECT_EQ(locked.substr(locked.size() - 3), "~e\n");
  auto back = Read(locked);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->lockKey, nb.lockKey);
  EXPECT_EQ(back->lockedBody, 1);
  EXPECT_EQ(NotebookFileText(*back), locked);
  // Save and a wrong password are refused; the right one lets the author save again.
  const std::string path = test::UniqueTempPath("locked", ".wqk");
  EXPECT_EQ(RaisedBy([&] { SaveNotebookFile(*back, path); }), kMsgNotebookLocked);
  EXPECT_FALSE(fs::exists(path));
  EXPECT_EQ(UnlockNotebookWithPassword(*back, "open says me"), kMsgWrongPassword);
  EXPECT_EQ(RaisedBy([&] { SaveNotebookFile(*back, path); }), kMsgNotebookLocked);
  EXPECT_EQ(UnlockNotebookWithPassword(*back, "open sesame"), kMsgUnlocked);
  EXPECT_EQ(RaisedBy([&] { SaveNotebookFile(*back, path); }), 0);
  EXPECT_EQ(Slurp(path), locked);
  fs::remove(path);
  // Removing the lock writes the plain text again.
  EXPECT_EQ(LockNotebookWithPassword(*back, ""), kMsgLockRemoved);
  EXPECT_EQ(NotebookFileText(*back), plain);
}

TEST_F(NotebookWriterTest, ALockEndWithoutALockStartIsADataError) {
  EXPECT_EQ(ReadError(WithHeader("~k0 ?\n")), kMsgNotebookDataError);
}

TEST_F(NotebookWriterTest, SavingReplacesTheFileOrLeavesItUntouched) {
  Notebook nb;
  Fill(nb);
  const fs::path dir = test::UniqueTempPath("savedir", "");
  fs::create_directories(dir);
  const std::string path = (dir / "note.wqk").string();
  EXPECT_EQ(RaisedBy([&] { SaveNotebookFile(nb, path); }), 0);
  const std::string before = Slurp(path);
  EXPECT_EQ(before, NotebookFileText(nb));
  // A disk that fills up half way: the old file stays byte for byte, with no temporary left.
  AppendProp(NewProp(MakeUndefined()), nb.root);
  SetFileWriteFaultForTesting(100, ENOSPC);
  EXPECT_EQ(RaisedBy([&] { SaveNotebookFile(nb, path); }), kMsgNoSuchFile);
  SetFileWriteFaultForTesting(-1, 0);
  EXPECT_NE(std::string(ErrorFileNameText()).find("No space left"), std::string::npos);
  EXPECT_EQ(Slurp(path), before);
  int entries = 0;
  for (const auto& e : fs::directory_iterator(dir)) entries += e.is_regular_file() ? 1 : 0;
  EXPECT_EQ(entries, 1);
  // A folder that cannot take the file says so.
  EXPECT_EQ(RaisedBy([&] { SaveNotebookFile(nb, (dir / "missing" / "x.wqk").string()); }),
            kMsgNoSuchFile);
  // And the file reads back as the notebook that was saved.
  test::RecordingKeySink keys;
  ReadReport report;
  auto back = OpenNotebookFile(path, keys, ReadOptions{}, report);
  ASSERT_TRUE(back);
  EXPECT_EQ(NotebookFileText(*back), before);
  fs::remove_all(dir);
}

// A save checks its text by reading it from memory as Open will read the file: a NUL is
// typed as a NUL there (the memory stream of texts reads it as a line feed), a CR as a line
// feed.
TEST_F(NotebookWriterTest, FileBytesInMemoryReadAsOpenReadsTheFile) {
  const std::string text("~v360 200\n~w143 5 289 549 0 0 0 0 ~A(a\0b\rc)~p0\n0 ~e\n", 52);
  const fs::path dir = test::UniqueTempPath("bytesdir", "");
  fs::create_directories(dir);
  const std::string path = (dir / "bytes.wqk").string();
  std::ofstream(path, std::ios::binary) << text;
  test::RecordingKeySink fromFile, fromBytes;
  ReadReport report;
  ASSERT_EQ(RaisedBy([&] { OpenNotebookFile(path, fromFile, ReadOptions{}, report); }), 0);
  ASSERT_EQ(RaisedBy([&] { ReadNotebookFileBytes(text, fromBytes, ReadOptions{}, report); }), 0);
  EXPECT_EQ(fromBytes.typed, fromFile.typed);
  EXPECT_NE(fromBytes.typed.find(std::string("a\0b\nc", 5)), std::string::npos);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace calvora

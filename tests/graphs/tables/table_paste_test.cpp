// Tables and the clipboard: a new table from pasted text (real, or complex when the text
// has three columns), values pasted into a table and copied out of it, and the Save and
// Load buttons through their dialogs.
#include "core/user_services.h"
#include "graphs/graphs_services.h"
#include "graphs/tables/table_paste.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <unordered_set>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/nodes/obj_lifetime.h"
#include "core/services.h"
#include "graphs/graphs_fixture.h"
#include "graphs/model/table_node.h"
#include "graphs/tables/table_files.h"
#include "support/temp_path.h"

namespace calvora {
namespace {

using graphs_test::NotebookTest;

struct Fake {
  static inline std::string clipboard;
  static inline bool hasText = false;
  static inline std::string copied;
  static inline std::vector<int> errors;
  static inline std::string path;
  static inline std::string prompt;
};

// The clipboard, the dialogs and the error box as the table actions see them.
class FakeServices : public GraphsServices, public UserServices {
 public:
  bool ClipboardText(std::string& text) override {
    text = Fake::clipboard;
    return Fake::hasText;
  }
  void PutClipboardText(std::string_view text) override { Fake::copied = std::string(text); }
  void ShowError(int m) override { Fake::errors.push_back(m); }
  bool AskSavePath(const char* prompt, std::string& path) override {
    Fake::prompt = prompt ? prompt : "";
    path = Fake::path;
    return true;
  }
  bool AskOpenPath(const char*, std::string& path, const char*) override {
    path = Fake::path;
    return true;
  }
  ScopedServices<UserServices> userScope_{*this};  // the user's side, while the double lives
};

class TablePaste : public NotebookTest {
 protected:
  void SetUp() override {
    NotebookTest::SetUp();
    Fake::errors.clear();
    Fake::hasText = true;
    Fake::path = test::UniqueTempPath("calvora_table_paste", ".txt");
  }
  void TearDown() override {
    for (ObjHandle t : owned_) DisposeObj(t);
    std::remove(Fake::path.c_str());
    NotebookTest::TearDown();
  }
  ObjHandle Own(ObjHandle t) {
    owned_.push_back(t);
    return t;
  }
  std::vector<ObjHandle> owned_;
  FakeServices services_;
  ScopedServices<GraphsServices> scoped_{services_};
};

TEST_F(TablePaste, PastedTextMakesARealOrComplexTable) {
  struct Case {
    const char* text;
    bool complex;
    std::int32_t count;
  } cases[] = {{"1\n2\n3\n", false, 3}, {"0 1\n1 2\n", false, 2}, {"0 1 2\n1 3 4\n", true, 2}};
  std::unordered_set<ObjHandle, ObjHandleHash> seen;
  ObjHandle t = kNoObj;
  for (const Case& c : cases) {
    Fake::clipboard = c.text;
    const int before = ItemCount();
    PasteTable();
    ASSERT_EQ(ItemCount(), before + 1) << c.text;
    t = kNoObj;
    for (int i = 0; i < ItemCount(); ++i)
      if (!seen.count(ItemAt(i))) t = ItemAt(i);
    seen.insert(t);
    ASSERT_TRUE(IsTable(t)) << c.text;
    EXPECT_EQ(IsComplexTable(t), c.complex) << c.text;
    EXPECT_EQ(TableCount(t), c.count) << c.text;
  }
  // Three columns read as a complex table.
  EXPECT_EQ(TableComplexValue(t, 1), std::complex<double>(3, 4));
  EXPECT_DOUBLE_EQ(TableStep(t), 1);
}

TEST_F(TablePaste, PastedTableGoesAfterTheSelection) {
  ObjHandle first = AddStatement("=(@z, 1)");
  AddStatement("=(@w, 2)");
  SelectItems({first});
  Fake::clipboard = "1\n2\n";
  PasteTable();
  ASSERT_EQ(ItemCount(), 3);
  EXPECT_TRUE(IsTable(ItemAt(1)));
  EXPECT_EQ(TableCount(ItemAt(1)), 2);
}

TEST_F(TablePaste, TextThatIsNoTableRaisesAndInsertsNothing) {
  Fake::clipboard = "1 2 3 4\n";
  EXPECT_EQ(RunGuarded([] { PasteTable(); }), kMsgTableTooManyColumns);
  ClearErrorFlag();
  EXPECT_EQ(ItemCount(), 0);
  Fake::hasText = false;
  PasteTable();
  EXPECT_EQ(ItemCount(), 0);
}

TEST_F(TablePaste, PasteIntoATableAndCopyOutOfIt) {
  ObjHandle t = Own(NewRealTable(0, 1, 0, nullptr));
  Fake::clipboard = "0.5\n-1\n";
  PasteTableValues(t);
  EXPECT_EQ(undo_.replaced, std::vector<ObjHandle>{t});
  EXPECT_EQ(TableCount(t), 2);
  CopyTableValues(t);
  // Clipboard text ends its lines the platform's way.
  EXPECT_EQ(Fake::copied, "0.5\r\n-1\r\n");
  // An error reaches the command; the values read before it stay.
  Fake::clipboard = "4\n5 6\n";
  EXPECT_EQ(RunGuarded([&] { PasteTableValues(t); }), kMsgTableRaggedLines);
  ClearErrorFlag();
  EXPECT_EQ(TableCount(t), 2);
  EXPECT_DOUBLE_EQ(TableValue(t, 0), 4);
}

TEST_F(TablePaste, SaveAndLoadButtonsGoThroughTheDialogsAndShowErrors) {
  ObjHandle t = Own(NewRealTable(0, 1, 0, nullptr));
  AppendTableValue(t, 2);
  AppendTableValue(t, 8);
  SaveTableValues(t);
  std::ifstream in(Fake::path);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "2\n8\n");
  ObjHandle back = Own(NewRealTable(0, 1, 0, nullptr));
  LoadTableValues(back);
  EXPECT_EQ(TableCount(back), 2);
  EXPECT_TRUE(Fake::errors.empty());
  std::ofstream(Fake::path) << "1 2 3\n";
  LoadTableValues(back);
  EXPECT_EQ(Fake::errors, (std::vector<int>{kMsgTableThreeColumnsReal}));
  EXPECT_EQ(PendingError(), 0);
}

}  // namespace
}  // namespace calvora

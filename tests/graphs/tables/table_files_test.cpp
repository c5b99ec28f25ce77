// The value text of tables: reading columns, arguments and the layout errors, writing, and
// values that survive a file written and read back.
#include "core/user_services.h"
#include "graphs/graphs_services.h"
#include "graphs/tables/table_files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/nodes/obj_lifetime.h"
#include "core/services.h"
#include "graphs/graphs_fixture.h"
#include "graphs/model/table_node.h"
#include "graphs/tables/table_paste.h"
#include "core/io/stream_memory.h"
#include "support/temp_path.h"

namespace calvora {
namespace {

using graphs_test::NotebookTest;

// Keeps the bytes as written.
class StringOut : public oOStream {
 public:
  oOStream& write(const void* data, std::size_t length) override {
    text.append(static_cast<const char*>(data), length);
    return *this;
  }
  oOStream& writeString(const char* s) override { return write(s, std::strlen(s)); }
  std::string text;
};

struct Warned {
  static inline std::vector<int> messages;
};

class WarningServices : public GraphsServices, public UserServices {
 public:
  void ShowNote(int message) override { Warned::messages.push_back(message); }
  ScopedServices<UserServices> userScope_{*this};  // the user's side, while the double lives
};

class TableFiles : public NotebookTest {
 protected:
  void SetUp() override {
    NotebookTest::SetUp();
    Warned::messages.clear();
  }
  void TearDown() override {
    for (ObjHandle t : tables_) DisposeObj(t);
    NotebookTest::TearDown();
  }
  ObjHandle Table(bool complex, double start = 7, double step = 3) {
    ObjHandle t = complex ? NewComplexTable(start, step, 0, nullptr)
                          : NewRealTable(start, step, 0, nullptr);
    tables_.push_back(t);
    return t;
  }
  // Reads the text; the raised message (0: none).
  int Read(ObjHandle t, const std::string& text, std::int32_t limit = -1) {
    const int raised = RunGuarded([&] {
      oIMemoryStream in(text.data(), text.size());
      ReadTableValues(t, in, limit);
    });
    ClearErrorFlag();
    return raised;
  }
  static std::vector<double> Values(ObjHandle t) {
    std::vector<double> out;
    for (std::int32_t k = 0; k < TableCount(t); ++k) {
      out.push_back(TableComplexValue(t, k).real());
      if (IsComplexTable(t)) out.push_back(TableComplexValue(t, k).imag());
    }
    return out;
  }
  std::vector<ObjHandle> tables_;
  WarningServices warnings_;
  ScopedServices<GraphsServices> scoped_{warnings_};
};

TEST_F(TableFiles, ReadsTheColumnLayoutsAndTheirRange) {
  struct Case {
    const char* text;
    bool complex;
    std::vector<double> values;
    double start, step;
    int warnings;
  } cases[] = {
      {"1\n2\n3\n", false, {1, 2, 3}, 7, 3, 0},
      {"0 1\n0.5 4\n1 9\n", false, {1, 4, 9}, 0, 0.5, 0},
      {"0 1\n0.5 4\n1.2 9\n", false, {1, 4, 9}, 1, 1, 1},
      {"1,2\n3,4\n", false, {2, 4}, 1, 2, 0},  // a comma separates numbers
      {"1 2\n3 4\n", true, {1, 2, 3, 4}, 7, 3, 0},
      {"10\t1\t2\r\n20\t3\t4\r\n", true, {1, 2, 3, 4}, 10, 10, 0},
      {"1\n2\n3", false, {1, 2, 3}, 7, 3, 0},  // the last line needs no line feed
      {"5", false, {}, 7, 3, 0},               // nor fixes a lone line its layout
      {"\n\n1e2\n2.5E-1\n", false, {100, 0.25}, 7, 3, 0},
      {"?\n\xB0\n-\xB0\n", false, {NAN, INFINITY, -INFINITY}, 7, 3, 0},
  };
  for (const Case& c : cases) {
    Warned::messages.clear();
    ObjHandle t = Table(c.complex);
    AppendTableValue(t, 99);  // emptied before reading
    EXPECT_EQ(Read(t, c.text), 0) << c.text;
    const std::vector<double> got = Values(t);
    ASSERT_EQ(got.size(), c.values.size()) << c.text;
    for (std::size_t i = 0; i < got.size(); ++i) {
      if (std::isnan(c.values[i]))
        EXPECT_TRUE(std::isnan(got[i])) << c.text;
      else
        EXPECT_EQ(got[i], c.values[i]) << c.text << " " << i;
    }
    EXPECT_DOUBLE_EQ(TableStart(t), c.start) << c.text;
    EXPECT_DOUBLE_EQ(TableStep(t), c.step) << c.text;
    EXPECT_EQ(Warned::messages.size(), static_cast<std::size_t>(c.warnings)) << c.text;
  }
}

TEST_F(TableFiles, RefusesWhatIsNotTheLayoutAndKeepsWhatWasRead) {
  struct Case {
    const char* text;
    bool complex;
    std::int32_t limit;
    int message;
    std::size_t kept;
    const char* detail;
  } cases[] = {
      {"1 2 3\n", false, -1, kMsgTableThreeColumnsReal, 0, nullptr},
      {"1 2 3 4\n", true, -1, kMsgTableTooManyColumns, 0, nullptr},
      {"1\n2\n3 4\n", false, -1, kMsgTableRaggedLines, 3, "\"4\""},
      {"1 2\n3\n", false, -1, kMsgTableRaggedLines, 1, "\"3\""},
      {"1\n\n2\n", false, -1, kMsgTableRaggedLines, 1, nullptr},  // an empty later line
      {"1\n2 12345678901234567\n", false, -1, kMsgTableRaggedLines, 2,
       "\"1234567890123..."},
      {"1\n3\n", true, -1, kMsgTableRaggedLines, 0, nullptr},  // complex needs two parts
      {"1\n2 3\n", false, 5, kMsgNotebookDataError, 2, nullptr},
  };
  for (const Case& c : cases) {
    ObjHandle t = Table(c.complex);
    EXPECT_EQ(Read(t, c.text, c.limit), c.message) << c.text;
    EXPECT_EQ(static_cast<std::size_t>(TableCount(t)), c.kept) << c.text;
    if (c.detail) {
      EXPECT_STREQ(ErrorFileNameText(), c.detail) << c.text;
    }
  }
}

TEST_F(TableFiles, LimitStopsReadingAtOnce) {
  ObjHandle t = Table(false);
  EXPECT_EQ(Read(t, "1\n2\n3\nnot numbers at all 1 2 3 4 5\n", 3), 0);
  EXPECT_EQ(Values(t), (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(Read(t, "1\n2\n", 0), 0);
  EXPECT_EQ(TableCount(t), 0);
}

TEST_F(TableFiles, WritesOneLinePerValue) {
  ObjHandle real = Table(false);
  for (double v : {1.5, -2.0, 1e22}) AppendTableValue(real, v);
  AppendTableValue(real, std::numeric_limits<double>::quiet_NaN());
  AppendTableValue(real, -INFINITY);
  StringOut out;
  WriteTableValues(real, out);
  EXPECT_EQ(out.text, "1.5\n-2\n1e22\n?\n-\xB0\n");
  ObjHandle cx = Table(true);
  AppendTableComplex(cx, 0.25, -3);
  EXPECT_EQ(TableValueLine(cx, 0), "0.25\t-3\n");
}

TEST_F(TableFiles, FileWrittenAndReadBackKeepsEveryValue) {
  const std::string path = test::UniqueTempPath("calvora_table_files", ".txt");
  for (bool complex : {false, true}) {
    ObjHandle t = Table(complex);
    const double values[] = {0.1, -1.0 / 3, 6.02214076e23, NAN, INFINITY, -INFINITY};
    for (double v : values)
      if (complex)
        AppendTableComplex(t, v, -v);
      else
        AppendTableValue(t, v);
    SaveTableValuesTo(t, path);
    ObjHandle back = Table(complex);
    LoadTableValuesFrom(back, path);
    ASSERT_EQ(TableCount(back), TableCount(t)) << complex;
    const std::vector<double> a = Values(t), b = Values(back);
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (std::isnan(a[i]))
        EXPECT_TRUE(std::isnan(b[i])) << i;
      else
        EXPECT_EQ(a[i], b[i]) << i;
    }
  }
  std::remove(path.c_str());
}

TEST_F(TableFiles, LoadingABadFileRaisesItsMessage) {
  const std::string path = test::UniqueTempPath("calvora_table_bad_import", ".txt");
  std::ofstream(path) << "1 2\n3 4\n5 6 7\n";
  ObjHandle t = Table(false);
  int raised = RunGuarded([&] { LoadTableValuesFrom(t, path); });
  ClearErrorFlag();
  EXPECT_EQ(raised, kMsgTableRaggedLines);
  EXPECT_STREQ(ErrorFileNameText(), "\"7\"");
  EXPECT_EQ(Values(t), (std::vector<double>{2, 4, 6}));
  std::remove(path.c_str());
  raised = RunGuarded([&] { LoadTableValuesFrom(t, path); });  // gone: cannot be opened
  ClearErrorFlag();
  EXPECT_EQ(raised, kMsgNoSuchFile);
}

}  // namespace
}  // namespace calvora

// Seeded mutants of every fixture notebook (flipped bytes, cuts, repeated and swapped
// records, huge numbers, deep nesting, random bytes) each give a notebook or message 636:
// never a crash, a hang or a leak, and a failed read leaves no notebook behind.
#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "editing/encode_rewrites.h"
#include "notebook/current_notebook.h"
#include "notebook/file/editing_key_sink.h"
#include "notebook/file/field_reader.h"
#include "notebook/file/lock_scramble.h"
#include "notebook/file/notebook_lock.h"
#include "file_fixture.h"

namespace calvora {
namespace {

namespace fs = std::filesystem;

// The fixture notebooks in the order of their names (the first is a plain one).
std::vector<std::string> Fixtures() {
  std::vector<fs::path> paths;
  for (const auto& e : fs::directory_iterator(std::string(CALVORA_TEST_DATA) + "/notebooks"))
    if (e.is_regular_file()) paths.push_back(e.path());
  std::sort(paths.begin(), paths.end());
  std::vector<std::string> texts;
  for (const fs::path& path : paths) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    texts.push_back(s.str());
  }
  return texts;
}

// The places where records start.
std::vector<std::size_t> RecordStarts(const std::string& text) {
  std::vector<std::size_t> at;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == '~') at.push_back(i);
  return at;
}

class Mutator {
 public:
  explicit Mutator(unsigned seed) : rng_(seed) {}

  std::string Mutate(const std::string& text) {
    std::string t = text;
    switch (Pick(7)) {
      case 0:  // flip bits of a few bytes
        for (int n = 1 + Pick(4); n > 0; --n) t[Pick(t.size())] ^= static_cast<char>(1 << Pick(8));
        break;
      case 1:  // cut
        t.resize(Pick(t.size()));
        break;
      case 2: {  // a record repeated
        const auto starts = RecordStarts(t);
        const std::size_t i = Pick(starts.size());
        const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : t.size();
        t.insert(starts[i], t.substr(starts[i], end - starts[i]));
        break;
      }
      case 3: {  // two records swapped
        const auto starts = RecordStarts(t);
        std::size_t a = Pick(starts.size()), b = Pick(starts.size());
        if (a > b) std::swap(a, b);
        if (a == b || b + 1 >= starts.size()) break;
        const std::string ra = t.substr(starts[a], starts[a + 1] - starts[a]);
        const std::string rb = t.substr(starts[b], starts[b + 1] - starts[b]);
        t.replace(starts[b], rb.size(), ra);
        t.replace(starts[a], ra.size(), rb);
        break;
      }
      case 4: {  // a huge or negative number in place of a digit
        std::vector<std::size_t> digits;
        for (std::size_t i = 0; i < t.size(); ++i)
          if (t[i] >= '0' && t[i] <= '9') digits.push_back(i);
        if (digits.empty()) break;
        static const char* kNumbers[] = {"99999999999999999999", "-2147483649", "32768", "-1",
                                         "4294967296", "1e999"};
        t.replace(digits[Pick(digits.size())], 1, kNumbers[Pick(6)]);
        break;
      }
      case 5: {  // deep nesting: parentheses or containers
        const std::size_t at = Pick(t.size());
        std::string deep;
        for (int n = 0; n < 300; ++n) deep += Pick(2) ? "(" : "~T";
        t.insert(at, deep);
        break;
      }
      default: {  // random bytes
        t.assign(1 + Pick(400), '\0');
        for (char& c : t) c = static_cast<char>(Pick(256));
        break;
      }
    }
    return t;
  }

 private:
  std::size_t Pick(std::size_t n) {
    return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_);
  }
  std::mt19937 rng_;
};

class NotebookMutationTest : public test::FileTest {
 protected:
  void SetUp() override { InstallEncodeRewrites(); }
  void TearDown() override { UninstallEncodeRewrites(); }

  // Reads a mutant as Open does: a notebook, or 636 with nothing left over.
  void Check(const std::string& mutant, bool forceOpen) {
    const Notebook* listBefore = Cur().notebookList;
    ReadReport report;
    ReadOptions options;
    options.forceOpen = forceOpen;
    std::unique_ptr<Notebook> nb;
    const int error = test::RaisedBy([&] { nb = ReadNotebookText(mutant, sink_, options, report); });
    if (error != 0) {
      EXPECT_TRUE(error == kMsgNotebookDataError || error == kMsgEmptyNotebookFile)
          << "message " << error << " for\n" << mutant;
      EXPECT_FALSE(nb);
      EXPECT_EQ(Cur().notebookList, listBefore) << "a notebook was left half-made";
    } else {
      ASSERT_TRUE(nb);
      // What was read can be written, and what is written reads again.
      std::string text;
      EXPECT_EQ(test::RaisedBy([&] { text = NotebookFileText(*nb); }), 0);
      nb.reset();
      std::unique_ptr<Notebook> again;
      const int reread =
          test::RaisedBy([&] { again = ReadNotebookText(text, sink_, ReadOptions{}, report); });
      EXPECT_EQ(reread, 0) << "written text does not read back:\n" << text;
    }
    EXPECT_EQ(Cur().curNotebook, nullptr);
    EXPECT_EQ(OpPrecedence(kObjCross), 54);
  }

  EditingKeySink sink_;
};

TEST_F(NotebookMutationTest, EveryMutantGivesANotebookOrTheDataErrorMessage) {
  Mutator mutator(20261227);
  for (const std::string& fixture : Fixtures()) {
    for (int i = 0; i < 300; ++i) {
      const std::string mutant = mutator.Mutate(fixture);
      SCOPED_TRACE(i);
      Check(mutant, i % 4 == 0);
      if (HasFatalFailure()) return;
    }
  }
}

TEST_F(NotebookMutationTest, MutantsOfALockedNotebook) {
  Mutator mutator(7);
  const std::string fixture = Fixtures().front();
  auto nb = ReadNotebookText(fixture, sink_, ReadOptions{}, report_);
  ASSERT_TRUE(nb);
  LockNotebookWithPassword(*nb, "mutant");
  const std::string locked = NotebookFileText(*nb);
  nb.reset();
  for (int i = 0; i < 60; ++i) {
    SCOPED_TRACE(i);
    Check(mutator.Mutate(locked), false);
  }
}

}  // namespace
}  // namespace calvora

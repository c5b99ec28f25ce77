// File streams: line ends on the way out and in, and saving that never loses the old file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "core/errors.h"
#include "core/io/stream_file.h"

namespace calvora {
namespace {

namespace fs = std::filesystem;

class FileStreamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "calvora-streams-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    SetFileWriteFaultForTesting(-1, 0);
    std::error_code ec;
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir_, ec);
  }

  std::string At(const std::string& name) const { return (dir_ / name).string(); }

  static std::string Slurp(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
  }
  static void Put(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.insert(e.path().filename().string());
    return names;
  }
  // What a file stream writes for data, closed normally.
  std::string Saved(const std::string& data, bool binary) {
    const std::string path = At(binary ? "b.out" : "t.out");
    EXPECT_EQ(RunGuarded([&] {
                auto out = NewOFileStream(path, binary);
                out->write(data.data(), data.size());
                out->close();
              }),
              0);
    return Slurp(path);
  }

  fs::path dir_;
};

// A big text with line feeds, the kind a notebook save writes.
std::string BigText() {
  std::string text;
  for (int i = 0; i < 20000; ++i) text += "~A statement " + std::to_string(i) + "\n";
  return text;
}

TEST_F(FileStreamTest, WriteTurnsEveryCrAndLfIntoOneLineFeed) {
  const struct {
    std::string data, file;
  } cases[] = {
      {"a\nb", "a\nb"},       {"a\rb", "a\nb"},   {"a\r\nb", "a\n\nb"},
      {"\n\r\r\n", "\n\n\n\n"}, {"plain", "plain"}, {"", ""},
  };
  for (const bool binary : {false, true})
    for (const auto& c : cases) EXPECT_EQ(Saved(c.data, binary), c.file) << binary;
}

TEST_F(FileStreamTest, StringCharPrintfAndRawWritesGoStraightToTheFile) {
  const std::string path = At("straight.txt");
  ASSERT_EQ(RunGuarded([&] {
              auto out = NewOFileStream(path, false);
              out->writeString("s\r\n").writeChar('\r').printf("%s|%d", "p\r", 12);
              out->writeRaw("r\r\n", 3).writeLine("L").writeInt(-100);
              EXPECT_EQ(out->count(), 3 + 1 + 5 + 3 + 2 + 3);
              out->close();
            }),
            0);
  EXPECT_EQ(Slurp(path), "s\r\n\rp\r|12r\r\nL\nb^<");
}

TEST_F(FileStreamTest, InputReadsCrLfPairsAndLoneCrsAsOneLineFeed) {
  const struct {
    std::string bytes, read;
  } cases[] = {
      {"a\r\nb", "a\nb"}, {"a\rb", "a\nb"}, {"\r\r\n", "\n\n"},
      {"a\r", "a\n"},     {"\n\r", "\n\n"}, {std::string("x\0y", 3), std::string("x\0y", 3)},
  };
  for (const auto& c : cases) {
    Put(At("in.txt"), c.bytes);
    std::string read;
    ASSERT_EQ(RunGuarded([&] {
                auto in = NewIFileStream(At("in.txt"));
                for (int ch = in->getChar(); ch >= 0; ch = in->getChar())
                  read.push_back(static_cast<char>(ch));
                in->close();
              }),
              0);
    EXPECT_EQ(read, c.read);
  }
}

TEST_F(FileStreamTest, HighBytesReadAs128To255) {
  std::string bytes;
  for (int b = 255; b >= 128; --b) bytes.push_back(static_cast<char>(b));
  Put(At("high.bin"), bytes);
  ErrorFrame frame;
  auto in = NewIFileStream(At("high.bin"));
  for (int b = 255; b >= 128; --b) ASSERT_EQ(in->getChar(), b);
  EXPECT_EQ(in->getChar(), -1);
}

TEST_F(FileStreamTest, PushBackTellSeekGetBinaryAndReadAll) {
  Put(At("mix.txt"), "ab\r\ncdefgh");
  ErrorFrame frame;
  auto in = NewIFileStream(At("mix.txt"));
  EXPECT_EQ(in->getChar(), 'a');
  EXPECT_EQ(in->getChar(), 'b');
  EXPECT_EQ(in->getChar(), '\n');
  EXPECT_EQ(in->tell(), 4);
  in->unGetChar('\n');
  in->unGetChar('b');
  in->unGetChar('a');  // more than one character of push-back
  EXPECT_EQ(in->tell(), 1);
  EXPECT_EQ(in->getChar(), 'a');
  char buf[4];
  EXPECT_EQ(in->getBinary(buf, 4), 4u);  // the pushed-back b and line feed, then raw bytes
  EXPECT_EQ(std::string(buf, 4), "b\ncd");
  in->seek(1);
  std::string rest = ">";
  in->readAll(rest);
  EXPECT_EQ(rest, ">b\r\ncdefgh");
  EXPECT_EQ(in->getChar(), -1);
}

TEST_F(FileStreamTest, OpeningAMissingFileRaises625WithTheReason) {
  const std::string path = At("missing.wqk");
  EXPECT_EQ(RunGuarded([&] { NewIFileStream(path); }), kMsgNoSuchFile);
  EXPECT_EQ(std::string(ErrorFileNameText()), path + ": No such file or directory");
  EXPECT_EQ(RunGuarded([&] { NewIFileStream(dir_.string()); }), kMsgNoSuchFile);
  SetErrorFileName(nullptr);
}

TEST_F(FileStreamTest, SavingOverAFileKeepsItWholeUntilClose) {
  const std::string path = At("note.wqk");
  Put(path, "old text\n");
  ::chmod(path.c_str(), 0640);
  ErrorFrame frame;
  auto out = NewOFileStream(path, false);
  out->writeString(BigText().c_str());
  EXPECT_EQ(Slurp(path), "old text\n");
  out->close();
  EXPECT_EQ(Slurp(path), BigText());
  EXPECT_EQ(Names(), std::set<std::string>{"note.wqk"});
  struct stat st;
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(FileStreamTest, ANewFileAppearsOnlyAtClose) {
  const std::string path = At("new.html");
  const mode_t mask = ::umask(022);
  {
    ErrorFrame frame;
    auto out = NewOFileStream(path, false);
    out->writeLine("<html>");
    EXPECT_FALSE(fs::exists(path));
    out->close();
  }
  ::umask(mask);
  EXPECT_EQ(Slurp(path), "<html>\n");
  EXPECT_EQ(fs::status(path).permissions(), fs::perms(0644));
  EXPECT_EQ(Names(), std::set<std::string>{"new.html"});
}

TEST_F(FileStreamTest, AWriteThatFailsHalfWayKeepsTheOriginalByteForByte) {
  const std::string path = At("note.wqk");
  std::string original = "~Z header\n";
  for (int b = 0; b < 256; ++b) original.push_back(static_cast<char>(b));
  Put(path, original);
  std::unique_ptr<oOFileStream> out;
  ErrorFrame frame;
  out = NewOFileStream(path, false);
  SetFileWriteFaultForTesting(50000, ENOSPC);
  const std::string text = BigText();
  EXPECT_EQ(RunGuarded([&] { out->writeString(text.c_str()); }), kMsgNoSuchFile);
  EXPECT_EQ(std::string(ErrorFileNameText()), path + ": No space left on device");
  EXPECT_EQ(Slurp(path), original);
  EXPECT_EQ(Names(), std::set<std::string>{"note.wqk"});
  // The stream stays failed: nothing later reports success.
  EXPECT_EQ(RunGuarded([&] { out->writeChar('x'); }), kMsgNoSuchFile);
  EXPECT_EQ(RunGuarded([&] { out->close(); }), kMsgNoSuchFile);
  out.reset();
  EXPECT_EQ(Slurp(path), original);
  EXPECT_EQ(Names(), std::set<std::string>{"note.wqk"});
  SetErrorFileName(nullptr);
}

TEST_F(FileStreamTest, AFailedSaveOfANewFileLeavesNoFile) {
  const std::string path = At("export.txt");
  SetFileWriteFaultForTesting(10, EIO);
  EXPECT_EQ(RunGuarded([&] {
              auto out = NewOFileStream(path, false);
              out->writeString("more than ten bytes of text");
              out->close();
            }),
            kMsgNoSuchFile);
  EXPECT_TRUE(Names().empty());
  SetErrorFileName(nullptr);
}

// The file-size limit makes the system itself refuse the writes, at a buffer flush or at
// the final flush in close.
TEST_F(FileStreamTest, ARealWriteFailureKeepsTheOriginal) {
  const std::string path = At("note.wqk");
  Put(path, "the original\n");
  struct rlimit saved;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const int raised = RunGuarded([&] {
    auto out = NewOFileStream(path, false);
    out->writeString(BigText().c_str());
    out->close();
  });
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(raised, kMsgNoSuchFile);
  EXPECT_EQ(std::string(ErrorFileNameText()), path + ": File too large");
  EXPECT_EQ(Slurp(path), "the original\n");
  EXPECT_EQ(Names(), std::set<std::string>{"note.wqk"});
  SetErrorFileName(nullptr);
}

// A killed save leaves its temporary file; the next save into the folder removes it, but
// not the temporary file of a save still writing (which holds its lock) nor a young one.
TEST_F(FileStreamTest, TheNextSaveRemovesTheTemporaryFileOfAKilledSave) {
  const std::string killed = At(".calvora-save-Killed"), young = At(".calvora-save-Young");
  const std::string writing = At(".calvora-save-Busy");
  for (const std::string& p : {killed, young, writing}) Put(p, "partial");
  const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(10);
  fs::last_write_time(killed, old);
  fs::last_write_time(writing, old);
  const int busy = open(writing.c_str(), O_RDONLY);
  ASSERT_GE(busy, 0);
  ASSERT_EQ(flock(busy, LOCK_EX), 0);
  EXPECT_EQ(RunGuarded([&] {
              auto out = NewOFileStream(At("note.wqk"), false);
              out->writeString("text");
              out->close();
            }),
            0);
  ::close(busy);
  EXPECT_EQ(Names(), (std::set<std::string>{".calvora-save-Busy", ".calvora-save-Young", "note.wqk"}));
}

TEST_F(FileStreamTest, AnAbandonedSaveKeepsTheOriginal) {
  const std::string path = At("note.wqk");
  Put(path, "keep me");
  EXPECT_EQ(RunGuarded([&] {
              auto out = NewOFileStream(path, false);
              out->writeString("half a notebook");
              RaiseError(kMsgUserCancelled);  // the writer gives up before close
            }),
            kMsgUserCancelled);
  EXPECT_EQ(Slurp(path), "keep me");
  EXPECT_EQ(Names(), std::set<std::string>{"note.wqk"});
}

TEST_F(FileStreamTest, AFolderThatCannotTakeTheFileRaises625) {
  const std::string missing = At("no-such-folder/note.wqk");
  EXPECT_EQ(RunGuarded([&] { NewOFileStream(missing, false); }), kMsgNoSuchFile);
  EXPECT_EQ(std::string(ErrorFileNameText()), missing + ": No such file or directory");
  fs::create_directory(At("folder.wqk"));
  EXPECT_EQ(RunGuarded([&] { NewOFileStream(At("folder.wqk"), false); }), kMsgNoSuchFile);
  EXPECT_EQ(std::string(ErrorFileNameText()), At("folder.wqk") + ": Is a directory");
  EXPECT_EQ(RunGuarded([&] { NewOFileStream("", false); }), kMsgNoSuchFile);
  EXPECT_EQ(Names(), std::set<std::string>{"folder.wqk"});
  SetErrorFileName(nullptr);
}

TEST_F(FileStreamTest, WriteProtectionIsRespected) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  const std::string path = At("locked.wqk");
  Put(path, "read only");
  ::chmod(path.c_str(), 0444);
  EXPECT_EQ(RunGuarded([&] { NewOFileStream(path, false); }), kMsgNoSuchFile);
  EXPECT_EQ(Slurp(path), "read only");
  ::chmod(dir_.c_str(), 0555);
  EXPECT_EQ(RunGuarded([&] { NewOFileStream(At("other.wqk"), false); }), kMsgNoSuchFile);
  SetErrorFileName(nullptr);
}

TEST_F(FileStreamTest, SavingThroughALinkKeepsTheLink) {
  fs::create_directory(At("real"));
  const std::string real = At("real/note.wqk");
  Put(real, "old");
  fs::create_symlink(real, At("link.wqk"));
  ASSERT_EQ(RunGuarded([&] {
              auto out = NewOFileStream(At("link.wqk"), false);
              out->writeString("new");
              out->close();
            }),
            0);
  EXPECT_TRUE(fs::is_symlink(At("link.wqk")));
  EXPECT_EQ(Slurp(real), "new");
}

}  // namespace
}  // namespace calvora

// The edit lock's key and the scrambling of a locked body.
#include "notebook/file/lock_scramble.h"

#include <gtest/gtest.h>

#include <string>

#include "core/io/stream_memory.h"
#include "notebook/file/notebook_lock.h"
#include "core/io/string_stream.h"
#include "notebook/notebook.h"
#include "file_fixture.h"

namespace calvora {
namespace {

std::string Scrambled(const std::string& text, std::uint32_t key) {
  oOStringStream out;
  EnkryptStream s(out, key);
  s.write(text.data(), text.size());
  return out.take();
}

std::string Unscrambled(const std::string& text, std::uint32_t key) {
  oIMemoryStream in(text.data(), text.size());
  DekryptStream s(in, key);
  std::string out;
  for (int c = s.getChar(); c >= 0; c = s.getChar()) out += static_cast<char>(c);
  return out;
}

TEST(NotebookLockScramble, EveryByteComesBackForSeveralKeys) {
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);  // NUL reads as a line feed
  for (std::uint32_t key : {1u, 0x12345u, kLockKeyMask, LockKeyOf("secret")}) {
    const std::string s = Scrambled(all + all, key);
    EXPECT_NE(s, all + all);
    // Memory input reads CR as a line feed: compare byte by byte through the state instead.
    std::uint32_t state = key;
    for (std::size_t i = 0; i < s.size(); ++i)
      ASSERT_EQ(UnscrambleByte(static_cast<unsigned char>(s[i]), state),
                static_cast<unsigned char>((all + all)[i]))
          << "byte " << i << " key " << key;
  }
}

TEST(NotebookLockScramble, OnlyPrintableBytesChangeAndAdvanceTheState) {
  const std::uint32_t key = 0x2468A;
  const std::string s = Scrambled("a b", key);
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[1], ' ');
  std::uint32_t state = key;
  const int a = ScrambleByte('a', state);
  const int b = ScrambleByte('b', state);  // the next state: the space did not use one
  EXPECT_EQ(s[0], static_cast<char>(a));
  EXPECT_EQ(s[2], static_cast<char>(b));
  EXPECT_EQ(Unscrambled(s, key), "a b");
  for (int c : {0, 10, 32, 127, 128, 255}) {
    std::uint32_t st = key;
    EXPECT_EQ(ScrambleByte(c, st), c);
    EXPECT_EQ(st, key);
  }
}

TEST(NotebookLockScramble, KeysAreTwentyBitsAndZeroOnlyForNoPassword) {
  EXPECT_EQ(LockKeyOf(""), 0u);
  for (const char* pw : {"a", "b", "password", "\x01\x02", "\x7f", "긴 암호 문장"}) {
    const std::uint32_t k = LockKeyOf(pw);
    EXPECT_NE(k, 0u) << pw;
    EXPECT_EQ(k & ~kLockKeyMask, 0u);
  }
  EXPECT_NE(LockKeyOf("a"), LockKeyOf("b"));
  // Control bytes and DEL stand for one substitute byte.
  EXPECT_EQ(LockKeyOf("\x01"), LockKeyOf("\x7f"));
}

TEST(NotebookLockScramble, PushedBackCharactersComeBackInOrderWithoutDisturbingTheState) {
  const std::string plain = "~O3 ? ? 1:2:3:4:(x)";
  const std::string s = Scrambled(plain, 777);
  oIMemoryStream in(s.data(), s.size());
  DekryptStream d(in, 777);
  std::string head;
  for (int i = 0; i < 12; ++i) head += static_cast<char>(d.getChar());
  for (auto it = head.rbegin(); it != head.rend(); ++it) d.unGetChar(*it);
  std::string all;
  for (int c = d.getChar(); c >= 0; c = d.getChar()) all += static_cast<char>(c);
  EXPECT_EQ(all, plain);
}

TEST(NotebookLockScramble, SeekBackToAToldPlaceResumesTheSequence) {
  const std::string plain = "~A(x)~p0\n0 ";
  const std::string s = Scrambled(plain, 99);
  oIMemoryStream in(s.data(), s.size());
  DekryptStream d(in, 99);
  d.getChar();
  const long at = d.tell();
  std::string first, second;
  for (int i = 0; i < 4; ++i) first += static_cast<char>(d.getChar());
  d.seek(at);
  for (int i = 0; i < 4; ++i) second += static_cast<char>(d.getChar());
  EXPECT_EQ(first, "A(x)");
  EXPECT_EQ(second, first);
  EXPECT_EQ(test::RaisedBy([&] { d.seek(0); }), kMsgNotebookDataError);
}

class NotebookLockCommands : public test::FileTest {};

TEST_F(NotebookLockCommands, LockUnlockAndWrongPassword) {
  Notebook nb;
  EXPECT_EQ(LockNotebookWithPassword(nb, "pw"), kMsgLockSet);
  EXPECT_EQ(static_cast<std::uint32_t>(nb.lockKey), LockKeyOf("pw"));
  nb.lockedBody = 1;  // as opened from the file
  EXPECT_EQ(test::RaisedBy([&] { LockNotebookWithPassword(nb, "other"); }), kMsgNotebookLocked);
  EXPECT_EQ(UnlockNotebookWithPassword(nb, "wrong"), kMsgWrongPassword);
  EXPECT_EQ(nb.lockedBody, 1);
  EXPECT_EQ(UnlockNotebookWithPassword(nb, "pw"), kMsgUnlocked);
  EXPECT_EQ(nb.lockedBody, 0);
  EXPECT_EQ(LockNotebookWithPassword(nb, ""), kMsgLockRemoved);
  EXPECT_EQ(nb.lockKey, 0);
  // With no key there is nothing to lock the notebook with.
  EXPECT_EQ(UnlockNotebookWithPassword(nb, "any"), kMsgUnlocked);
  EXPECT_EQ(nb.lockedBody, 0);
}

}  // namespace
}  // namespace calvora

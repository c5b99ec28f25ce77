// The compact integer text: exact texts, round trips and the decoder's edge cases.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/io/stream.h"
#include "core/io/stream_int_text.h"
#include "core/io/stream_memory.h"

namespace calvora {
namespace {

// Raw bytes in, with a push-back stack: no line-end rules, so NUL and high bytes arrive.
class BytesIn : public oIStream {
 public:
  explicit BytesIn(std::string bytes) : bytes_(std::move(bytes)) {}
  int getChar() override {
    if (!pushed_.empty()) {
      const int c = pushed_.back();
      pushed_.pop_back();
      return c;
    }
    return pos_ < bytes_.size() ? static_cast<unsigned char>(bytes_[pos_++]) : -1;
  }
  void unGetChar(int c) override { pushed_.push_back(c); }

 private:
  std::string bytes_;
  std::size_t pos_ = 0;
  std::vector<int> pushed_;
};

std::string Encode(std::int32_t v) {
  char text[kMaxIntTextLength];
  return std::string(text, static_cast<std::size_t>(EncodeIntText(v, text)));
}

struct IntTextCase {
  std::int32_t value;
  const char* text;
};

TEST(IntText, EncodesTheTable) {
  const IntTextCase cases[] = {
      {0, " "},           {31, "?"},           {-5, "["},           {-1, "_"},
      {-31, "A"},         {32, "b @"},         {-32, "b_@"},        {100, "b!D"},
      {-100, "b^<"},      {2047, "b?_"},       {-2047, "b@!"},      {2048, "c @ "},
      {-2048, "c_@ "},    {131071, "c?__"},    {131072, "d @  "},   {8388607, "d?___"},
      {8388608, "e @   "}, {536870911, "e?____"}, {536870912, "f @    "},
      {INT32_MAX, "f!_____"}, {INT32_MIN, "f^     "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Encode(c.value), c.text) << c.value;
    BytesIn in(c.text);
    EXPECT_EQ(in.readInt(), c.value) << c.text;
    EXPECT_EQ(in.getChar(), -1) << "the whole text is one number: " << c.text;
  }
}

// Values of every bit width, both signs, through a memory stream and back.
TEST(IntText, RandomSweepRoundTripsThroughStreams) {
  std::mt19937 rng(20261226);
  std::vector<std::int32_t> values = {INT32_MIN, INT32_MIN + 1, INT32_MAX, 0, -1};
  for (int i = 0; i < 60000; ++i) {
    const int bits = static_cast<int>(rng() % 32);
    const std::uint32_t r = static_cast<std::uint32_t>(rng()) & ((2u << bits) - 1);
    values.push_back(static_cast<std::int32_t>(rng() & 1 ? r : 0u - r));
  }
  auto out = NewOMemoryStream(0);
  for (const std::int32_t v : values) out->writeInt(v);
  const std::string text = out->detach();
  for (const char ch : text)
    ASSERT_TRUE((ch >= ' ' && ch <= '_') || (ch >= 'b' && ch <= 'f')) << int(ch);
  auto in = NewIMemoryStream(text.data(), text.size());
  for (const std::int32_t v : values) ASSERT_EQ(in->readInt(), v);
  EXPECT_EQ(in->getChar(), -1);
}

TEST(IntText, LengthFollowsTheMagnitude) {
  const struct {
    std::int32_t low, high;
    std::size_t length;
  } bands[] = {{0, 31, 1},          {32, 2047, 3},           {2048, 131071, 4},
               {131072, 8388607, 5}, {8388608, 536870911, 6}, {536870912, INT32_MAX, 7}};
  for (const auto& b : bands) {
    for (const std::int32_t v : {b.low, b.high}) {
      EXPECT_EQ(Encode(v).size(), b.length) << v;
      EXPECT_EQ(Encode(-v).size(), b.length) << -v;
    }
  }
}

TEST(IntText, ClosingBraceAndNulReadAsZeroAndStay) {
  for (const std::string& text : {std::string("}x"), std::string("\0x", 2)}) {
    BytesIn in(text);
    EXPECT_EQ(in.readInt(), 0);
    EXPECT_EQ(in.getChar(), text[0]);
    EXPECT_EQ(in.getChar(), 'x');
  }
}

TEST(IntText, CharactersNeverWrittenStillDecode) {
  BytesIn in("`@");
  EXPECT_EQ(in.readInt(), 0);
  EXPECT_EQ(in.readInt(), -32);
}

TEST(IntText, TextThatBeginsNoNumberRaises636) {
  for (const char* text : {"a", "g", "~", "\x80", "\xff", "", "b", "c !", "f!____"}) {
    BytesIn in(text);
    EXPECT_EQ(RunGuarded([&] { in.readInt(); }), kMsgNotebookDataError) << '"' << text << '"';
  }
}

// Damaged six-group text whose value does not fit 32 bits must not overflow.
TEST(IntText, OversizedTextWrapsWithoutOverflow) {
  BytesIn in("f?_____");
  EXPECT_EQ(in.readInt(), -1);
}

}  // namespace
}  // namespace calvora

// Memory streams and the operations every stream shares: line ends, bytes, push-back,
// growth, formatting, hexadecimal, lines and the error frames of the binary operations.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/io/stream.h"
#include "core/io/stream_memory.h"
#include "support/core_doubles.h"

namespace calvora {
namespace {

// Collects internal checks while it lives.
using CheckLog = test::CheckRecorder;

std::string ReadAllChars(oIStream& in) {
  std::string s;
  for (int c = in.getChar(); c >= 0; c = in.getChar()) s.push_back(static_cast<char>(c));
  return s;
}

std::string Stored(const std::string& written) {
  auto out = NewOMemoryStream(0);
  out->write(written.data(), written.size());
  return out->detach();
}

std::string ReadBack(const std::string& bytes) {
  auto in = NewIMemoryStream(bytes.data(), bytes.size());
  return ReadAllChars(*in);
}

TEST(MemoryStream, LineFeedIsStoredAsCrLfAndReadBackAsLineFeed) {
  auto out = NewOMemoryStream(0);
  out->write("a\nb", 3);
  EXPECT_EQ(out->count(), 4);
  const std::string bytes = out->detach();
  EXPECT_EQ(bytes, "a\r\nb");
  EXPECT_EQ(ReadBack(bytes), "a\nb");
}

TEST(MemoryStream, OutputLineEndTable) {
  const struct {
    std::string written, stored;
  } cases[] = {
      {"", ""},           {"\n", "\r\n"},           {"\n\n", "\r\n\r\n"},
      {"\r", "\r"},       {"\r\n", "\r\r\n"},       {"x\ty", "x\ty"},
  };
  for (const auto& c : cases) EXPECT_EQ(Stored(c.written), c.stored) << c.written.size();
  // The shared operations go through write, so they follow the same rule.
  auto out = NewOMemoryStream(0);
  out->writeLine("l").writeChar('\n').printLine("%d", 7).writeString("s\n");
  EXPECT_EQ(out->detach(), "l\r\n\r\n7\r\ns\r\n");
}

TEST(MemoryStream, InputLineEndTable) {
  const struct {
    std::string bytes, read;
  } cases[] = {
      {"a\r\nb", "a\nb"},       {"a\rb", "a\nb"},     {std::string("a\0b", 3), "a\nb"},
      {"\r\r\n", "\n\n"},       {"\n\r", "\n\n"},     {"\r", "\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadBack(c.bytes), c.read);
}

TEST(MemoryStream, HighBytesReadAs128To255AndOnlyTheEndIsNegative) {
  std::string bytes;
  for (int b = 128; b <= 255; ++b) bytes.push_back(static_cast<char>(b));
  auto in = NewIMemoryStream(bytes.data(), bytes.size());
  for (int b = 128; b <= 255; ++b) ASSERT_EQ(in->getChar(), b);
  EXPECT_EQ(in->getChar(), -1);
  // Byte 255 in the middle of a text does not end it.
  EXPECT_EQ(ReadBack("x\xffy"), "x\xffy");
}

TEST(MemoryStream, PushBackNeverWritesIntoTheCallersBlock) {
  const std::string block = "ab\r\ncd";
  const std::string copy = block;
  auto in = NewIMemoryStream(block.data(), block.size());
  EXPECT_EQ(in->getChar(), 'a');
  EXPECT_EQ(in->getChar(), 'b');
  EXPECT_EQ(in->getChar(), '\n');
  in->unGetChar('\n');
  in->unGetChar('Z');  // a character other than the one read
  EXPECT_EQ(in->tell(), 2);
  EXPECT_EQ(in->getChar(), 'Z');
  EXPECT_EQ(in->getChar(), '\n');
  EXPECT_EQ(ReadAllChars(*in), "cd");
  EXPECT_EQ(block, copy);
}

TEST(MemoryStream, PushBackBeforeTheStartIsRefused) {
  CheckLog checks;
  auto in = NewIMemoryStream("xy", 2);
  in->unGetChar('q');
  EXPECT_EQ(checks.messages, std::vector<std::string>{"unGetChar"});
  EXPECT_EQ(in->getChar(), 'x');
  in->unGetChar('x');
  in->unGetChar('w');  // one more than was read
  EXPECT_EQ(checks.messages.size(), 2u);
  EXPECT_EQ(ReadAllChars(*in), "xy");
}

// A peek of many characters pushed back last first leaves the stream as it was.
TEST(MemoryStream, DeepPushBackRestoresTheStream) {
  const std::string text = "1:2:3:rest";
  auto in = NewIMemoryStream(text.data(), text.size());
  std::vector<int> peeked;
  for (int colons = 0; colons < 3;) {
    peeked.push_back(in->getChar());
    if (peeked.back() == ':') ++colons;
  }
  for (auto it = peeked.rbegin(); it != peeked.rend(); ++it) in->unGetChar(*it);
  EXPECT_EQ(in->tell(), 0);
  EXPECT_EQ(ReadAllChars(*in), text);
}

TEST(MemoryStream, DataFileStreamStepsBack) {
  CheckLog checks;
  const char data[] = "ab";
  auto in = NewIDataFileStream(data, 2);
  in->unGetChar('a');
  EXPECT_EQ(checks.messages.size(), 1u);
  EXPECT_EQ(in->getChar(), 'a');
  in->unGetChar('Q');  // stepping back re-reads the data, whatever was given
  EXPECT_EQ(in->getChar(), 'a');
  EXPECT_EQ(in->getChar(), 'b');
}

TEST(MemoryStream, GetBinaryTellAndSeek) {
  const std::string block = "0123\r\n6789";
  auto in = NewIMemoryStream(block.data(), block.size());
  char buf[16] = {};
  EXPECT_EQ(in->getBinary(buf, 3), 3u);
  EXPECT_EQ(std::string(buf, 3), "012");
  in->seek(4);
  EXPECT_EQ(in->getChar(), '\n');
  EXPECT_EQ(in->tell(), 6);
  in->unGetChar('\n');
  EXPECT_EQ(in->getBinary(buf, 16), 5u);  // the pushed-back line feed, then the rest raw
  EXPECT_EQ(std::string(buf, 5), "\n6789");
  in->seek(1000);  // clamped to the end
  EXPECT_EQ(in->getChar(), -1);
  in->seek(-3);
  EXPECT_EQ(in->getChar(), '0');
}

TEST(MemoryStream, GrowsPastItsCapacityAndKeepsEverything) {
  auto out = NewOMemoryStream(4);
  std::string expected;
  for (int i = 0; i < 2000; ++i) {
    const std::string piece = std::to_string(i) + (i % 7 ? "," : "\n");
    out->writeString(piece.c_str());
    for (char ch : piece) expected += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
  }
  EXPECT_EQ(out->count(), static_cast<std::int64_t>(expected.size()));
  const std::string text = out->detach();
  EXPECT_EQ(text, expected);
  EXPECT_EQ(text.c_str()[text.size()], '\0');
  EXPECT_EQ(out->size(), 0u);
}

TEST(MemoryStream, PrintfHasNoLengthLimit) {
  const std::string longText(5000, 'x');
  auto out = NewOMemoryStream(0);
  out->printf("[%s|%d|%g|%.3f]", longText.c_str(), -42, 1.5, 2.25);
  EXPECT_EQ(out->detach(), "[" + longText + "|-42|1.5|2.250]");
}

TEST(MemoryStream, CloseIsAnInternalCheck) {
  CheckLog checks;
  auto out = NewOMemoryStream(0);
  out->close();
  oOStream sink;
  sink.close();
  EXPECT_EQ(checks.messages,
            (std::vector<std::string>{"oOMemoryStream::close", "stream::close"}));
}

TEST(Stream, BaseOutputCountsAndKeepsNothing) {
  oOStream sink;
  sink.writeString("abc").writeChar('\n').writeInt(100).printf("%05d", 3).writeHex32(1);
  EXPECT_EQ(sink.count(), 3 + 1 + 3 + 5 + 8);
}

TEST(Stream, HexIsLittleEndianText) {
  auto out = NewOMemoryStream(0);
  out->writeHex8(0xAB).writeHex16(0x1234).writeHex32(0x89ABCDEF).writeHex32Pair(1, 0xFFFFFFFF);
  const std::string text = out->detach();
  EXPECT_EQ(text, "AB3412EFCDAB8901000000FFFFFFFF");
  auto in = NewIMemoryStream(text.data(), text.size());
  std::uint8_t b = 0;
  std::uint16_t h = 0;
  std::uint32_t w = 0, p = 0, q = 0;
  in->readHex8(b);
  in->readHex16(h);
  in->readHex32(w);
  in->readHex32Pair(p, q);
  EXPECT_EQ(b, 0xAB);
  EXPECT_EQ(h, 0x1234);
  EXPECT_EQ(w, 0x89ABCDEFu);
  EXPECT_EQ(p, 1u);
  EXPECT_EQ(q, 0xFFFFFFFFu);
}

TEST(Stream, HexInputTakesLowerCaseAndCountsOtherCharactersAsZero) {
  const struct {
    const char* text;
    int byte;
  } cases[] = {{"ff", 0xFF}, {"aB", 0xAB}, {"g7", 0x07}, {"7 ", 0x70}, {"", 0x00}};
  for (const auto& c : cases) {
    auto in = NewIMemoryStream(c.text, std::strlen(c.text));
    std::uint8_t b = 0x55;
    in->readHex8(b);
    EXPECT_EQ(b, c.byte) << c.text;
  }
}

TEST(Stream, BinaryRoundTripsEveryByte) {
  std::string bytes;
  for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<char>(b));
  auto out = NewOMemoryStream(0);
  out->writeBinary(bytes.data(), bytes.size());
  const std::string text = out->detach();
  EXPECT_EQ(text.size(), 512u);
  auto in = NewIMemoryStream(text.data(), text.size());
  std::string back(256, '\0');
  EXPECT_EQ(in->readBinary(back.data(), back.size()), 256u);
  EXPECT_EQ(back, bytes);
}

// A stream whose source raises (as the user's cancel does) after some characters.
class CancellingIn : public oIStream {
 public:
  explicit CancellingIn(int charsBeforeCancel) : left_(charsBeforeCancel) {}
  int getChar() override {
    if (left_-- <= 0) RaiseError(kMsgUserCancelled);
    return 'A';
  }

 private:
  int left_;
};

class CancellingOut : public oOStream {
 public:
  explicit CancellingOut(int writesBeforeCancel) : left_(writesBeforeCancel) {}
  oOStream& write(const void* data, std::size_t length) override {
    if (left_-- <= 0) RaiseError(kMsgUserCancelled);
    return oOStream::write(data, length);
  }

 private:
  int left_;
};

TEST(Stream, BinaryOperationsEndQuietlyAtARaisedError) {
  ErrorFrame frame;
  CancellingIn in(7);  // three whole bytes, then the cancel in the fourth
  unsigned char buf[8] = {};
  EXPECT_EQ(in.readBinary(buf, sizeof buf), 3u);
  EXPECT_EQ(buf[0], 0xAA);
  CancellingOut out(2);
  const unsigned char bytes[5] = {1, 2, 3, 4, 5};
  out.writeBinary(bytes, sizeof bytes);
  EXPECT_EQ(out.count(), 4);
  EXPECT_EQ(ErrorDepth(), 1);
}

TEST(Stream, GetLineStoresAtMostSizeLessOne) {
  const struct {
    const char* text;
    int size;
    const char* line;
    int next;  // the character read after the line
  } cases[] = {
      {"abc;def", 16, "abc", 'd'},  // the delimiter is consumed
      {"abcdef", 4, "abc", 'd'},    // full buffer: stops with 3 stored
      {";x", 8, "", 'x'},
      {"ab", 8, "ab", -1},          // the end before the delimiter
      {"abc", 1, "", 'a'},          // room for the NUL only: nothing read
  };
  for (const auto& c : cases) {
    auto in = NewIMemoryStream(c.text, std::strlen(c.text));
    char buf[16];
    std::memset(buf, '#', sizeof buf);
    EXPECT_EQ(in->getLine(buf, c.size, ';'), static_cast<int>(std::strlen(c.line))) << c.text;
    EXPECT_STREQ(buf, c.line);
    EXPECT_EQ(in->getChar(), c.next) << c.text;
  }
}

TEST(Stream, ReadAndSkipTo) {
  auto in = NewIMemoryStream("abc}rest", 8);
  char buf[8];
  EXPECT_EQ(in->read(buf, 2), 2u);
  EXPECT_EQ(RunGuarded([&] { in->skipTo('}'); }), 0);
  EXPECT_EQ(in->read(buf, 8), 4u);
  EXPECT_EQ(std::string(buf, 4), "rest");
  EXPECT_EQ(RunGuarded([&] { in->skipTo('}'); }), kMsgNotebookDataError);
}

TEST(Stream, IntegersAndTextMixInOneStream) {
  auto out = NewOMemoryStream(0);
  out->writeInt(-100).writeString("}\n").writeInt(123456789).writeInt(0);
  const std::string text = out->detach();
  auto in = NewIMemoryStream(text.data(), text.size());
  EXPECT_EQ(in->readInt(), -100);
  EXPECT_EQ(in->readInt(), 0);  // the brace stays
  EXPECT_EQ(in->getChar(), '}');
  EXPECT_EQ(in->getChar(), '\n');
  EXPECT_EQ(in->readInt(), 123456789);
  EXPECT_EQ(in->readInt(), 0);
  EXPECT_EQ(RunGuarded([&] { in->readInt(); }), kMsgNotebookDataError);
}

TEST(EmbedStream, HandsEveryByteToItsOwnerInPiecesThatFit) {
  std::vector<std::string> pieces;
  {
    EmbedStream out(16, [&](std::string_view bytes) { pieces.emplace_back(bytes); });
    for (int i = 0; i < 20; ++i) out.writeString("line\n");  // 6 bytes stored each
    out.flush();
    out.writeString(std::string(40, 'z').c_str());  // longer than the capacity
    out.writeString("tail");
  }
  std::string all;
  for (const auto& p : pieces) all += p;
  std::string expected;
  for (int i = 0; i < 20; ++i) expected += "line\r\n";
  expected += std::string(40, 'z') + "tail";
  EXPECT_EQ(all, expected);
  for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
    if (pieces[i] != std::string(40, 'z')) {
      EXPECT_LE(pieces[i].size(), 16u) << i;
    }
  }
}

}  // namespace
}  // namespace calvora

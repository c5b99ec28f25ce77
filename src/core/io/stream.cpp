#include "core/io/stream.h"

#include <cstring>
#include <string>

#include "core/errors.h"
#include "core/io/stream_format.h"
#include "core/io/stream_int_text.h"

namespace calvora {
namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

int HexValue(int c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return 0;
}

// The next character of a number that has begun: the end of the stream is a data error.
int NextNumberChar(oIStream& in) {
  const int c = in.getChar();
  if (c < 0) RaiseError(kMsgNotebookDataError);
  return c;
}

}  // namespace

// ---- output ----

oOStream& oOStream::write(const void*, std::size_t length) {
  count_ += static_cast<std::int64_t>(length);
  return *this;
}

oOStream& oOStream::writeString(const char* text) { return write(text, std::strlen(text)); }

oOStream& oOStream::writeChar(int c) {
  const char ch = static_cast<char>(c);
  return write(&ch, 1);
}

oOStream& oOStream::printf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  vprintf(format, args);
  va_end(args);
  return *this;
}

oOStream& oOStream::vprintf(const char* format, va_list args) {
  const std::string text = FormatStreamText(format, args);
  return write(text.data(), text.size());
}

oOStream& oOStream::writeLine(const char* text) {
  writeString(text);
  return writeChar('\n');
}

oOStream& oOStream::printLine(const char* format, ...) {
  va_list args;
  va_start(args, format);
  vprintf(format, args);
  va_end(args);
  return writeChar('\n');
}

oOStream& oOStream::writeInt(std::int32_t value) {
  char text[kMaxIntTextLength];
  const int n = EncodeIntText(value, text);
  for (int i = 0; i < n; ++i) writeChar(text[i]);
  return *this;
}

oOStream& oOStream::writeHex8(std::uint8_t byte) {
  const char digits[2] = {kHexDigits[byte >> 4], kHexDigits[byte & 15]};
  return write(digits, 2);
}

oOStream& oOStream::writeHex16(std::uint16_t value) {
  writeHex8(static_cast<std::uint8_t>(value & 0xFF));
  return writeHex8(static_cast<std::uint8_t>(value >> 8));
}

oOStream& oOStream::writeHex32(std::uint32_t value) {
  writeHex16(static_cast<std::uint16_t>(value & 0xFFFF));
  return writeHex16(static_cast<std::uint16_t>(value >> 16));
}

oOStream& oOStream::writeHex32Pair(std::uint32_t a, std::uint32_t b) {
  writeHex32(a);
  return writeHex32(b);
}

oOStream& oOStream::writeBinary(const void* data, std::size_t length) {
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  RunGuarded([&] {
    for (std::size_t i = 0; i < length; ++i) writeHex8(bytes[i]);
  });
  return *this;
}

void oOStream::close() { CALVORA_INTERNAL_CHECK("stream::close"); }

// ---- input ----

int oIStream::getChar() { return -13; }

void oIStream::unGetChar(int) {}

std::size_t oIStream::read(char* buffer, std::size_t length) {
  std::size_t n = 0;
  while (n < length) {
    const int c = getChar();
    if (c < 0) break;
    buffer[n++] = static_cast<char>(c);
  }
  return n;
}

std::size_t oIStream::getBinary(void*, std::size_t) {
  CALVORA_INTERNAL_CHECK("oIStream::getBinary");
  return 0;
}

void oIStream::close() {}

int oIStream::getLine(char* buffer, int size, int delimiter) {
  if (size <= 0) return 0;
  int n = 0;
  while (n < size - 1) {
    const int c = getChar();
    if (c < 0 || c == delimiter) break;
    buffer[n++] = static_cast<char>(c);
  }
  buffer[n] = '\0';
  return n;
}

std::int32_t oIStream::readInt() {
  const int c = getChar();
  if (c == '\0' || c == '}') {  // a field may be missing in front of a closing brace
    unGetChar(c);
    return 0;
  }
  if (c >= ' ' && c <= '`') return (c & 63) - 32;
  const int groups = IntTextGroupCount(c);
  if (groups == 0) RaiseError(kMsgNotebookDataError);
  // The first group is signed; unsigned arithmetic keeps damaged input from overflowing.
  auto value = static_cast<std::uint32_t>((NextNumberChar(*this) & 63) - 32);
  for (int k = 1; k < groups; ++k)
    value = value * 64u + static_cast<std::uint32_t>((NextNumberChar(*this) - 32) & 63);
  return static_cast<std::int32_t>(value);
}

void oIStream::skipTo(int c) {
  for (;;) {
    const int got = getChar();
    if (got < 0) RaiseError(kMsgNotebookDataError);
    if (got == c) return;
  }
}

long oIStream::tell() {
  CALVORA_INTERNAL_CHECK("oIStream::tell");
  return 0;
}

void oIStream::seek(long) { CALVORA_INTERNAL_CHECK("oIStream::seek"); }

void oIStream::readHex8(std::uint8_t& byte) {
  const int high = HexValue(getChar());
  const int low = HexValue(getChar());
  byte = static_cast<std::uint8_t>(high << 4 | low);
}

void oIStream::readHex16(std::uint16_t& value) {
  std::uint8_t low = 0, high = 0;
  readHex8(low);
  readHex8(high);
  value = static_cast<std::uint16_t>(high << 8 | low);
}

void oIStream::readHex32(std::uint32_t& value) {
  std::uint16_t low = 0, high = 0;
  readHex16(low);
  readHex16(high);
  value = static_cast<std::uint32_t>(high) << 16 | low;
}

void oIStream::readHex32Pair(std::uint32_t& a, std::uint32_t& b) {
  readHex32(a);
  readHex32(b);
}

std::size_t oIStream::readBinary(void* buffer, std::size_t length) {
  auto* bytes = static_cast<std::uint8_t*>(buffer);
  std::size_t done = 0;
  RunGuarded([&] {
    for (; done < length; ++done) readHex8(bytes[done]);
  });
  return done;
}

}  // namespace calvora

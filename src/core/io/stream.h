// The two stream families through which every reader and writer of the program's own
// formats goes, so that one piece of code serves a file, a memory block or any other sink.
//
// Output operations return the stream itself. A stream is owned by whoever opened it
// (the openers return std::unique_ptr); close() finishes its work and releases its
// resource, and may raise, while destruction never raises.
#pragma once
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include "message_numbers.h"

namespace calvora {

// Output. The base class is a counting sink: it counts the characters and keeps none.
class oOStream {
 public:
  oOStream() = default;
  virtual ~oOStream() = default;
  oOStream(const oOStream&) = delete;
  oOStream& operator=(const oOStream&) = delete;

  virtual oOStream& write(const void* data, std::size_t length);
  virtual oOStream& writeString(const char* text);  // a NUL-ended text
  virtual oOStream& writeChar(int c);
  // Formatted output, numbers in the C locale, any length.
  oOStream& printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
  virtual oOStream& vprintf(const char* format, va_list args);
  virtual oOStream& writeLine(const char* text);  // the text, then a line feed
  oOStream& printLine(const char* format, ...) __attribute__((format(printf, 2, 3)));
  virtual oOStream& writeInt(std::int32_t value);  // the compact integer text
  // Upper-case hexadecimal, the low byte first: writeHex16(0x1234) writes "3412".
  virtual oOStream& writeHex8(std::uint8_t byte);
  virtual oOStream& writeHex16(std::uint16_t value);
  virtual oOStream& writeHex32(std::uint32_t value);
  virtual oOStream& writeHex32Pair(std::uint32_t a, std::uint32_t b);
  // writeHex8 of every byte, under an error frame of its own: an error raised in the middle
  // (the user's cancel, say) ends the loop and is dropped.
  virtual oOStream& writeBinary(const void* data, std::size_t length);
  // Finishes the output. Streams that own no resource report an internal check.
  virtual void close();

  // Characters written so far.
  std::int64_t count() const { return count_; }

 protected:
  std::int64_t count_ = 0;
};

// Input. getChar gives a byte as 0-255 and a negative value at the end.
class oIStream {
 public:
  oIStream() = default;
  virtual ~oIStream() = default;
  oIStream(const oIStream&) = delete;
  oIStream& operator=(const oIStream&) = delete;

  virtual int getChar();  // the base class has nothing to give: -13
  virtual void unGetChar(int c);  // the next getChar returns c (the base class ignores it)
  // getChar until length characters are stored or the stream ends; returns the number stored.
  virtual std::size_t read(char* buffer, std::size_t length);
  // Bytes as they stand; returns the number stored.
  virtual std::size_t getBinary(void* buffer, std::size_t length);
  virtual void close();  // releases the resource (nothing in the base class)
  // Stores characters until the delimiter has been read (it is consumed, not stored), size - 1
  // are stored or the stream ends; always ends them with a NUL; returns the number stored.
  virtual int getLine(char* buffer, int size, int delimiter);
  // The compact integer text. At a NUL or '}' the character is left to be read again and the
  // value is 0. A character that begins no number, or the end of the stream, raises 636.
  virtual std::int32_t readInt();
  // Reads until c has been read; the end of the stream raises 636.
  virtual void skipTo(int c);
  virtual long tell();
  virtual void seek(long position);
  // Two characters as hexadecimal digits, high nibble first; any other character counts 0.
  virtual void readHex8(std::uint8_t& byte);
  virtual void readHex16(std::uint16_t& value);  // low byte first
  virtual void readHex32(std::uint32_t& value);  // low half first
  virtual void readHex32Pair(std::uint32_t& a, std::uint32_t& b);
  // readHex8 into each byte, under an error frame of its own: an error raised in the middle
  // ends the loop and is dropped. Returns the number of bytes done.
  virtual std::size_t readBinary(void* buffer, std::size_t length);
};

}  // namespace calvora

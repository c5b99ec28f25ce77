#include "notebook/file/lock_scramble.h"

#include <algorithm>

#include "core/errors.h"

namespace calvora {
namespace {

// Frozen constants of the key and of the state sequence.
constexpr std::uint32_t kKeySeed = 0x5A3C7;
constexpr int kKeyLeftShift = 5;
constexpr int kKeyRightShift = 3;
constexpr unsigned char kKeySubstitute = '_';
constexpr std::uint32_t kKeyForZero = 0x2B1D5;
constexpr std::uint32_t kStateMultiplier = 0x3D5C5;  // = 1 mod 4: a full-period sequence
constexpr std::uint32_t kStateAddend = 0x1A3F1;      // odd
constexpr std::size_t kPiece = 4096;

bool Printable(int c) { return c >= 33 && c <= 126; }

}  // namespace

std::uint32_t LockKeyOf(std::string_view password) {
  if (password.empty()) return 0;
  std::uint32_t v = kKeySeed;
  for (unsigned char b : password) {
    if (b < 32 || b == 127) b = kKeySubstitute;
    v = (v ^ (v << kKeyLeftShift) ^ (v >> kKeyRightShift) ^ b) & kLockKeyMask;
  }
  return v == 0 ? kKeyForZero : v;
}

std::uint32_t NextScrambleState(std::uint32_t s) {
  return (s * kStateMultiplier + kStateAddend) & kLockKeyMask;
}

int ScrambleByte(int c, std::uint32_t& state) {
  if (!Printable(c)) return c;
  const std::uint32_t s = state;
  state = NextScrambleState(s);
  const long shifted = (static_cast<long>(c) - 33 - static_cast<long>(s % 94)) % 94;
  return 33 + static_cast<int>(shifted < 0 ? shifted + 94 : shifted);
}

int UnscrambleByte(int c, std::uint32_t& state) {
  if (!Printable(c)) return c;
  const std::uint32_t s = state;
  state = NextScrambleState(s);
  return 33 + static_cast<int>((static_cast<long>(c) - 33 + static_cast<long>(s % 94)) % 94);
}

oOStream& EnkryptStream::write(const void* data, std::size_t length) {
  const unsigned char* p = static_cast<const unsigned char*>(data);
  unsigned char piece[kPiece];
  for (std::size_t done = 0; done < length;) {
    const std::size_t n = std::min(kPiece, length - done);
    for (std::size_t i = 0; i < n; ++i)
      piece[i] = static_cast<unsigned char>(ScrambleByte(p[done + i], state_));
    inner_.write(piece, n);
    done += n;
  }
  count_ += static_cast<std::int64_t>(length);
  return *this;
}

int DekryptStream::getChar() {
  if (!pushed_.empty()) {
    const int c = pushed_.back();
    pushed_.pop_back();
    return c;
  }
  return UnscrambleByte(inner_.getChar(), state_);
}

std::size_t DekryptStream::getBinary(void* buffer, std::size_t length) {
  unsigned char* out = static_cast<unsigned char*>(buffer);
  std::size_t n = 0;
  for (; n < length; ++n) {
    const int c = getChar();
    if (c < 0) break;
    out[n] = static_cast<unsigned char>(c);
  }
  return n;
}

long DekryptStream::tell() {
  mark_.inner = inner_.tell();
  mark_.position = mark_.inner - static_cast<long>(pushed_.size());
  mark_.state = state_;
  mark_.pushed = pushed_;
  return mark_.position;
}

void DekryptStream::seek(long position) {
  if (position != mark_.position || mark_.position < 0) RaiseError(kMsgNotebookDataError);
  inner_.seek(mark_.inner);
  state_ = mark_.state;
  pushed_ = mark_.pushed;
}

std::unique_ptr<EnkryptStream> NewEnkryptStream(oOStream& inner, std::uint32_t key) {
  return std::make_unique<EnkryptStream>(inner, key);
}

std::unique_ptr<DekryptStream> NewDekryptStream(oIStream& inner, std::uint32_t key) {
  return std::make_unique<DekryptStream>(inner, key);
}

}  // namespace calvora

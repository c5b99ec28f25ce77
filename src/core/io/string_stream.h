// An output stream into a string the caller keeps: bytes as they are (line feeds stay line
// feeds), for notebook text kept in memory.
#pragma once
#include <string>

#include "core/io/stream.h"

namespace calvora {

class oOStringStream : public oOStream {
 public:
  oOStringStream() = default;
  oOStream& write(const void* data, std::size_t length) override {
    text_.append(static_cast<const char*>(data), length);
    count_ += static_cast<std::int64_t>(length);
    return *this;
  }
  void close() override {}
  const std::string& text() const { return text_; }
  std::string take() { return std::move(text_); }

 private:
  std::string text_;
};

}  // namespace calvora

// Where PostScript text goes: a byte sink the PostScript port writes to, so that the port
// serves a file stream, the clipboard or a printer's pass-through alike.
#pragma once
#include <cstddef>
#include <string>

namespace calvora {

class PostScriptSink {
 public:
  virtual ~PostScriptSink() = default;
  // Appends the bytes; may raise (a full disk, say).
  virtual void write(const char* data, std::size_t size) = 0;
};

// A sink that keeps the text in memory.
class PostScriptStringSink : public PostScriptSink {
 public:
  void write(const char* data, std::size_t size) override { text.append(data, size); }
  std::string text;
};

}  // namespace calvora

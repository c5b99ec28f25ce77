#include "notebook/file/notebook_file.h"

#include <filesystem>
#include <system_error>

#include "core/errors.h"
#include "core/io/stream_file.h"
#include "core/io/stream_format.h"
#include "core/io/stream_memory.h"
#include "notebook/file/editing_key_sink.h"
#include "notebook/file/notebook_writer.h"
#include "notebook/file/text_writer.h"
#include "notebook/notebook.h"

namespace calvora {
namespace {

SavedTextFault gSavedTextFault = nullptr;

// The bytes a file stream would put in the file, kept in memory: write() turns every CR and
// every LF into one line feed, the other writes keep their bytes.
class FileBytesStream : public oOStream {
 public:
  oOStream& write(const void* data, std::size_t length) override {
    const auto* text = static_cast<const char*>(data);
    for (std::size_t i = 0; i < length; ++i) Put(text[i] == '\r' ? '\n' : text[i]);
    return *this;
  }
  oOStream& writeString(const char* text) override {
    while (*text) Put(*text++);
    return *this;
  }
  oOStream& writeChar(int c) override {
    Put(static_cast<char>(c));
    return *this;
  }
  oOStream& vprintf(const char* format, va_list args) override {
    for (char c : FormatStreamText(format, args)) Put(c);
    return *this;
  }
  void close() override {}
  std::string take() { return std::move(bytes_); }

 private:
  void Put(char c) {
    bytes_ += c;
    ++count_;
  }
  std::string bytes_;
};

// The bytes of a file held in memory, read as the file stream reads them: a CR LF pair and a
// lone CR are one line feed, and a NUL is a NUL (the plain memory stream, made for texts,
// reads it as a line feed).
class FileBytesInput : public oIMemoryStream {
 public:
  explicit FileBytesInput(const std::string& bytes) : oIMemoryStream(bytes.data(), bytes.size()) {}
  int getChar() override {
    if (pushed_.empty() && pos_ < end_ && *pos_ == '\0') {
      ++pos_;
      return 0;
    }
    return oIMemoryStream::getChar();
  }
};

void WriteTextTo(const std::string& path, const std::string& text) {
  std::unique_ptr<oOFileStream> out = NewOFileStream(path, false);
  out->writeRaw(text.data(), text.size());
  out->close();
}

}  // namespace

std::string SavedNotebookText(Notebook& notebook, const WindowPlacement* placement) {
  FileBytesStream out;
  WriteNotebook(out, placement, notebook);
  return out.take();
}

std::unique_ptr<Notebook> ReadNotebookFileBytes(const std::string& bytes, KeySink& keys,
                                                const ReadOptions& options, ReadReport& report) {
  FileBytesInput in(bytes);
  ReadOptions sized = options;
  sized.inputBytes = bytes.size();
  return ReadNotebookStream(in, keys, sized, report);
}

bool SavedTextReadsBack(const std::string& text, const WindowPlacement* placement) {
  EditingKeySink keys;
  ReadReport report;
  std::unique_ptr<Notebook> back;
  if (RunGuarded([&] { back = ReadNotebookFileBytes(text, keys, ReadOptions{}, report); }) != 0 || !back)
    return false;
  std::string again;
  if (RunGuarded([&] { again = SavedNotebookText(*back, placement); }) != 0) return false;
  return WithoutLineBreaks(again) == WithoutLineBreaks(text);
}

void SaveNotebookFile(Notebook& notebook, const std::string& path,
                      const WindowPlacement* placement, const std::string& recoveryPath) {
  ErrorFrame frame;
  CheckNotLocked(&notebook);
  std::string text = SavedNotebookText(notebook, placement);
  if (gSavedTextFault) gSavedTextFault(text);
  if (!SavedTextReadsBack(text, placement)) {
    if (!recoveryPath.empty()) WriteTextTo(recoveryPath, text);
    SetErrorFileName((path + "\n" + recoveryPath).c_str());
    RaiseError(kMsgSaveNotVerified);
  }
  WriteTextTo(path, text);
}

void WriteNotebookFileUnverified(Notebook& notebook, const std::string& path,
                                 const WindowPlacement* placement) {
  ErrorFrame frame;
  CheckNotLocked(&notebook);
  WriteTextTo(path, SavedNotebookText(notebook, placement));
}

std::unique_ptr<Notebook> OpenNotebookFile(const std::string& path, KeySink& keys,
                                           const ReadOptions& options, ReadReport& report) {
  std::unique_ptr<oIFileStream> in = NewIFileStream(path);
  ReadOptions sized = options;
  std::error_code ec;
  const auto bytes = std::filesystem::file_size(path, ec);
  if (!ec) sized.inputBytes = static_cast<std::size_t>(bytes);
  std::unique_ptr<Notebook> notebook = ReadNotebookStream(*in, keys, sized, report);
  in->close();
  return notebook;
}

SavedTextFault SetSavedTextFaultForTesting(SavedTextFault fault) {
  SavedTextFault previous = gSavedTextFault;
  gSavedTextFault = fault;
  return previous;
}

}  // namespace calvora

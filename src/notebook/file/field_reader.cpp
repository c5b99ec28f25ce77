#include "notebook/file/field_reader.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>

#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"

namespace calvora {
namespace {

ReaderState gReader;

bool IsBlankOrEnd(int c) { return c == ' ' || c == '\n' || c == '\r'; }

// A number word in range: wide parse, then the range check (clamped under force open).
std::int32_t NumberField(int size, std::int32_t low, std::int32_t high) {
  const std::string word = ReadWord(size);
  if (!word.empty() && word[0] == '?') return low;
  errno = 0;
  char* end = nullptr;
  const long long value = std::strtoll(word.c_str(), &end, 10);
  const bool wellFormed = end != word.c_str() && *end == '\0' && errno == 0;
  if (!wellFormed) {
    if (!gReader.forceOpen) RaiseError(kMsgNotebookDataError);
    return low;
  }
  if (value < low || value > high) {
    if (!gReader.forceOpen) RaiseError(kMsgNotebookDataError);
    return static_cast<std::int32_t>(value < low ? low : high);
  }
  return static_cast<std::int32_t>(value);
}

}  // namespace

ReaderState& Reader() { return gReader; }

oIStream& ReaderIn() {
  if (gReader.in == nullptr) RaiseError(kMsgNotebookDataError);
  return *gReader.in;
}

int ReadCharInField() {
  const int c = ReaderIn().getChar();
  if (c < 0) RaiseError(kMsgNotebookDataError);
  return c;
}

std::string ReadWord(int size) {
  oIStream& in = ReaderIn();
  int c = ReadCharInField();
  while (IsBlankOrEnd(c)) c = ReadCharInField();
  std::string word;
  const std::size_t limit = static_cast<std::size_t>(size > 3 ? size - 3 : 1);
  while (c >= 0 && !IsBlankOrEnd(c)) {
    if (word.size() >= limit) {
      if (!gReader.forceOpen) RaiseError(kMsgNotebookDataError);
      // Cut: the rest of the word is dropped.
      while (c >= 0 && !IsBlankOrEnd(c)) c = in.getChar();
      break;
    }
    word += static_cast<char>(c);
    c = in.getChar();
  }
  return word;
}

std::int32_t ReadShort(std::int32_t low, std::int32_t high) { return NumberField(15, low, high); }
std::int32_t ReadLong(std::int32_t low, std::int32_t high) { return NumberField(20, low, high); }

std::string ReadString(int size) {
  oIStream& in = ReaderIn();
  int c = ReadCharInField();
  while (IsBlankOrEnd(c)) c = ReadCharInField();
  std::string text;
  const std::size_t limit = static_cast<std::size_t>(size - 1);
  if (c == '"') {
    for (c = ReadCharInField(); c != '"'; c = ReadCharInField()) {
      text += static_cast<char>(c);
      if (text.size() >= limit) RaiseError(kMsgNotebookDataError);
    }
    in.getChar();  // the separator
    return text;
  }
  while (c >= 0 && c != ' ' && c != '\n' && c != '\r') {
    text += static_cast<char>(c);
    if (text.size() >= limit) RaiseError(kMsgNotebookDataError);
    c = in.getChar();
  }
  return text;
}

std::string PeekColonFields(int count) {
  oIStream& in = ReaderIn();
  std::vector<int> read;
  std::string kept;
  int colons = 0;
  while (colons < count) {
    const int c = in.getChar();
    if (c < 0) break;
    read.push_back(c);
    if (c == ':') ++colons;
    if (c != ' ' && c != '\n' && c != '\r' && c != '~') kept += static_cast<char>(c);
    if (read.size() > 4096) break;
  }
  for (auto it = read.rbegin(); it != read.rend(); ++it) in.unGetChar(*it);
  return kept;
}

FileRect ReadRect() {
  FileRect r;
  r.top = ReadShort(-3000, 10000);
  r.left = ReadShort(-3000, 10000);
  r.bottom = ReadShort(-3000, 10000);
  r.right = ReadShort(-3000, 10000);
  return r;
}

void ReadVec3(double out[3]) {
  for (int i = 0; i < 3; ++i) {
    const std::string word = ReadWord(100);
    // from_chars reads the C form whatever the user's locale.
    double value = 0;
    const char* first = word.c_str();
    if (*first == '+') ++first;
    const auto result = std::from_chars(first, word.c_str() + word.size(), value);
    if ((result.ec != std::errc() || result.ptr == first) && !gReader.forceOpen)
      RaiseError(kMsgNotebookDataError);
    out[i] = result.ec == std::errc() ? value : 0.0;
  }
}

ObjHandle ReadItemRef() {
  std::vector<int> numbers;
  for (;;) {
    const int n = ReadShort(-1, 32000);
    if (n == -1) break;
    numbers.push_back(n);
    if (numbers.size() > 64) RaiseError(kMsgNotebookDataError);
  }
  if (numbers.empty() || gReader.contexts.empty()) RaiseError(kMsgNotebookDataError);
  const InsertionContext& ctx = gReader.contexts[static_cast<std::size_t>(gReader.context)];
  // The last number counts from the context's insertion index; the earlier ones go inwards.
  ObjHandle node = ctx.container;
  int index = ctx.index + numbers.back();
  for (std::size_t k = numbers.size(); k-- > 0;) {
    if (k + 1 < numbers.size()) {
      if (!IsTheory(node)) RaiseError(kMsgNotebookDataError);
      index = FirstProp(node) + numbers[k];
    }
    if (index >= ChildCount(node)) RaiseError(kMsgNotebookDataError);
    node = GetChild(node, index);
  }
  return node;
}

void SkipLine() {
  oIStream& in = ReaderIn();
  for (int c = in.getChar(); c >= 0 && c != '\n'; c = in.getChar()) {
  }
}

}  // namespace calvora

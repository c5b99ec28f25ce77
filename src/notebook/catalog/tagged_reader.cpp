#include "notebook/catalog/tagged_reader.h"

#include <vector>

#include "core/errors.h"
#include "core/io/stream.h"

namespace calvora {
namespace {

struct HandlerEntry {
  char first, second;
  TaggedLineHandler handler;
};

std::vector<HandlerEntry>& Table() {
  static std::vector<HandlerEntry> table;
  return table;
}

const HandlerEntry* Find(int c1, int c2) {
  for (const HandlerEntry& e : Table())
    if (static_cast<unsigned char>(e.first) == c1 && static_cast<unsigned char>(e.second) == c2) return &e;
  return nullptr;
}

// Skips the rest of the line and every continuation line (one that begins with a tab or a
// space); the first character of the next line is left to be read.
void SkipLineAndContinuations(oIStream& in) {
  for (;;) {
    int c = in.getChar();
    while (c >= 0 && c != '\n') c = in.getChar();
    if (c < 0) return;
    c = in.getChar();
    if (c < 0) return;
    if (c != '\t' && c != ' ') {
      in.unGetChar(c);
      return;
    }
  }
}

void ReadLines(oIStream& in) {
  for (;;) {
    int c1 = in.getChar();
    while (c1 == '\n') c1 = in.getChar();
    if (c1 < 0) return;
    int c2 = in.getChar();
    if (c2 < 0) return;
    if (c1 == '%' && c2 == '%') {
      c1 = in.getChar();
      if (c1 < 0) return;
      c2 = in.getChar();
      if (c2 < 0) return;
    }
    if (const HandlerEntry* e = Find(c1, c2)) {
      e->handler(in);
    } else {
      SkipLineAndContinuations(in);
    }
  }
}

}  // namespace

void oResetReaderHandlers() { Table().clear(); }

void oInstallReaderHandler(const char tag[2], TaggedLineHandler handler) {
  if (static_cast<int>(Table().size()) >= kMaxReaderHandlers) {
    CALVORA_INTERNAL_CHECK("oInstallReaderHandler()");
    return;
  }
  Table().push_back({tag[0], tag[1], std::move(handler)});
  if (static_cast<int>(Table().size()) >= kMaxReaderHandlers) CALVORA_INTERNAL_CHECK("oInstallReaderHandler()");
}

void oReadTaggedLines(oIStream& in) {
  const int raised = RunGuarded([&] { ReadLines(in); });
  in.close();
  RaiseIfError(raised);
}

}  // namespace calvora

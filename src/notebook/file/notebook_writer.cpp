#include "notebook/file/notebook_writer.h"

#include <cctype>
#include <cstring>

#include "core/errors.h"
#include "core/knowledge/knowledge.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/text/resstrings.h"
#include "core/nodes/tree_height.h"
#include "notebook/file/item_writer.h"
#include "notebook/file/lock_scramble.h"
#include "notebook/file/settings_record.h"
#include "core/io/string_stream.h"
#include "notebook/file/text_writer.h"
#include "notebook/notebook.h"

namespace calvora {
namespace {

// Inside parentheses, the operand of a scatter item's second slot.
ObjHandle Unparenthesised(ObjHandle node) {
  while (TypeOf(node) == kObjParens) node = GetChild(node, 0);
  return node;
}

bool NeedsNewReader(ObjHandle node) {
  const char t = TypeOf(node);
  if (t == kObjVectorField || t == kObjTag) return true;
  if (t == kObjScatter) {
    const char second = TypeOf(Unparenthesised(GetChild(node, FirstChildIndex(node) + 1)));
    if (second == kObjProduct || second == kObjMatrix) return true;
  }
  if (!IsTheory(node)) return false;
  for (int i = FirstProp(node); i < ChildCount(node); ++i)
    if (NeedsNewReader(GetChild(node, i))) return true;
  return false;
}

// Restores the writer's state however the write ends.
struct WriterScope {
  TextWriterState saved = TextWriter();
  ~WriterScope() { TextWriter() = saved; }
};

void WriteBody(oOStream& out, Notebook& notebook) {
  WriteNotebookSettings(out, notebook.settings);
  TextWriterState& w = TextWriter();
  w.out = &out;
  w.lineLimit = out.count() + kTextLineLength;
  w.fullReals = true;
  WriteObjText(notebook.root, false);
}

}  // namespace

int ProgramVersion() {
  const char* v = GetResString(kMsgVersionText);
  if (std::strlen(v) < 5) return 0;
  return 100 * (v[0] - '0') + 10 * (v[2] - '0') + (v[4] - '0');
}

int MinReaderVersion(const Notebook& notebook) {
  if (notebook.lockKey != 0) return 300;
  return NeedsNewReader(notebook.root) ? 300 : 200;
}

void WriteNotebook(oOStream& out, const WindowPlacement* placement, Notebook& notebook) {
  // A taller tree (one a computation built) would be written as text the reader refuses.
  if (TreeHeight(notebook.root) > kMaxTreeHeight) RaiseError(kMsgDefinitionTooDeep);
  WriterScope scope;
  InstallItemWriters();
  WriterNotes().clear();
  const char* v = GetResString(kMsgVersionText);
  std::string version;
  if (std::strlen(v) >= 5) {
    version = {v[0], v[2], v[4]};
    for (const char* p = v + 5; *p && *p != ' '; ++p) version += *p;
  }
  out.printf("~v%s %d\n", version.c_str(), MinReaderVersion(notebook));
  TextWriter() = TextWriterState{};
  TextWriter().writeSteps = true;
  TextWriter().writeSamples = (notebook.settings.graphCacheMode & 1) != 0;
  TextWriter().displayDigits = notebook.settings.displayDigits;
  const WindowPlacement p = placement != nullptr ? *placement : WindowPlacement{};
  out.printf("~w%d %d %d %d %d %d %d %d ", p.top, p.left, p.height, p.width, p.vScroll,
             p.vRange < 0 ? 0 : p.vRange, p.hScroll, p.hRange < 0 ? 0 : p.hRange);
  if (notebook.lockKey != 0) {
    const std::uint32_t key = static_cast<std::uint32_t>(notebook.lockKey) & kLockKeyMask;
    out.printf("~k%u ?\n", key);
    EnkryptStream scrambled(out, key);
    WriteBody(scrambled, notebook);
    scrambled.writeString("~k0 ?\n");
  } else {
    WriteBody(out, notebook);
  }
  out.writeString("~e\n");
}

std::string NotebookFileText(Notebook& notebook) {
  oOStringStream out;
  WriteNotebook(out, nullptr, notebook);
  return out.take();
}

}  // namespace calvora

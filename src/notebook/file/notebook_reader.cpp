#include "notebook/file/notebook_reader.h"

#include <chrono>
#include <cstdint>
#include <cstring>

#include "core/nodes/block_alloc.h"
#include "core/knowledge/build_knowledge.h"
#include "core/knowledge/decl_index.h"
#include "core/errors.h"
#include "core/io/stream_memory.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/placement.h"
#include "core/user_abort.h"
#include "display/display_context.h"
#include "editing/selection.h"
#include "notebook/current_notebook.h"
#include "notebook/file/field_reader.h"
#include "notebook/file/record_readers.h"
#include "notebook/file/text_item_records.h"
#include "notebook/notebook.h"
#include "notebook/notebook_settings_commands.h"

namespace calvora {
namespace {

constexpr int kOldRecordStart = 255;

// One insertion context per selected place: the item's container and the slot after its
// outline subtree, or the first item slot of an empty container.
InsertionContext ContextOf(ObjHandle obj) {
  ObjHandle item = FindProp(obj);
  if (IsTheory(item) && ChildCount(item) <= FirstProp(item))
    return InsertionContext{item, FirstProp(item), 0, 0};
  ObjHandle container = ParentOf(item);
  if (!container) return InsertionContext{item, ChildCount(item), 0, 0};
  int i = IndexInParent(item);
  while (i > FirstProp(container) && ObjPtr(GetChild(container, i))->level == kLevelContinuesRow)
    --i;
  return InsertionContext{container, EndOfTreeProp(container, i), ObjPtr(GetChild(container, i))->level, 0};
}

void MakeContexts() {
  ReaderState& r = Reader();
  r.contexts.clear();
  r.context = 0;
  SelList* list = CurrentSelList();
  for (int i = 0; list != nullptr && i < SelCount(*list); ++i)
    r.contexts.push_back(ContextOf(list->slots[i].obj));
  if (r.contexts.empty() && r.notebook != nullptr) r.contexts.push_back(ContextOf(r.notebook->root));
}

void RunRecord() {
  ReaderState& r = Reader();
  SelList* list = CurrentSelList();
  ScratchSelList scratch;
  SelList& saved = scratch.get();
  if (list != nullptr) CopySelEntries(saved, *list);
  ClearSelection();
  const int n = SelCount(saved);
  if (n >= 2) {
    const long position = ReaderIn().tell();
    for (int i = 0; i < n; ++i) {
      ReaderIn().seek(position);
      r.context = i < static_cast<int>(r.contexts.size()) ? i : 0;
      ReadRecord(saved.slots[i].obj, saved.slots[i].range);
    }
    return;
  }
  if (n == 1) {
    r.context = 0;
    ReadRecord(saved.slots[0].obj, saved.slots[0].range);
    return;
  }
  ObjHandle root = r.notebook != nullptr ? r.notebook->root : Cur().curRoot;
  if (!root) RaiseError(kMsgNotebookDataError);
  if (r.contexts.empty()) r.contexts.resize(1);
  r.contexts[0] = InsertionContext{root, ChildCount(root), 0, 0};
  r.context = 0;
  const int items = ChildCount(root) - FirstProp(root);
  ReadRecord(items > 0 ? GetChild(root, ChildCount(root) - 1) : root, -1);
}

void TypeChar(KeySink& keys, int c) {
  ReaderState& r = Reader();
  if (c == '(') {
    if (++r.typedDepth > kMaxTypedDepth) RaiseError(kMsgNotebookDataError);
  } else if (c == ')' && r.typedDepth > 0) {
    --r.typedDepth;
  }
  keys.TypeKey(c);
}

// The open parentheses after typing the run, or -1 when the run would open more than the
// reader takes (typed key by key, the run then stops at the parenthesis too many).
int TypedDepthAfter(const std::string& run) {
  int depth = Reader().typedDepth;
  for (char c : run) {
    if (c == '(' && ++depth > kMaxTypedDepth) return -1;
    if (c == ')' && depth > 0) --depth;
  }
  return depth;
}

// The typed characters from `first` up to the next record (or the end): built at once when
// the sink can, else typed key by key. Returns the character after them (a record's start,
// or -1 at the end).
int TypeRun(KeySink& keys, int first) {
  std::string run(1, static_cast<char>(first));  // a key may read a nested body
  int next = ReaderIn().getChar();
  for (; next >= 0 && next != '~' && next != kOldRecordStart; next = ReaderIn().getChar())
    run += static_cast<char>(next);
  const int depth = TypedDepthAfter(run);
  if (depth >= 0 && keys.TypeText(run)) {
    Reader().typedDepth = depth;
    CheckUserAbort();
    return next;
  }
  for (char c : run) {
    TypeChar(keys, static_cast<unsigned char>(c));
    CheckUserAbort();
  }
  return next;
}

void ReadLoop(KeySink& keys) {
  ReaderState& r = Reader();
  MakeContexts();
  r.running = true;
  int c = ReaderIn().getChar();
  while (r.running && c >= 0) {
    if (c == '~' || c == kOldRecordStart) {
      RunRecord();
      CheckUserAbort();
      if (r.running) c = ReaderIn().getChar();
    } else {
      c = TypeRun(keys, c);
    }
  }
}

// Restores the reader's globals however a read ends.
class ReadScope {
 public:
  ReadScope(oIStream& in, Notebook* notebook, const ReadOptions& options) : saved_(Reader()) {
    ReaderState& r = Reader();
    r = ReaderState{};
    r.in = &in;
    r.notebook = notebook;
    r.forceOpen = options.forceOpen;
    r.pasting = options.pasting;
    ReaderNotes().clear();
    ClearFontNumberMap();
  }
  ~ReadScope() {
    EndLockedBody();
    ClearFontNumberMap();
    UseAlternativePrecedence(false);
    Reader() = saved_;
  }
  ReadScope(const ReadScope&) = delete;
  ReadScope& operator=(const ReadScope&) = delete;

 private:
  ReaderState saved_;
};

// The loop, with the sink's replay state around it; after a whole body the notebook's
// settings (those a "~f" record read) are applied. The declaration index is on for the
// replay: each name typed before a bracket is looked up, and a scan of the notebook for each
// would make reading quadratic. Typing changes names only through the tree primitives, which
// keep the index right. A notebook the read made afresh holds no layout unless something was
// laid out or drawn during the replay, and then its nodes need no walk to drop their layouts.
void ReplayBody(KeySink& keys, bool freshNotebook) {
  DeclIndexScope index;
  const std::uint64_t contexts = LayoutContextsMade();
  keys.BeginReplay();
  try {
    ReadLoop(keys);
  } catch (...) {
    keys.EndReplay();
    throw;
  }
  keys.EndReplay();
  if (!Reader().pasting)
    ApplyReadNotebookSettings(!freshNotebook || LayoutContextsMade() != contexts);
}

// Skips to the first tilde followed by `letter`; the end raises 636.
void SkipToRecord(oIStream& in, int letter) {
  for (int c = in.getChar(); c >= 0; c = in.getChar()) {
    if (c != '~') continue;
    const int d = in.getChar();
    if (d == letter) return;
    if (d >= 0) in.unGetChar(d);
  }
  RaiseError(kMsgNotebookDataError);
}

void ReadHeader(oIStream& in, Notebook& nb, ReadReport& report) {
  int c = in.getChar();
  if (c < 0) RaiseError(kMsgEmptyNotebookFile);
  if (c == 'x') c = in.getChar();
  if (c == kOldRecordStart) {
    if (in.getChar() != 'v') RaiseError(kMsgNotebookDataError);
    ReadNotebookVersion();
    for (c = in.getChar(); c != kOldRecordStart; c = in.getChar())
      if (c < 0) RaiseError(kMsgNotebookDataError);
  } else {
    if (c >= 0) in.unGetChar(c);
    SkipToRecord(in, 'v');
    ReadNotebookVersion();
    ReadNotebookStamp(nb.authorName, nb.authorAddress, kAuthorBytes);
  }
  for (c = in.getChar(); c != 'w'; c = in.getChar())
    if (c < 0) RaiseError(kMsgNotebookDataError);
  ReadWindowPlacement(report.placement);
  if (report.placement.vRange < 1) report.placement.vRange = 1;
  if (report.placement.hRange < 1) report.placement.hRange = 1;
}

// The first item a given of an empty placeholder: that placeholder is selected.
void SelectFirstPlaceholder(Notebook& nb) {
  ClearSelection();
  if (ChildCount(nb.root) <= FirstProp(nb.root)) return;
  ObjHandle first = GetChild(nb.root, FirstProp(nb.root));
  if (TypeOf(first) == kObjGiven && IsUndefined(GetChild(first, 0)))
    Select(GetChild(first, 0), -1);
}

// Keeps the current notebook of the caller.
class CurrentScope {
 public:
  explicit CurrentScope(Notebook* nb) : saved_(Cur().curNotebook) { SetCurrentNotebook(nb); }
  ~CurrentScope() {
    if (saved_ != nullptr) {
      SetCurrentNotebook(saved_);
    } else {
      ClearCurrentNotebook();
    }
  }
  CurrentScope(const CurrentScope&) = delete;
  CurrentScope& operator=(const CurrentScope&) = delete;

 private:
  Notebook* saved_;
};

}  // namespace

std::unique_ptr<Notebook> ReadNotebookStream(oIStream& in, KeySink& keys,
                                             const ReadOptions& options, ReadReport& report) {
  ErrorFrame frame;
  auto nb = std::make_unique<Notebook>();
  {
    CurrentScope current(nb.get());
    ReadScope scope(in, nb.get(), options);
    AllocBudgetScope budget(ReadMemoryBudget(options), kMsgNotebookDataError);
    try {
      ReadHeader(in, *nb, report);
      ClearSelection();
      Select(nb->root, -1);
      ReplayBody(keys, true);
      ItemsAsTheyRead(nb->root);
      report.notes = ReaderNotes();
    } catch (const CalvoraError& e) {
      report.notes = ReaderNotes();
      report.error = e.message();
      if (!options.forceOpen || e.message() == kMsgEmptyNotebookFile) {
        ClearSelection();
        nb.reset();
        throw;
      }
    }
    // The knowledge is built quietly; its encode pass also strips the parentheses that the
    // typed operands brought. Its errors are shown (as notes) and dropped; a cancel is not.
    const auto started = std::chrono::steady_clock::now();
    const int knowledge = RunGuarded([&] { BuildKnowledgeQuiet(nb->root); });
    report.knowledgeSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (knowledge == kMsgUserCancelled) RaiseError(knowledge);
    if (knowledge != 0) report.notes.push_back(knowledge);
    nb->dirty = 0;
    nb->editCount = 0;
    SelectFirstPlaceholder(*nb);
  }
  return nb;
}

std::size_t ReadMemoryBudget(const ReadOptions& options) {
  const std::size_t most = static_cast<std::size_t>(-1) / 2;
  if (options.inputBytes > (most - kReadMemoryBudget) / kReadMemoryPerByte) return most;
  return kReadMemoryBudget + kReadMemoryPerByte * options.inputBytes;
}

std::unique_ptr<Notebook> ReadNotebookText(const std::string& text, KeySink& keys,
                                           const ReadOptions& options, ReadReport& report) {
  oIMemoryStream in(text.data(), text.size());
  ReadOptions sized = options;
  sized.inputBytes = text.size();
  return ReadNotebookStream(in, keys, sized, report);
}

void ReadNotebookRecords(oIStream& in, KeySink& keys, const ReadOptions& options,
                         ReadReport& report) {
  ErrorFrame frame;
  ReadScope scope(in, Cur().curNotebook, options);
  AllocBudgetScope budget(ReadMemoryBudget(options), kMsgNotebookDataError);
  Reader().version = ProgramVersion();
  try {
    ReplayBody(keys, false);
  } catch (...) {
    report.notes = ReaderNotes();
    throw;
  }
  report.notes = ReaderNotes();
}

}  // namespace calvora

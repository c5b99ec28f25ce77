#include "notebook/file/paste_text.h"

#include <cctype>
#include <cstring>

#include "core/knowledge/build_knowledge.h"
#include "core/core_services.h"
#include "core/errors.h"
#include "core/io/stream_memory.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/placement.h"
#include "core/nodes/unique_tree.h"
#include "editing/highlight.h"
#include "editing/keys/key_selection.h"
#include "editing/keys/key_state.h"
#include "editing/keys/obj_edit.h"
#include "editing/selection.h"
#include "editing/selection_matrix.h"
#include "editing/undo_buffer.h"
#include "notebook/current_notebook.h"
#include "notebook/file/editing_key_sink.h"
#include "notebook/file/notebook_reader.h"

namespace calvora {
namespace {

bool IsOperatorChar(int c) { return c && std::strchr("+/*^_~", c) != nullptr; }
bool IsBreakingChar(int c) { return c && std::strchr(" []{}%&\"\\|", c) != nullptr; }
bool IsAsciiLetter(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

struct TextCounts {
  int score = 0, words = 0, digits = 0, lines = 0, balance = 0, nameMarks = 0, asian = 0;
  bool paren = false, url = false;
  std::size_t length = 0;
};

void CountAsian(TextCounts& t, unsigned char c, unsigned char next) {
  if ((c >= 129 && c <= 159) || (c >= 224 && c <= 239 && next >= '@' && next <= '~') ||
      (next >= 128 && next <= 252))
    t.asian += 2;
  else
    t.asian -= 1;
}

void CountChar(TextCounts& t, std::string_view text, std::size_t i, bool asian) {
  const auto c = static_cast<unsigned char>(text[i]);
  const auto next = static_cast<unsigned char>(i + 1 < text.size() ? text[i + 1] : 0);
  if (IsOperatorChar(c)) ++t.score;
  if (IsBreakingChar(c)) --t.score;
  if (c == '\'') {
    if (IsAsciiLetter(next)) ++t.nameMarks;
    else t.score -= 100;
  }
  if (c == '?' && next >= 'a' && next <= 'z') ++t.score;
  // Blanks separate numbers as tabs do: they lower the operator score but are no words.
  if ((IsAsciiLetter(c) && c != 'e' && c != 'E') || IsOperatorChar(c) || (IsBreakingChar(c) && c != ' ') ||
      c == '(' || c == ')' || c == '\'' || c == '?')
    ++t.words;
  if (std::isdigit(c)) ++t.digits;
  if (c == '\r' || (c == '\n' && (i == 0 || text[i - 1] != '\r'))) ++t.lines;
  if (c == '(') {
    ++t.balance;
    t.paren = true;
  }
  if (c == ')') {
    --t.balance;
    t.paren = true;
  }
  if (asian) CountAsian(t, c, next);
}

TextCounts CountText(std::string_view text, bool asian) {
  TextCounts t;
  std::size_t i = 0;
  for (; i < text.size() && text[i] != '\0'; ++i) {
    if (text.compare(i, 3, "://") == 0) {
      t.url = true;
      break;
    }
    CountChar(t, text, i, asian);
  }
  t.length = i;
  return t;
}

// The scratch cell of a paste into a matrix, and the matrix and block it goes to.
struct MatrixPaste {
  ObjHandle matrix;
  MatrixRange block;
  bool whole = false;
  UniqueTree savedCell;
};

bool StartMatrixPaste(MatrixPaste& m, std::string& text) {
  SelList* list = CurrentSelList();
  if (!list || !list->slots[0].obj || TypeOf(list->slots[0].obj) != kObjMatrix ||
      ChildCount(list->slots[0].obj) == 0)
    return false;
  SelRec& entry = list->slots[0];
  m.matrix = entry.obj;
  m.block = SelMatrixRange(m.matrix, entry.range);
  m.whole = IsWholeMatrix(m.matrix, m.block);
  m.savedCell.reset(DupObj(GetChild(m.matrix, 0)));
  SetSelRec(entry, GetChild(m.matrix, 0), kSelWhole);
  NumbersToMatrixText(text);
  return true;
}

ObjHandle Unwrapped(ObjHandle node) {
  while (TypeOf(node) == kObjParens && ChildCount(node) == 1) {
    ObjHandle inner = GetChild(node, 0);
    PutSlot(node, 0, kNoObj);
    DisposeObj(node);
    node = inner;
  }
  return node;
}

void EndMatrixPaste(MatrixPaste& m) {
  ObjHandle content = GetChild(m.matrix, 0);
  PutSlot(m.matrix, 0, m.savedCell.release());
  UniqueTree pasted(Unwrapped(content));
  ClearSelection();
  if (!m.whole) {
    PasteIntoMatrix(m.matrix, m.block, pasted.release());
    std::int32_t code = kSelWhole;
    PackMatrixRange(m.block, &code);
    Select(m.matrix, code);
    NoteObjChanged(m.matrix);
    return;
  }
  ObjHandle placed = pasted.release();
  ReplaceInParent(m.matrix, placed);
  Select(placed, kSelWhole);
  NoteObjChanged(placed);
}

// Every selected part is saved for undo, and moved out of a conclusion into a given.
void SaveSelectedForUndo() {
  UndoReset();
  SelList* list = CurrentSelList();
  for (int i = 0; list && list->slots[i].obj; ++i) {
    ObjHandle node = list->slots[i].obj;
    if (!SelEntryLive(list->slots[i])) continue;
    if (ParentOf(node)) UndoSave(ParentOf(node), IndexInParent(node));
    ConclusionToGiven(node);
  }
}

// Typing into a part inside an expression: a fresh pair of parentheses takes its place.
void OpenParenthesesAtPart() {
  SelList* list = CurrentSelList();
  if (!list || !list->slots[0].obj || IsProp(list->slots[0].obj)) return;
  const bool placeholder = TypeOf(list->slots[0].obj) == kObjUndefined;
  KeySelection('(');
  if (!placeholder) KeySelection(8);
}

// The sink of pasted text: as a file's, but the changes are noticed and redrawn.
class PasteKeySink : public EditingKeySink {
 public:
  void BeginReplay() override {
    EditingKeySink::BeginReplay();
    Keys().quietEditing = false;
  }
};

}  // namespace

char ClassifyText(std::string_view text, bool asian) {
  const TextCounts t = CountText(text, asian);
  if (t.asian > 0) return 'j';
  const auto length = static_cast<long>(t.length);
  if (length < 2L * t.digits && length < 64L * t.lines && t.words == 0) return 'n';
  if (t.url) return 0;
  int score = t.score;
  if (t.paren) score += 20;
  if (t.balance != 0) score -= 100;
  if (t.nameMarks > 0) score += 3;
  if (t.nameMarks % 2 == 1) score += 10;
  return score > 0 ? 't' : 0;
}

void NumbersToMatrixText(std::string& text) {
  if (text.size() < 3) return;
  int score = 0;
  for (unsigned char c : text) {
    if (std::isdigit(c) || c == '.' || c == '-' || c == 'e' || c == 'E') ++score;
    else if (c == '\r' || c == '\t') score += 3;
    else if (IsAsciiLetter(c) || c == '@' || c == '#' || c == 162 || c == 210) --score;
  }
  if (score < 0) return;
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;  // one line end
    out += c == '\r' || c == '\n' ? ';' : c == '\t' ? ',' : c;
  }
  for (std::size_t i = out.size(); i-- > 0 && (out[i] == ';' || out[i] == ',');) out[i] = ' ';
  text = out;
}

void ReplayNotebookText(const std::string& source) {
  std::string text = source;
  MatrixPaste matrix;
  const bool intoMatrix = StartMatrixPaste(matrix, text);
  SaveSelectedForUndo();
  KeyState& k = Keys();
  k.undoEnabled = false;
  k.quietEditing = false;
  if (!intoMatrix) OpenParenthesesAtPart();
  oIMemoryStream in(text.data(), text.size());
  PasteKeySink keys;
  ReadOptions options;
  options.pasting = true;
  ReadReport report;
  ReadNotebookRecords(in, keys, options, report);
  if (intoMatrix) EndMatrixPaste(matrix);
  SelList* list = CurrentSelList();
  if (list && list->slots[0].obj && SelEntryLive(list->slots[0]))
    GetCoreServices().InvalChange(list->slots[0].obj);
  else
    GetCoreServices().InvalidateNotebook(nullptr);
}

void PasteNotebookText(const std::string& text) {
  ShowHilite(false);
  const int raised = RunGuarded([&] { ReplayNotebookText(text); });
  ClearErrorFlag();
  RefreshNotebookAfterPaste();
  ShowHilite(true);
  RaiseIfError(raised);
}

void RefreshNotebookAfterPaste() {
  // The knowledge is rebuilt quietly: pasted names are bound (new ones asked about) and the
  // encode pass tidies the typed text.
  RunGuarded([] {
    if (Cur().curRoot) BuildKnowledgeQuiet(Cur().curRoot);
  });
  ClearErrorFlag();
  GetCoreServices().RelayoutNotebook(Cur().curNotebook);
  GetCoreServices().InvalidateNotebook(Cur().curNotebook);
  GetCoreServices().MarkNotebookChanged(Cur().curNotebook);
  RefreshSelectionAfterPaste();
}

}  // namespace calvora

#include "editing/textcmds/text_command.h"

#include <algorithm>
#include <utility>

#include "core/command_actions.h"
#include "core/errors.h"
#include "core/user_abort.h"
#include "core/user_services.h"
#include "display/objects/highlight.h"
#include "display/objects/leaf.h"
#include "display/objects/row.h"
#include "display/objects/style_table.h"
#include "display/objects/text_selection.h"
#include "display/objects/word.h"
#include "display/templates/matrix.h"
#include "display/templates/template.h"
#include "editing/editing_services.h"
#include "editing/text/text_insert.h"
#include "editing/text/text_typing.h"
#include "editing/textcmds/text_cmd_state.h"
#include "message_numbers.h"
#include "ports/ports/fonts.h"

namespace calvora {

namespace {

constexpr std::uint16_t kCodeTab = 0x6304;
constexpr std::uint16_t kBit15 = 0x8000;
constexpr std::uint16_t kBit14 = 0x4000;
constexpr std::uint16_t kBit13 = 0x2000;

// The one slot through which every command lends its item's tree.
struct LendingSlot {
  std::unique_ptr<eExpr> slot;
  TextCommandTarget* target = nullptr;
};
LendingSlot& Lending() {
  static LendingSlot lending;
  return lending;
}

// Releases the selection snapshot when the command leaves early (an error).
struct SnapshotGuard {
  TextEditState& ed;
  ~SnapshotGuard() {
    if (ed.snapshotTaken) FreeSelectionSnapshot(ed);
  }
};

// A caret after position 0 comes to cover what precedes it: the character or item, the
// whole word for a variable name, the digits and points of a number.
TextSelRec AdjustForBit15(TextCommandRun& run, TextSelRec r) {
  if (r.start != r.end || r.start <= 0 || !r.owner) return r;
  r.start -= 1;
  if (r.owner->isWord()) {
    auto* w = static_cast<eWord*>(r.owner);
    ExprDisplayState* st = run.target.displayState();
    const std::string_view t = w->text();
    if (st && w->isVariable(*st)) {
      r.start = 0;
      r.end = static_cast<int>(t.size());
    } else if (r.start < static_cast<int>(t.size()) &&
               (CharClassOf(static_cast<unsigned char>(t[r.start])) == 1 || t[r.start] == '.')) {
      while (r.start > 0 &&
             (CharClassOf(static_cast<unsigned char>(t[r.start - 1])) == 1 || t[r.start - 1] == '.'))
        --r.start;
    }
  }
  if (r.owner->isString()) {
    eExpr* item = r.owner->child(r.start);
    if (item && (item->isSpace() || item->isTab())) r.start += 1;
  }
  return r;
}

void RunTextCommandOnRecord(TextCommandRun& run) {
  TextEditState& ed = run.ed;
  ed.code = run.code;
  ed.current = run.record;
  if ((run.code & kBit14) == 0) {
    if (run.record.owner) run.record.owner->keystroke(ed);
  } else if (run.code & kBit13) {
    EditTextSelection(run);
  } else {
    InsertForCode(run);
  }
}

// 0x6101-0x6104: the file commands new, open, save and save as.
std::uint16_t FileCommandOf(std::uint16_t code) {
  switch (code) {
    case 0x6101: return 0x7560;
    case 0x6102: return 0x7561;
    case 0x6103: return 0x7563;
    case 0x6104: return 0x7564;
    default: return 0;
  }
}

enum class Pre { kHandled, kContinue };

Pre PreTextCommand(TextCommandRun& run) {
  const std::uint16_t code = run.code;
  TextEditState& ed = run.ed;
  if ((code & 0xFF00) == 0x6000) {
    const int entry = code & 31;
    dobj::ChooseStyleEntry(entry);
    ed.typingStyle = dobj::Chosen().style;
    return Pre::kContinue;
  }
  if ((code & 0xFF00) == 0x6700) {
    ed.typingColour = code & 0xFF;
    return Pre::kContinue;
  }
  if (std::uint16_t file = FileCommandOf(code)) {
    RunCodeAction(file);
    return Pre::kHandled;
  }
  switch (code) {
    case 0x5401: return AskCellNumbering() ? Pre::kContinue : Pre::kHandled;
    case 0: return Pre::kHandled;
    case 0x6111:
      UndoTextEdit(ed, run.target);
      return Pre::kHandled;
    case 0x6113:  // cut: the deletion follows only when the copy was made
      return run.target.itemCommand(code) ? Pre::kContinue : Pre::kHandled;
    case 0x6114: case 0x6125: case 0x6124: case 0x6115: case 0x6302: case 0x6307: case 0x6641:
      run.target.itemCommand(code);
      return Pre::kHandled;
    case 0x6203:
      GetEditingServices().SelectionCommand(code);
      return Pre::kHandled;
    case 0x6400: return AskStyleForSelection(ed) == 0 ? Pre::kHandled : Pre::kContinue;
    case 0x6611:
      DoUnmark(run.session);
      return Pre::kHandled;
    default: return Pre::kContinue;
  }
}

int SnapshotKindFor(std::uint16_t code, int kind) {
  if (code == 0x6602) return 2;
  if (code == 0x6603) return 3;
  if ((code & 0x3FFF) == 0) return 0;
  return kind;
}

// The caret at the end of the text when nothing is selected: the end of the tree, or of the
// last cell when the tree is one matrix.
TextSelRec EndSelection(eHeader& root) {
  eExpr* tree = root.child(0);
  if (!tree) return {};
  if (tree->isString() && tree->count() == 1 && tree->child(0) && tree->child(0)->isMatrix()) {
    eExpr* m = tree->child(0);
    if (eExpr* last = m->child(m->count() - 1)) return last->getEndSel();
  }
  return tree->getEndSel();
}

void InsertTab(TextCommandRun& run) {
  TextEditState& ed = run.ed;
  ResetTypingStyle(ed);
  const TextSelRec first = ed.snapshot.front();
  ed.snapshot.resize(1);  // one tab, at the first record; the caret after it stays
  const dobj::StyleRecord unchanged = dobj::UnchangedStyle();
  InsertAtSel(run.session, NewPseudo('T', &unchanged, GetSelColor(ed, first)), false);
}

void FinishCommand(TextCommandRun& run) {
  TextEditState& ed = run.ed;
  if (ed.snapshotTaken) FreeSelectionSnapshot(ed);
  if (!ed.batch) MergeSelectedWords(ed);
  if (run.styleChanged) ResetTypingStyle(ed);
  if (!ed.batch) {
    UpdateTypingStyle(ed);
    SetTypingFont(false, true);
  }
  if (run.styleChanged) ResetTypingStyle(ed);
}

}  // namespace

TargetSession::TargetSession(TextEditState& ed, TextCommandTarget& target)
    : session_{ed, nullptr, nullptr, {}}, target_(target) {
  LendingSlot& l = Lending();
  previousTarget_ = l.target;
  previousTree_ = l.slot.release();
  l.slot.reset(target.root());
  l.target = &target;
  session_.root = &l.slot;
  session_.shown = target.displayState();
  session_.giveRoot = [&target](std::unique_ptr<eExpr> tree) {
    target.setRoot(std::unique_ptr<eHeader>(static_cast<eHeader*>(tree.release())));
  };
}

TargetSession::~TargetSession() {
  // The slot lends again what it lent before; the item owns its tree. A session nested in
  // one of the same item lends that item's root as it is now (an undo may have replaced it).
  LendingSlot& l = Lending();
  l.slot.release();
  l.slot.reset(previousTarget_ == &target_ ? target_.root() : previousTree_);
  l.target = previousTarget_;
}

bool UndoTextEdit(TextEditState& ed, TextCommandTarget& target) {
  TargetSession s(ed, target);
  if (!UndoTextEdit(s.get())) return false;
  target.relayout();
  target.scrollToSelection();
  return true;
}

bool DoTextCommand(TextEditState& ed, TextCommandTarget& target, std::uint16_t code, int kind) {
  eHeader* root = target.root();
  if (!root) return false;
  TargetSession session(ed, target);
  TextCommandRun run{ed, target, session.get()};
  run.code = code;
  if (PreTextCommand(run) == Pre::kHandled) return true;
  // The edit hides the selection on the screen when it begins; it shows again at the end.
  const bool hides = session.get().shown && ed.openEdits == 0 && !TextEdits().batchEditOpen;
  {
    TextEditBracket bracket(session.get(), SnapshotKindFor(code, kind));
    SnapshotGuard guard{ed};
    std::vector<TextSelRec>& records = SnapshotSelections(ed);
    if (records.empty()) records.push_back(EndSelection(*root));
    if (code == kCodeTab) {
      InsertTab(run);
    } else {
      // By index: an edit moves the later records to the rows that replace theirs.
      for (std::size_t i = 0; i < ed.snapshot.size(); ++i) {
        const TextSelRec r = ed.snapshot[i];
        if (!r.owner) continue;
        run.code = code;
        run.record = r;
        run.recordIndex = i;
        if (run.code & kBit15) {
          run.record = AdjustForBit15(run, r);
          run.code &= static_cast<std::uint16_t>(~kBit15);
        }
        RunTextCommandOnRecord(run);
        CheckUserAbort();
      }
    }
    FinishCommand(run);
    bracket.finish(target.root());
  }
  target.relayout();
  target.scrollToSelection();
  if (ExprDisplayState* st = hides ? target.displayState() : nullptr) {
    DrawTextSelections(ed, *st, true, true);
    ed.caretsShown = true;
  }
  if (run.notInMatrix) RaiseError(kMsgNotInMatrix);
  return true;
}

}  // namespace calvora

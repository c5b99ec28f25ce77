// The edit commands of typeset text (0x6000-0x7FFF): styles, colours, deletion, selection
// moves, new lines and fields, nudges and template options; and the style dialog over the
// selection.
#include <algorithm>
#include <string>

#include "editing/textcmds/text_style_question.h"
#include "core/user_services.h"
#include "display/objects/leaf.h"
#include "display/objects/row.h"
#include "display/objects/style_table.h"
#include "display/objects/text_selection.h"
#include "display/objects/word.h"
#include "display/templates/new_line.h"
#include "display/templates/template.h"
#include "editing/editing_services.h"
#include "editing/text/text_insert.h"
#include "editing/textcmds/text_cmd_state.h"

namespace calvora {

namespace {

constexpr int kStrStylePrompt = 80;

void Beep() { GetUserServices().Beep(); }

// A word at the caret gives way to its parts: the selected characters removed, the word
// split at the caret. The row and the item position of the caret in it are returned.
eString* BreakWordAtCaret(TextEditState& ed, eWord* w, int start, int end, int* position) {
  auto* row = dynamic_cast<eString*>(w->parent());
  if (!row) return nullptr;
  const int k = w->index();
  if (end > start) w = w->replaceText(start, end, "");
  const int length = w->length();
  if (length == 0) {
    row = row->replaceRange(k, k + 1, 0);
    *position = k;
  } else if (start <= 0) {
    *position = k;
  } else if (start >= length) {
    *position = k + 1;
  } else {
    std::unique_ptr<eExpr> tail = w->copy();
    auto* rest = static_cast<eWord*>(tail.get());
    rest->replaceText(0, start, "");
    w->replaceText(start, length, "");
    row = row->replaceRange(k + 1, k + 1, 1);
    row->setChild(k + 1, std::move(tail));
    *position = k + 1;
  }
  (void)ed;
  return row;
}

// New line or new field at the record: the text breaks at the caret in the nearest node
// above it that can break it.
void NewLineAt(TextEditState& ed, const TextSelRec& r, bool newLine) {
  eExpr* owner = r.owner;
  const int start = std::min(r.start, r.end), end = std::max(r.start, r.end);
  eString* row = nullptr;
  int position = start;
  if (owner->isWord()) {
    row = BreakWordAtCaret(ed, static_cast<eWord*>(owner), start, end, &position);
  } else if (owner->isString()) {
    row = static_cast<eString*>(owner);
    if (end > start) row = row->replaceRange(start, end, 0);
  } else if (NewLineOrField(ed, *owner, -1, newLine)) {
    return;
  }
  if (!row) return;
  ed.current = {row, position, position};
  eExpr* child = row;
  for (eExpr* up = row->parent(); up; child = up, up = up->parent()) {
    if (up->isString()) {
      ed.current = {up, child->index(), child->index()};
      continue;
    }
    if (NewLineOrField(ed, *up, child->index(), newLine)) return;
  }
  Beep();
}

void SetOptionAt(TextEditState& ed, const TextSelRec& r, bool on) {
  eExpr* owner = r.owner;
  auto* t = owner->parent() && owner->parent()->isTemplate() ? static_cast<eTemplate*>(owner->parent()) : nullptr;
  if (!t) {
    Beep();
    return;
  }
  t->setOption(ed, on, owner->index());
}

// The arrow moves extend the selection while Shift is held.
class ShiftForMove {
 public:
  ShiftForMove(TextEditState& ed, std::uint16_t code) : ed_(ed), saved_(ed.shift) {
    if (code >= 0x6310 && code <= 0x6313) ed.shift = GetUserServices().HeldModifiers().shift;
  }
  ~ShiftForMove() { ed_.shift = saved_; }
  ShiftForMove(const ShiftForMove&) = delete;
  ShiftForMove& operator=(const ShiftForMove&) = delete;

 private:
  TextEditState& ed_;
  bool saved_;
};

bool MoveOrSelect(TextCommandRun& run) {
  TextEditState& ed = run.ed;
  const TextSelRec& r = run.record;
  eExpr* o = r.owner;
  const ShiftForMove shift(ed, run.code);
  switch (run.code) {
    case 0x6300: ResetTypingStyle(ed), o->splitSel(ed, r); return true;
    case 0x6301: ResetTypingStyle(ed), o->widenSel(ed, r); return true;
    case 0x6303: ResetTypingStyle(ed), o->narrowSel(ed, r); return true;
    case 0x6305: ResetTypingStyle(ed), o->exitToParent(ed, r); return true;
    case 0x6310: ResetTypingStyle(ed), o->moveLeft(ed, r, r); return true;
    case 0x6311: ResetTypingStyle(ed), o->moveRight(ed, r, r); return true;
    case 0x6312: ResetTypingStyle(ed), o->moveUp(ed, r); return true;
    case 0x6313: ResetTypingStyle(ed), o->moveDown(ed, r); return true;
    default: return false;
  }
}

bool Nudges(TextCommandRun& run) {
  const TextSelRec& r = run.record;
  switch (run.code) {
    case 0x6501: NudgeSelection(run, r, -1, 0); return true;
    case 0x6502: NudgeSelection(run, r, 1, 0); return true;
    case 0x6503: NudgeSelection(run, r, 0, -1); return true;
    case 0x6504: NudgeSelection(run, r, 0, 1); return true;
    case 0x6511: ResetNudge(run, r, false); return true;
    case 0x6512: ResetNudge(run, r, true); return true;
    default: return false;
  }
}

}  // namespace

void EditTextSelection(TextCommandRun& run) {
  TextEditState& ed = run.ed;
  const TextSelRec& r = run.record;
  const std::uint16_t code = run.code;
  ed.current = r;
  if ((code & 0xFF00) == 0x6000 || code == 0x6400 || code == 0x6401) return ApplyStyleToSelection(run, r);
  if ((code & 0xFF00) == 0x6700) return SetSelColor(run.session, r, code & 0xFF);
  if (MoveOrSelect(run) || Nudges(run)) return;
  switch (code) {
    case 0x6113: case 0x6116: r.owner->backspace(ed, 0); return;
    case 0x6153: return;  // the display classes keep no change command of their own
    case 0x6602:
      ResetTypingStyle(ed);
      r.owner->backspace(ed, -1);
      return;
    case 0x6603: return NewLineAt(ed, r, true);
    case 0x6604: return NewLineAt(ed, r, false);
    case 0x6620: return SetOptionAt(ed, r, true);
    case 0x6621: return SetOptionAt(ed, r, false);
    default: Beep(); return;
  }
}

void ApplyStyleToSelection(TextCommandRun& run, const TextSelRec& record) {
  TextEditState& ed = run.ed;
  if (!record.owner) return;
  const bool savedBatch = ed.batch;
  ed.batch = true;
  const dobj::ChosenStyle& chosen = dobj::Chosen();
  bool restyled = false;
  const auto restyle = [&](eExpr& n) {
    auto* leaf = dynamic_cast<eChar*>(&n);
    if (!leaf) return;
    if (chosen.plainBase) leaf->style = dobj::PackStyle(dobj::UnchangedStyle());
    else leaf->setFont(chosen.style);
    InvalidateUp(leaf);
    restyled = true;
  };
  ed.inserted = {};
  if (record.owner->isWord() || record.owner->isString())
    record.owner->traverseSel(ed, record, true, true, nullptr, restyle, nullptr);
  else
    record.owner->traverse(true, true, nullptr, restyle);
  const TextSelRec result = ed.inserted.owner ? ed.inserted : record;
  RelayoutAfterTextEdit(ed, result.owner);
  // A caret restyles nothing: the typing style stays for the next key typed.
  if (restyled) run.styleChanged = true;
  ed.batch = savedBatch;
  AddSelectionRecord(ed, result);
}

int AskStyleForSelection(TextEditState& ed) {
  dobj::ChosenStyle& chosen = dobj::Chosen();
  dobj::StyleRecord style = dobj::UnsetStyle();
  bool first = true;
  for (const TextSelRec& r : ed.selections) {
    if (!r.owner) continue;
    CollectSelectionStyle(ed, r, style, first, true);
    first = false;
  }
  dobj::NormalizeStyle(style);
  TextStyleQuestion question;
  question.style = &style;
  question.relative = true;
  question.prompt = kStrStylePrompt;
  const int result = GetUserServices().RunDialog(kDialogTextStyle, question);
  if (result <= 0) return 0;  // cancelled, or the dialog cannot be shown
  chosen.style = style;
  chosen.plainBase = false;
  ed.typingStyle = style;
  return result;
}

}  // namespace calvora

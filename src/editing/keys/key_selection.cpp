#include "editing/keys/key_selection.h"

#include <array>

#include "core/notebook_settings.h"
#include "core/nodes/constructors.h"
#include "core/core_services.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/obj_types.h"
#include "core/nodes/placement.h"
#include "core/nodes/unique_tree.h"
#include "core/user_abort.h"
#include "core/user_services.h"
#include "editing/editing_services.h"
#include "editing/keys/char_tables.h"
#include "editing/keys/command_codes.h"
#include "editing/keys/key_handlers.h"
#include "editing/keys/key_state.h"
#include "editing/keys/obj_edit.h"
#include "editing/selection.h"
#include "editing/undo_buffer.h"
#include "core/command_table.h"

namespace calvora {
namespace {

using KeyFn = void (*)(SelRec&);

// The default entry: a type that takes no keys.
void UnKey(SelRec& entry) {
  CALVORA_INTERNAL_CHECK("UnKey");
  Select(entry.obj, entry.range);
}

std::array<KeyFn, kObjTypeCount> MakeKeyTable() {
  std::array<KeyFn, kObjTypeCount> t{};
  t.fill(&UnKey);
  auto set = [&t](const char* types, KeyFn fn) {
    for (const char* c = types; *c; ++c) t[static_cast<std::size_t>(TypeIndex(*c))] = fn;
  };
  set("!#$%&()-/:;<=>[\\]^_acdfjlpsx{|", &KeyMath);
  set("*+,", &KeyNary);
  set("m", &KeyMatrix);
  set("?", &KeyUndefined);
  set("'", &KeyName);
  set("n", &KeyNumberText);
  set("i", &KeyInteger);
  set("r", &KeyReal);
  set("v", &KeyRef);
  set("`", &KeyWildcard);
  set("ABCDFGHILMNOPQRSTVXYZ", &KeyItem);
  return t;
}

const std::array<KeyFn, kObjTypeCount>& KeyTable() {
  static const std::array<KeyFn, kObjTypeCount> table = MakeKeyTable();
  return table;
}

// The selection codes that KeyGeneric hands to the selection commands.
bool SelectionCommand(std::int32_t code, SelRec& entry) {
  switch (code) {
    case kCodeSelectInside: SelectInside(entry, false); return true;
    case kCodeSelectFirst: SelectInside(entry, true); return true;
    case kCodeSelectOutside: SelectOutside(entry); return true;
    case kCodeSelectStatement: SelectProp(entry); return true;
    case kCodeSelectRelation: SelectRelation(entry); return true;
    case kCodeSelectAll: SelectAllProps(); return true;
    case kCodeLineStart: case kCodeLineEnd: case kCodePageUp: case kCodePageDown:
    case kCodeNotebookStart: case kCodeNotebookEnd:
      Select(entry.obj, entry.range);
      return true;
    default: return false;
  }
}

void TypeNewLeaf(ObjHandle leaf, SelRec& entry, std::int32_t caretRange) {
  InsertTyped(leaf, entry, leaf, caretRange);
}

}  // namespace

// Only codes that type something make a new place to type; selection moves, deletions and
// commands that do nothing on expressions leave an empty selection as it is.
bool MayStartTyping(std::int32_t code) {
  if (code >= 0x20 && code <= 0xFF) return code != kCharBackquote && code != ':';
  std::int32_t family = code & 0xFF00;
  if (family == 0x4000 || family == 0x4200 || family == 0x4300 || family == 0x4600 ||
      family == 0x4800)
    return true;  // templates and operators
  if ((code & 0xFF00) == 0x5200 || (code & 0xFF00) == 0x5500 || (code & 0xFF00) == 0x5600)
    return true;  // matrices, wildcards, declared names
  return code == kCodeRandomNumber;
}

// Backspace with the caret before a node, and Delete with it after one, delete what lies on
// the caret's other side: the caret first steps that way (into the neighbour's text or past
// its end), so the node the caret stands beside is kept. With nothing on that side in the
// statement the caret stays and nothing is deleted.
bool DeletesAcrossCaret(SelRec& entry) {
  std::int32_t code = Keys().curKeyCode;
  bool back = code == kCodeDelete && entry.range == kSelBefore;
  bool forward = code == kCodeClear && entry.range == kSelAfter;
  if (!back && !forward) return false;
  SelRec at = entry;
  for (int step = 0; step < 16; ++step) {
    SelRec next;
    if (!FindCaretMove(at, back ? 0 : 1, &next)) break;
    at = next;
    if (at.range != (back ? kSelBefore : kSelAfter)) {
      KeyObj(at);
      return true;
    }
  }
  Select(entry.obj, entry.range);
  return true;
}

void KeyObj(SelRec& entry) {
  if (IsBadSelEntry(entry)) return;  // freed by an earlier handler of the same key
  if (DeletesAcrossCaret(entry)) return;
  int i = TypeIndex(TypeOf(entry.obj));
  if (i < 0) {
    CALVORA_INTERNAL_CHECK("KeyObj type");
    return;
  }
  KeyTable()[static_cast<std::size_t>(i)](entry);
}

void InsertTyped(ObjHandle newNode, SelRec& entry, ObjHandle caretNode, std::int32_t caretRange) {
  UniqueTree owned(newNode);
  ObjHandle node = entry.obj;
  CheckReplayDepth(node);
  if (IsRunNary(node) && IsRunRange(entry.range)) {
    int n = ChildCount(node);
    int s = SelStart(entry, n), e = SelEnd(entry, n);
    if (e > n) e = n;
    PrepareObjEdit(node);
    if (s == 0 && e >= n) {
      ObjHandle placed = owned.release();
      ReplaceInParent(node, placed);
      TruncateBadSelection();
      Select(caretNode, caretRange);
      NoteObjChanged(placed);
      return;
    }
    if (e > s) DeleteChildRange(node, s, e);
    ObjHandle placed = owned.release();
    InsertChild(node, s, placed);
    TruncateBadSelection();
    Select(caretNode, caretRange);
    NoteObjChanged(placed);
    return;
  }
  int side = SideOfSelection(entry);
  if (side != 0) {
    KeyState& k = Keys();
    k.typedOp = kObjProduct;
    k.typedOpFlag = false;
    InsertByPrecedence(entry, owned.release(), side > 0, caretNode, caretRange);
    return;
  }
  PrepareObjEdit(node);
  ObjHandle placed = owned.release();
  ReplaceInParent(node, placed);
  TruncateBadSelection();
  Select(caretNode, caretRange);
  NoteObjChanged(placed);
}

void KeyGeneric(SelRec& entry) {
  std::int32_t code = Keys().curKeyCode;
  std::int32_t family = code & 0xF000;
  if (family == 0x4000 && TypeTemplate(entry)) return;
  if ((code & 0xFF00) == 0x5600 && TypeDeclaredName(entry)) return;
  if ((code & 0xFF00) == 0x5500 && TypeWildcard(entry)) return;
  if ((code & 0xFF00) == 0x5200) {
    NewMatrixAt(entry);
    return;
  }
  int cls = KeyCharClass(code);
  if (code > 0 && code <= 0xFF) {
    char c = static_cast<char>(code);
    if (cls == kKeyClassLetter) {
      const char text[2] = {c, 0};
      TypeNewLeaf(MakeName(text), entry, RunRange(1, 1));
      return;
    }
    if (cls == kKeyClassDigit) {
      const char text[2] = {c, 0};
      TypeNewLeaf(MakeNumber(text), entry, RunRange(1, 1));
      return;
    }
    if (c == '?') {
      TypeNewLeaf(MakeUndefined(), entry, RunRange(0, 1));
      return;
    }
    if (cls == kKeyClassOperator) {
      TypeOperator(entry);
      return;
    }
    if (cls == kKeyClassClosing) {
      StepOutOfSlot(entry);
      return;
    }
  }
  if (SelectionCommand(code, entry)) return;
  switch (code) {
    case kCodeMatrixRow:
    case kCodeMatrixColumn:
      if (AddMatrixRowCol(entry)) return;
      break;
    case kCodeOutdent:
    case kCodeIndent:
      GetEditingServices().OutlineCommand(code, FindProp(entry.obj));
      Select(entry.obj, entry.range);
      return;
    case kCodeNumberCells: NumberCell(entry); return;
    case kCodeRandomNumber: TypeRandom(entry); return;
    default:
      if (code > kCodeRandomNumber && code <= kCodeSplitEquation && InternalCode(entry)) return;
      break;
  }
  if (!KeyNavigate(code, &entry)) Select(entry.obj, entry.range);
}

void KeySelection(std::int32_t code) {
  if (DoEditCommand(code)) return;
  KeyState& k = Keys();
  if (k.undoEnabled) UndoReset();
  ScratchSelList scratch;
  SelList& saved = scratch.get();
  SaveSelection(saved);
  ClearSelection();
  if (code == kCodeSelectAll) {
    SelectAllProps();
    return;
  }
  if (IsLineOrPageKey(code)) {
    LineOrPageKey(code, saved);
    return;
  }
  int n = SelCount(saved);
  for (int i = 0; i < n; ++i) {
    k.curKeyCode = code;
    KeyObj(saved.slots[i]);
    CheckUserAbort();
  }
  if (n > 0) return;
  k.curKeyCode = code;
  if (KeyNavigate(code, nullptr)) return;
  if (!MayStartTyping(code)) return;
  bool textItems = CurrentSettingsOrDefaults().returnKeyCode == kCodeNewTextItem;
  if (textItems && GetEditingServices().NewTextItemWithKey(code)) return;
  InsertNewStatementAfter(kNoObj, false);
  SaveSelection(saved);
  ClearSelection();
  k.curKeyCode = code;
  if (SelCount(saved) > 0) KeyObj(saved.slots[0]);
  // Until text items can be made, what was typed goes into a new statement, and the user is
  // told that nothing was lost.
  if (textItems) GetUserServices().ShowError(kMsgNoTextItems);
}

}  // namespace calvora

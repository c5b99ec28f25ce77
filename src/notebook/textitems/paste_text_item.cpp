#include "notebook/textitems/paste_text_item.h"

#include <utility>

#include "core/text/language_class.h"
#include "core/core_services.h"
#include "core/current_state.h"
#include "core/errors.h"
#include "core/knowledge/build_knowledge.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/obj_types.h"
#include "core/nodes/placement.h"
#include "core/nodes/unique_tree.h"
#include "display/build/th2expr.h"
#include "display/items/text_items.h"
#include "display/objects/expr.h"
#include "display/objects/foreign_object.h"
#include "display/objects/leaf.h"
#include "editing/commands/key_map.h"
#include "editing/keys/key_state.h"
#include "editing/keys/obj_edit.h"
#include "editing/selection.h"
#include "editing/text/text_edits.h"
#include "editing/text/text_insert.h"
#include "editing/textcmds/text_command.h"
#include "editing/textitems/text_focus.h"
#include "editing/textitems/text_item_commands.h"
#include "editing/textitems/text_item_input.h"
#include "notebook/encoding/expr_encoding.h"
#include "notebook/file/paste_text.h"
#include "notebook/notebook_services.h"
#include "notebook/notebook_settings.h"

namespace calvora {
namespace {

bool AsianInterface() {
  const char c = GetLanguageClass();
  return c == 'j' || c == 'a';
}

// Text that the notebook reader would take as more than keys: any line opening a record.
bool HoldsRecords(std::string_view text) {
  for (std::size_t at = 0; at < text.size(); ++at)
    if (text[at] == '~' && (at == 0 || text[at - 1] == '\n' || text[at - 1] == '\r')) return true;
  return false;
}

Th2ExprOptions CurrentTh2Options() { return Th2ExprOptionsOf(Cur().curSettings); }

bool IsLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

}  // namespace

void PasteDisplayInTextItem(std::unique_ptr<eExpr> tree) {
  TextEditState* ed = FocusedTextEdit();
  eExpr* root = TextItemTree(FocusedTextItem());
  if (!ed || !root || !tree) return;
  if (ed->selections.empty()) {
    ed->selections.push_back(root->getEndSel());
    ed->current = ed->selections.front();
  }
  TargetSession session(*ed, FocusedTextTarget());
  PasteAtSel(session.get(), std::move(tree));
  RelayoutFocusedTextItem();
}

bool PasteLinearTextAsMath(const std::string& text) {
  ObjHandle item = FocusedTextItem();
  TextEditState* ed = FocusedTextEdit();
  if (!item || !ed || HoldsRecords(text)) return false;
  const std::vector<TextSelRec> selection = ed->selections;
  KeyState& k = Keys();
  const bool undo = k.undoEnabled, quiet = k.quietEditing;
  ObjHandle placeholder;
  {
    ScopedKeyRecording off(false, false);
    placeholder = InsertNewStatementAfter(item, false);
  }
  ObjHandle statement = FindProp(placeholder);
  const int raised = RunGuarded([&] { ReplayNotebookText(text); });
  ClearErrorFlag();
  k.undoEnabled = undo;
  k.quietEditing = quiet;
  // The focus comes back to the item with its old selection.
  SetTextFocus(item);
  if (TextEditState* now = FocusedTextEdit()) {
    for (const TextSelRec& r : selection) now->selections.push_back(r);
    if (!now->selections.empty()) now->current = now->selections.front();
  }
  UniqueTree expression;
  if (statement && IsNode(statement) && ParentOf(statement)) {
    expression = UniqueTree(TakeChild0(statement));
    DeleteChildRange(ParentOf(statement), IndexInParent(statement), IndexInParent(statement) + 1);
  }
  RaiseIfError(raised);
  if (!expression || TypeOf(expression.get()) == kObjUndefined) return false;
  std::unique_ptr<eExpr> tree = Th2Expr(expression.get(), CurrentTh2Options());
  if (!tree) return false;
  PasteDisplayInTextItem(std::move(tree));
  RunGuarded([] {
    if (Cur().curRoot) BuildKnowledgeQuiet(Cur().curRoot);
  });
  ClearErrorFlag();
  GetCoreServices().InvalidateNotebook(nullptr);
  GetCoreServices().MarkNotebookChanged(nullptr);
  return true;
}

void TypeTextIntoTextItem(std::string_view text) {
  TextEditState* ed = FocusedTextEdit();
  if (!ed) return;
  {
    TargetSession session(*ed, FocusedTextTarget());
    BeginBatchTextEdit(session.get());
  }
  const int raised = RunGuarded([&] {
    for (std::size_t i = 0; i < text.size(); ++i) {
      const auto c = static_cast<unsigned char>(text[i]);
      if (IsLeadByte(c) && i + 1 < text.size()) {
        const auto trail = static_cast<unsigned char>(text[++i]);
        TextItemAsianChar(static_cast<std::uint16_t>(c << 8 | trail));
      } else if (c >= 0x20 && c < 0x7F) {
        (void)DoTextItemCommand(MapKeystroke(c));
      }
      if (!FocusedTextEdit()) break;
    }
  });
  ClearErrorFlag();
  if (TextEditState* now = FocusedTextEdit()) {
    TargetSession end(*now, FocusedTextTarget());
    EndBatchTextEdit(end.get());
  } else {
    TextEdits().batchEditOpen = false;
  }
  RaiseIfError(raised);
}

void PasteIntoTextItem(TextItemClip& clip) {
  if (!FocusedTextItem()) {
    DisposeUfo(clip.picture);
    return;
  }
  if (clip.ownFormat) {
    if (auto tree = FindExprEncoding(clip.text)) PasteDisplayInTextItem(std::move(tree));
    return;
  }
  if (!clip.hasText) {
    // A picture: the expression it keeps when that has children, else the picture itself.
    if (clip.carried && clip.carried->count() > 0) {
      DisposeUfo(clip.picture);
      PasteDisplayInTextItem(std::move(clip.carried));
    } else if (clip.picture) {
      PasteDisplayInTextItem(NewUFO(clip.picture, nullptr, 0));
    }
    clip.picture = nullptr;
    return;
  }
  const std::string& text = clip.text;
  const TextItem* record = TextItemRecord(FocusedTextItem());
  if (!record || (record->kind & 0xFF) != 'c' || text.empty()) return;
  if (text.rfind("~Q", 0) == 0) {
    // An item record: the notebook pastes it as items.
    ClearTextFocus();
    PasteNotebookText(text);
    return;
  }
  if (auto tree = FindExprEncoding(text)) {
    PasteDisplayInTextItem(std::move(tree));
    return;
  }
  const char kind = ClassifyText(text, AsianInterface());
  if (kind == 't' && PasteLinearTextAsMath(text)) return;
  if (kind == 'n' && clip.pasteTable) {
    // A table of numbers goes after the item, as a table.
    ObjHandle item = FocusedTextItem();
    ClearTextFocus();
    Select(item, kSelWhole);
    clip.pasteTable();
    return;
  }
  TypeTextIntoTextItem(text);
}

}  // namespace calvora

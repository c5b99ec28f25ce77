#include "editing/textitems/text_focus.h"

#include <memory>
#include <optional>
#include <utility>

#include "core/current_state.h"
#include "core/file_view.h"
#include "core/notebook_settings.h"
#include "core/command_table.h"
#include "core/core_services.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_types.h"
#include "core/user_services.h"
#include "display/items/text_items.h"
#include "display/layout/obj_layout.h"
#include "display/objects/highlight.h"
#include "display/objects/text_click.h"
#include "display/objects/text_selection.h"
#include "display/templates/template.h"
#include "editing/clicks/click_obj.h"
#include "editing/clicks/click_rules.h"
#include "editing/editing_services.h"
#include "editing/keys/key_handlers.h"
#include "editing/selection.h"
#include "editing/text/text_typing.h"
#include "editing/textitems/text_edit_context.h"
#include "editing/textitems/text_item_split.h"
#include "ports/ports/port.h"

namespace calvora {
namespace {

// The item's left and top on the page (false when it is not laid out or not on screen).
bool ItemOrigin(ObjHandle item, Point* out) {
  Zone box;
  if (!GetObjAbsBox(item, &box) || (box.left == -1 && box.top == -1)) return false;
  *out = Point{box.left, box.top};
  return true;
}

// The edit state's re-layout after an edit: the focused item is measured and drawn again.
void AfterTextEdit(eExpr* /*node*/) { RelayoutFocusedTextItem(); }

// A caret or range placed: the view scrolls to it once the command or click that placed it
// has laid the item out again (the tree may still be changing now).
bool& RevealPending() {
  static bool pending = false;
  return pending;
}
void MarkReveal(TextEditState& /*ed*/, const TextSelRec& /*sel*/) { RevealPending() = true; }

// The screen's drawing settings: paragraphs draw from their cached pictures, rulers in the
// notebook's units.
void ForScreen(ExprDisplayState& st) {
  st.cachePictures = true;
  const int units = CurrentSettingsOrDefaults().rulerUnits;
  if (units >= 0 && units <= 3) st.rulerUnits = units;
}

// The area of the current selection in the item's coordinates: the node after the caret
// (or the owner when there is none), widened by a caret's width.
bool SelectionZoneInItem(const TextEditState& ed, ExprDisplayState& st, Point itemOrigin, Zone* out) {
  eExpr* owner = ed.current.owner;
  if (!owner) return false;
  eExpr* node = owner;
  const int at = ed.current.start < owner->count() ? ed.current.start : owner->count() - 1;
  if (at >= 0 && at < owner->count() && owner->child(at)) node = owner->child(at);
  (void)GetExprAbsZone(*node, st);
  *out = Zone{st.zone.left - itemOrigin.x - 1, st.zone.top - itemOrigin.y,
              st.zone.right - itemOrigin.x + 1, st.zone.bottom - itemOrigin.y};
  return true;
}

void RevealFocusedSelection() {
  if (!RevealPending()) return;
  RevealPending() = false;
  ObjHandle item = FocusedTextItem();
  TextFocusState& f = TextFocus();
  if (!item || !ItemOrigin(item, &f.origin)) return;
  Zone zone;
  bool found = false;
  WithFocusedDisplay([&](ExprDisplayState& st) { found = SelectionZoneInItem(f.context.ed, st, f.origin, &zone); });
  if (!found) return;
  Zone page = zone;
  OffsetZone(page, f.origin.x, f.origin.y);
  const Zone visible = ActiveViewZone();
  if (visible.right <= visible.left || ZoneInZone(visible, page)) return;
  GetEditingServices().ScrollToShow(item, zone);
  (void)ItemOrigin(item, &f.origin);
}

// The join deletes the item whose tree the running command still holds: it waits for the
// command's end.
void JoinFocusedWithItemBefore(eExpr* /*root*/) { RequestJoinWithPrevious(); }

// The context starts afresh on the item's root: an empty selection set, the default
// background, the unchanged typing style and no typing colour.
void InitContext(TextEditContext& c, eHeader* root) {
  c.root = root;
  c.ed.selections.clear();
  c.ed.snapshot.clear();
  c.ed.current = {};
  c.ed.inserted = {};
  c.ed.openEdits = 0;
  c.ed.caretsShown = false;
  c.ed.selectionCapacity = 2;
  ResetTypingStyle(c.ed);
  c.ed.afterEdit = &AfterTextEdit;
  c.ed.joinWithItemBefore = &JoinFocusedWithItemBefore;
  c.ed.revealSelection = &MarkReveal;
  c.backRed = c.backGreen = c.backBlue = 255;
  c.backIsDefault = true;
  c.flagA = c.flagB = c.flagD = false;
}

void RefreshFromNotebook(TextFocusState& f) {
  f.context.flagC = CurrentSettingsOrDefaults().showRuler != 0;
  f.container = ParentOf(f.item);
}

class FocusedItemTarget final : public TextCommandTarget {
 public:
  eHeader* root() override { return TextItemRoot(FocusedTextItem()); }
  ExprDisplayState* displayState() override {
    TextFocusState& f = TextFocus();
    if (!FocusedTextItem() || !f.port || ActiveViewPort() != f.port) return nullptr;
    shown_.emplace(*f.port, f.port);
    shown_->setFlags(f.context.flagA, f.context.flagB, f.context.flagC, f.context.flagD);
    shown_->editOrigin = f.origin;
    ForScreen(*shown_);
    return &*shown_;
  }
  bool itemCommand(std::uint16_t code) override {
    ObjHandle item = FocusedTextItem();
    if (!item) return false;
    if (code == kCodeSelectStatement) {
      ClearTextFocus();
      Select(item, kSelWhole);
      return true;
    }
    if (code == kCodeSelectAll) {
      ClearTextFocus();
      SelectAllProps();
      return true;
    }
    return false;
  }
  void setRoot(std::unique_ptr<eHeader> root) override {
    TextFocusState& f = TextFocus();
    TextItem* record = TextItemRecord(f.item);
    if (!record || !root) return;
    root->owner = f.item;
    record->root = std::move(root);
    f.context.root = record->root.get();
  }
  void relayout() override { RelayoutFocusedTextItem(); }
  void scrollToSelection() override { RevealFocusedSelection(); }

 private:
  std::optional<ExprDisplayState> shown_;
};

// Asian text typed through the input method is composed at the caret in the dialog font.
void PlaceInputMethod(TextFocusState& f) {
  const TextEditState& ed = f.context.ed;
  const TextSelRec at = ed.current.owner || ed.selections.empty() ? ed.current : ed.selections.front();
  Zone caret;
  bool found = false;
  WithFocusedDisplay([&](ExprDisplayState& st) { found = TextSelectionZone(st, at, &caret); });
  GetEditingServices().UseInputMethodFont('d', found ? caret : Zone{});
}

// After a click: the typing style is the new selection's, and the view shows the caret.
void AfterClick(TextEditState& ed) {
  UpdateTypingStyle(ed);
  SetTypingFont(false, true);
  RevealFocusedSelection();
  PlaceInputMethod(TextFocus());
}

}  // namespace

ObjHandle FocusedTextItem() {
  TextFocusState& f = TextFocus();
  if (!f.item) return kNoObj;
  if (!IsNode(f.item) || !TextItemRecord(f.item)) {
    // The item was deleted under the focus (its record went with it).
    f.item = kNoObj;
    MutableCurrentState().textFocusItem = kNoObj;
    f.current = nullptr;
    f.context.root = nullptr;
    f.context.ed.selections.clear();
    return kNoObj;
  }
  return f.item;
}

TextEditState* FocusedTextEdit() { return FocusedTextItem() ? &TextFocus().context.ed : nullptr; }

bool WithFocusedDisplay(const std::function<void(ExprDisplayState&)>& f) {
  TextFocusState& s = TextFocus();
  if (!FocusedTextItem() || !s.port) return false;
  // The port of a view that is no longer the active one may be gone: nothing is drawn then.
  if (ActiveViewPort() != s.port) return false;
  ExprDisplayState st(*s.port, s.port);
  st.setFlags(s.context.flagA, s.context.flagB, s.context.flagC, s.context.flagD);
  st.editOrigin = s.origin;
  ForScreen(st);
  f(st);
  return true;
}

void SetTextFocus(ObjHandle item) {
  if (!item || !TextItemRecord(item)) return;
  if (FocusedTextItem() == item) return;
  ClearTextFocus();
  // Selecting nothing in the notebook ends any other focus first; the focus is set after.
  ClearSelection();
  TextFocusState& f = TextFocus();
  InitContext(f.context, TextItemRoot(item));
  f.item = item;
  MutableCurrentState().textFocusItem = item;
  f.current = &f.context;
  f.port = ActiveViewPort();
  RefreshFromNotebook(f);
  (void)ItemOrigin(item, &f.origin);
}

void ClearTextFocus() {
  TextFocusState& f = TextFocus();
  if (!FocusedTextItem()) return;
  WithFocusedDisplay([&](ExprDisplayState& st) { HideTextSelection(f.context.ed, st); });
  f.context.ed.caretsShown = false;
  f.item = kNoObj;
  MutableCurrentState().textFocusItem = kNoObj;
  f.current = nullptr;
  f.context.root = nullptr;
  f.context.ed.selections.clear();
}

void FocusTextItemAll(ObjHandle item) {
  SetTextFocus(item);
  TextFocusState& f = TextFocus();
  if (FocusedTextItem() != item) return;
  eExpr* tree = TextItemTree(item);
  if (!tree) return;
  f.context.ed.selections.clear();
  AddSelection(f.context.ed, tree, 0, tree->count());
  (void)ItemOrigin(item, &f.origin);
  WithFocusedDisplay([&](ExprDisplayState& st) {
    DrawTextSelections(f.context.ed, st, true, true);
    f.context.ed.caretsShown = true;
  });
}

void ClickTextItem(ObjHandle item, Point anchor, Point point, bool doubleClick) {
  SetTextFocus(item);
  TextFocusState& f = TextFocus();
  if (FocusedTextItem() != item) return;
  (void)ItemOrigin(item, &f.origin);
  eHeader* root = TextItemRoot(item);
  if (!root) return;
  TextClick click;
  click.doubleClick = doubleClick;
  click.shift = GetUserServices().HeldModifiers().shift;
  auto place = [&](ExprDisplayState& st) {
    (void)GetExprAbsZone(*root, st);
    // An empty tree still takes clicks over two pixels.
    if (st.zone.right - st.zone.left < 2) st.zone.right = st.zone.left + 2;
    click.point = Point{point.x - st.zone.left, point.y - st.zone.top};
    // The drag's points come in the page's coordinates, as the press did.
    click.viewOrigin = Point{st.zone.left, st.zone.top};
    (void)anchor;
    HideTextSelection(f.context.ed, st);
    ClickTextTree(f.context.ed, st, *root, click);

    DrawTextSelections(f.context.ed, st, true, true);
    f.context.ed.caretsShown = true;
  };
  if (WithFocusedDisplay(place)) {
    AfterClick(f.context.ed);
    return;
  }
  // Without a port (nothing shown), the click is placed on the measuring port.
  if (oMeasurePort* measure = Ports().measurePort) {
    ExprDisplayState st(*measure, nullptr);
    st.editOrigin = f.origin;
    (void)GetExprAbsZone(*root, st);
    click.point = Point{point.x - st.zone.left, point.y - st.zone.top};
    click.viewOrigin = Point{st.zone.left, st.zone.top};
    ClickTextTree(f.context.ed, st, *root, click);
  }
  AfterClick(f.context.ed);
}

void InstallTextItemClickRule() {
  InstallClickRule(kObjTextItem, [](ClickContext& ctx, ObjHandle item, SelRec& out) {
    if (ctx.anchor.x < ctx.current.left + ctx.metrics().iconSize)
      return ClickItemIcon(ctx, item, out, true);
    ClickTextItem(item, ctx.anchor, ctx.point, GetUserServices().DoubleClick());
    ctx.acted = true;
    return true;
  });
}

void BlinkTextCaret() {
  TextFocusState& f = TextFocus();
  if (!FocusedTextItem()) {
    GetEditingServices().UseInputMethodFont('t', Zone{});  // names are typed in the chart font
    return;
  }
  RefreshFromNotebook(f);
  if (!ItemOrigin(f.item, &f.origin)) return;
  PlaceInputMethod(f);
  WithFocusedDisplay([&](ExprDisplayState& st) { BlinkTextSelection(f.context.ed, st); });
}

void InvertFocusedTextSelection() {
  TextFocusState& f = TextFocus();
  if (!FocusedTextItem() || !ItemOrigin(f.item, &f.origin)) return;
  TextEditState& ed = f.context.ed;
  WithFocusedDisplay([&](ExprDisplayState& st) { DrawTextSelections(ed, st, ed.caretsShown, true); });
}

void RelayoutAndRedrawTextItem(ObjHandle item) {
  // The tree loses its layout but the item keeps its place on the page until the change is
  // reported: the area it covers now is drawn again even when its size stays the same.
  if (eHeader* root = TextItemRoot(item)) InvalidateTree(*root);
  GetCoreServices().InvalChange(item);
}

void RelayoutFocusedTextItem() {
  ObjHandle item = FocusedTextItem();
  if (!item) return;
  RelayoutAndRedrawTextItem(item);
  (void)ItemOrigin(item, &TextFocus().origin);
}

TextCommandTarget& FocusedTextTarget() {
  static FocusedItemTarget target;
  return target;
}

}  // namespace calvora

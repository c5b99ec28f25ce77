#include "editing/clicks/rclick_obj.h"

#include "core/file_view.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_types.h"
#include "core/user_services.h"
#include "display/display_services.h"
#include "display/layout/parens.h"
#include "editing/clicks/click_obj.h"
#include "editing/clicks/click_rules.h"
#include "editing/clicks/rclick_command.h"
#include "editing/editing_services.h"
#include "editing/highlight.h"
#include "editing/selection.h"
#include "ports/ports/port.h"

namespace calvora {
namespace {

inline constexpr std::int32_t kContextUndo = MenuCommand(kMenuContext, 1);      // 28161
inline constexpr std::int32_t kTextContextUndo = MenuCommand(kMenuTextContext, 1);  // 28929

// Off the selection, the part a left click there would select becomes the selection, so the
// command chosen from the menu acts on what the user clicked; on the selection it stays.
void SelectPartUnderPointer(const ClickContext& ctx) {
  if (!ctx.root || HitSelection(ctx.point, nullptr, nullptr)) return;
  SelRec entry;
  if (!ClickTreeAt(ctx.root, ctx.point, ctx.point, &entry) || !entry.obj) return;
  // A caret names no part: the node it lies in is the part clicked.
  const bool caret = entry.range == kSelBefore || entry.range == kSelAfter ||
                     (IsRunRange(entry.range) && (entry.range >> 16) == (entry.range & kSelRunEndMask));
  if (caret) entry.range = kSelWhole;
  ShowHilite(false);
  ClearSelection();
  ToggleSelect(entry.obj, entry.range);
  ShowHilite(true);
}

bool UnRClick(ClickContext&, ObjHandle, SelRec&) {
  CALVORA_INTERNAL_CHECK("UnRClick");
  return false;
}

// ---- The mathematics.

bool RClickSubtree(ClickContext& ctx, ObjHandle node, SelRec& out) {
  for (int i = FirstChildIndex(node); i < ChildCount(node); ++i)
    if (RClickObj(ctx, GetChild(node, i), out)) return true;
  return ShowContextMenu(ctx, kMenuContext);
}

bool RClickNegation(ClickContext& ctx, ObjHandle node, SelRec& out) {
  RClickSubtree(ctx, node, out);
  if (ctx.doubleClick && out.obj && ParentOf(out.obj) && TypeOf(ParentOf(out.obj)) == kObjSum)
    SetSelRec(out, ParentOf(out.obj), kSelWhole);
  return true;
}

// A sum or product shows the menu at once, whatever operand lies under the pointer.
bool RClickNary(ClickContext& ctx, ObjHandle, SelRec&) { return ShowContextMenu(ctx, kMenuContext); }

bool RClickMatrix(ClickContext& ctx, ObjHandle node, SelRec& out) {
  for (int i = FirstChildIndex(node); i < ChildCount(node); ++i)
    if (RClickObj(ctx, GetChild(node, i), out)) return true;
  return true;
}

// Names, references and numbers take the click and show nothing.
bool RClickLeaf(ClickContext& ctx, ObjHandle, SelRec&) {
  ctx.acted = true;
  return true;
}

// ---- The items: what they try, then the menu.

bool RClickStatement(ClickContext& ctx, ObjHandle item, SelRec& out) {
  if (ClickStaleConclusion(ctx, item)) return true;
  ObjHandle expr = ChildCount(item) > 0 ? GetChild(item, 0) : kNoObj;
  if (expr && RClickObj(ctx, expr, out)) return true;
  if (ClickBesideExpression(ctx, item, out, RClickObj)) return true;
  return ShowContextMenu(ctx, kMenuContext);
}

bool RClickMenuOnly(ClickContext& ctx, ObjHandle, SelRec&) { return ShowContextMenu(ctx, kMenuContext); }

bool RClickTheory(ClickContext& ctx, ObjHandle item, SelRec& out) {
  if (ClickChildren(ctx, item, FirstProp(item), ChildCount(item) - 1, out, RClickObj)) return true;
  return ShowContextMenu(ctx, kMenuContext);
}

bool RClickDeclaration(ClickContext& ctx, ObjHandle item, SelRec& out) {
  if (ClickChildren(ctx, item, 0, 0, out, RClickObj)) return true;
  if (ClickDeclarationButtons(ctx, item)) return true;
  return ShowContextMenu(ctx, kMenuContext);
}

bool RClickKindItem(ClickContext& ctx, ObjHandle item, SelRec& out) {
  const int last = TypeOf(item) == 'H' ? 1 : 0;
  if (ClickChildren(ctx, item, 0, last, out, RClickObj)) return true;
  if (ClickKindButton(ctx, item)) return true;
  return ShowContextMenu(ctx, kMenuContext);
}

// A text item shows the text menu anywhere on it, its icon strip included.
bool RClickText(ClickContext& ctx, ObjHandle, SelRec&) {
  return ShowContextMenu(ctx, kMenuTextContext);
}

constexpr ObjTypeTable<ClickRule> MakeRClickTable() {
  ObjTypeTable<ClickRule> t{UnRClick};
  for (char c : {'!', '#', '$', '%', '(', ')', ',', '/', ':', ';', '<', '=', '>', '?', '[', '\\', ']',
                 '^', '_', 'a', 'c', 'd', 'f', 'j', 'l', 'p', 's', 'x', '{', '|', '`'})
    t.Install(c, RClickSubtree);
  t.Install(kObjNegate, RClickNegation);
  t.Install(kObjSum, RClickNary);
  t.Install(kObjProduct, RClickNary);
  t.Install(kObjMatrix, RClickMatrix);
  for (char c : {kObjName, kObjVarRef, kObjNumber, kObjInteger, kObjReal}) t.Install(c, RClickLeaf);
  t.Install('A', RClickStatement);
  t.Install('C', RClickStatement);
  t.Install('B', RClickMenuOnly);
  t.Install('M', RClickTheory);
  t.Install('T', RClickTheory);
  t.Install('V', RClickDeclaration);
  t.Install('I', RClickKindItem);
  t.Install('H', RClickKindItem);
  t.Install('Q', RClickText);
  return t;
}

constinit ObjTypeTable<ClickRule> gRClickTable = MakeRClickTable();

}  // namespace

bool ShowContextMenu(ClickContext& ctx, int menu) {
  MenuButton button;
  button.menu = menu;
  button.command = menu == kMenuTextContext ? kTextContextUndo : kContextUndo;
  button.zone = Zone{ctx.point.x - 1, ctx.point.y - 1, ctx.point.x + 1, ctx.point.y + 1, 0, 0};
  ctx.acted = true;
  if (menu == kMenuContext) SelectPartUnderPointer(ctx);
  if (GetEditingServices().TrackMenuButton(button, ctx.point, 0, 0) != 0)
    ctx.menuCommand = button.command;
  return true;
}

bool InstallRClickRule(char type, ClickRule rule) { return gRClickTable.Install(type, rule); }

bool RClickObj(ClickContext& ctx, ObjHandle node, SelRec& out) {
  if (!node) {
    CALVORA_INTERNAL_CHECK("obj");
    return false;
  }
  if (FlagsOf(node) & kFlagHidden) return false;
  ClickZoneScope zone(ctx, ObjPtr(node)->box);
  if (ctx.BothIn(ctx.current)) {
    out = SelRec{kNoObj, 0};
    gRClickTable[TypeOf(node)](ctx, node, out);
    return true;
  }
  ObjHandle parent = ParentOf(node);
  if (!parent || !NeedParens(parent, node)) return false;
  Zone widened = ctx.current;
  const int room = ParenWidthFor(ctx.display, widened.bottom - widened.top);
  widened.left -= room;
  widened.right += room;
  return ctx.BothIn(widened);
}

bool RClickTree(ClickContext& ctx, ObjHandle root, SelRec& out) {
  ctx.current = Zone{};
  ctx.menuCommand = 0;
  out = SelRec{kNoObj, 0};
  return RClickObj(ctx, root, out);
}

bool RightPressAt(ObjHandle root, Point p) {
  const DisplaySettings settings = CurrentDisplaySettings();
  std::int32_t command = 0;
  bool taken = false;
  auto run = [&](DisplayContext& display) {
    ClickContext ctx(display, p, p, GetUserServices().DoubleClick());
    ctx.root = root;
    SelRec out;
    RClickTree(ctx, root, out);
    taken = ctx.acted || out.obj;
    command = ctx.menuCommand;
  };
  if (oGraphPort* port = ActiveViewPort()) {
    DisplayContext display(*port, settings);
    run(display);
  } else if (oMeasurePort* measure = Ports().measurePort) {
    DisplayContext display(*measure, settings);
    run(display);
  }
  if (command) RClickCommand(command);
  return taken;
}

}  // namespace calvora

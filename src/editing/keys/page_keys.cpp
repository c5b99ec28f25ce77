// Home and End put the caret at the start or end of its statement; Ctrl+Home and Ctrl+End at
// the start of the notebook's first item or the end of its last; Page Up and Page Down on the
// item a window's height above or below the caret. The view follows the caret.
#include <vector>

#include "core/file_view.h"
#include "core/nodes/obj.h"
#include "core/current_state.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/core_services.h"
#include "core/nodes/placement.h"
#include "display/layout/obj_layout.h"
#include "editing/editing_services.h"
#include "editing/highlight.h"
#include "editing/keys/command_codes.h"
#include "editing/keys/key_handlers.h"

namespace calvora {
namespace {

// How far a page moves when no view tells its height.
constexpr int kDefaultPage = 400;

// The items of the notebook in reading order, the items of case theories after their
// theory; hidden ones and those not laid out left out.
void ItemsOf(ObjHandle container, std::vector<ObjHandle>& out, int depth = 0) {
  for (int i = FirstProp(container); i < ChildCount(container); ++i) {
    ObjHandle item = GetChild(container, i);
    Zone z;
    if ((FlagsOf(item) & kFlagHidden) || !GetObjAbsBox(item, &z)) continue;
    out.push_back(item);
    if (TypeOf(item) == kObjCaseTheory && depth < 32) ItemsOf(item, out, depth + 1);
  }
}

// The caret at the start or the end of an item: in its expression for a statement, else the
// item whole.
SelRec AtItem(ObjHandle item, bool end) {
  if (IsStatement(item)) {
    ObjHandle expr = GetChild(item, 0);
    return end ? CaretAfter(expr) : CaretBefore(expr);
  }
  return SelRec{item, kSelWhole};
}

// The item a page from the entry: the one whose box holds the point a view's height above or
// below the caret, else the nearest one beyond it, else the first or last item.
ObjHandle PageTarget(const SelRec* from, const std::vector<ObjHandle>& items, bool down) {
  Zone view = ActiveViewZone();
  int page = view.bottom > view.top ? view.bottom - view.top : kDefaultPage;
  int y = view.bottom > view.top ? (down ? view.top : view.bottom) : 0;
  Zone r;
  if (from && GetHiliteRect(from->obj, from->range, &r)) y = (r.top + r.bottom) / 2;
  int target = down ? y + page : y - page;
  if (down) {
    for (ObjHandle item : items) {
      Zone z;
      GetObjAbsBox(item, &z);
      if (z.bottom >= target) return item;
    }
    return items.back();
  }
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    Zone z;
    GetObjAbsBox(*it, &z);
    if (z.top <= target) return *it;
  }
  return items.front();
}

}  // namespace

bool IsLineOrPageKey(std::int32_t code) {
  switch (code) {
    case kCodeLineStart: case kCodeLineEnd: case kCodePageUp: case kCodePageDown:
    case kCodeNotebookStart: case kCodeNotebookEnd:
      return true;
    default: return false;
  }
}

void LineOrPageKey(std::int32_t code, const SelList& saved) {
  const SelRec* from = SelCount(saved) > 0 && SelEntryLive(saved.slots[0]) ? &saved.slots[0] : nullptr;
  std::vector<ObjHandle> items;
  if (ObjHandle root = Cur().curRoot) ItemsOf(root, items);
  ObjHandle item = from ? FindProp(from->obj) : kNoObj;
  SelRec to{};
  switch (code) {
    case kCodeLineStart:
    case kCodeLineEnd:
      if (item) to = AtItem(item, code == kCodeLineEnd);
      break;
    case kCodeNotebookStart:
      if (!items.empty()) to = AtItem(items.front(), false);
      break;
    case kCodeNotebookEnd:
      if (!items.empty()) to = AtItem(items.back(), true);
      break;
    default:
      if (!items.empty()) to = AtItem(PageTarget(from, items, code == kCodePageDown), false);
      break;
  }
  if (!to.obj) {
    for (int i = 0; i < SelCount(saved); ++i) Select(saved.slots[i].obj, saved.slots[i].range);
    return;
  }
  Select(to.obj, to.range);
  GetEditingServices().UpdateViews(to.obj, to.range);
}

}  // namespace calvora

#include "notebook/views/selection_picture.h"

#include <algorithm>
#include <memory>
#include <set>

#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/placement.h"
#include "display/display_context.h"
#include "display/items/text_items.h"
#include "display/items/theory_layout.h"
#include "editing/highlight.h"
#include "editing/selection.h"
#include "notebook/current_notebook.h"
#include "notebook/notebook.h"
#include "notebook/notebook_display.h"
#include "ports/metafiles/pict_port.h"
#include "ports/ports/pixel_format.h"
#include "ports/ports/postscript_fonts.h"
#include "ports/ports/postscript_port.h"
#include "ports/ports/postscript_sink.h"
#include "message_numbers.h"

namespace calvora {
namespace {

void AddBox(Zone& u, bool& any, const Zone& b) {
  if (b.right < b.left || b.bottom < b.top) return;  // not laid out
  if (!any) {
    u = b;
    any = true;
    return;
  }
  u.left = std::min(u.left, b.left);
  u.top = std::min(u.top, b.top);
  u.right = std::max(u.right, b.right);
  u.bottom = std::max(u.bottom, b.bottom);
}

void AddEntry(Zone& u, bool& any, ObjHandle node, bool several) {
  while (TypeOf(node) == kObjParens && ChildCount(node) > 0) node = GetChild(node, 0);
  if (several && !IsProp(node)) node = FindProp(node);
  if (!node) return;
  AddBox(u, any, NodeAbsBox(node));
  ObjHandle container = ParentOf(node);
  if (!IsProp(node) || !container || (FlagsOf(node) & kFlagCollapsed)) return;
  const int end = EndOfTreeProp(container, IndexInParent(node));
  for (int i = IndexInParent(node) + 1; i < end; ++i) {
    ObjHandle item = GetChild(container, i);
    if (!(FlagsOf(item) & kFlagHidden)) AddBox(u, any, NodeAbsBox(item));
  }
}

// Puts the highlight and the selection aside for a drawing, and back after it.
class SelectionAside {
 public:
  SelectionAside() {
    ShowHilite(false);
    SaveSelection(saved_);
    ClearSelList(*CurrentSelList());
  }
  ~SelectionAside() {
    RestoreSelection(saved_);
    ShowHilite(true);
  }
  SelectionAside(const SelectionAside&) = delete;
  SelectionAside& operator=(const SelectionAside&) = delete;

 private:
  SelList saved_{};
};

// The box of the picture: the selection's bounds widened by the margin, at the origin; the
// root is drawn at `at` so that the bounds land inside it. The bounds are absolute, so they
// hold the root's own place in its view, which the root's new place must keep.
struct PictureBox {
  Zone zone;
  Point at;
};

PictureBox BoxOfSelection(int margin) {
  const Zone b = SelectionBounds();
  const Zone root = NodeAbsBox(Cur().curNotebook->root);
  PictureBox p;
  p.zone = Zone{0, 0, b.right - b.left + 2 * margin, b.bottom - b.top + 2 * margin, 0, 0};
  p.at = Point{margin - b.left + root.left, margin - b.top + root.top};
  return p;
}

bool HasSelection() {
  SelList* list = CurrentSelList();
  return list && SelCount(*list) > 0 && Cur().curNotebook;
}

void DrawRootInto(oGraphPort& port, const PictureBox& box) {
  Notebook& nb = *Cur().curNotebook;
  DisplayContext ctx(port, DisplaySettingsOf(nb.settings));
  ctx.cachePictures = false;
  ctx.update = box.zone;
  DrawNotebookAt(ctx, nb.root, box.at);
}

}  // namespace

void CollectNotebookPSFonts() {
  FreePSFonts();
  Notebook* nb = Cur().curNotebook;
  if (!nb) return;
  const DisplaySettings settings = DisplaySettingsOf(nb->settings);
  std::set<int> fonts;
  for (const auto& set : settings.fonts)
    for (int font : set) fonts.insert(font);
  AddTextItemFontsBelow(nb->root, fonts);
  for (int font : fonts) AddPSFont(font);
}

Zone SelectionBounds() {
  Zone u{};
  bool any = false;
  SelList* list = CurrentSelList();
  const int n = list ? SelCount(*list) : 0;
  for (int i = 0; i < n; ++i)
    if (SelEntryLive(list->slots[i])) AddEntry(u, any, list->slots[i].obj, n > 1);
  return u;
}

std::vector<std::uint8_t> RecordSelectionPicture() {
  if (!HasSelection()) return {};
  CheckNotLocked(nullptr);
  const int margin = 2 * ((NotebookMeasurePort().scale + 8) / 16);
  const PictureBox box = BoxOfSelection(margin);
  SelectionAside aside;
  std::unique_ptr<oPictPort> port(NewPictPort(box.zone, kFormatScreen, 0, 0, 0));
  if (!port) RaiseError(kMsgCrashText);
  port->eraseZone(box.zone);
  DrawRootInto(*port, box);
  return port->closeRecording();
}

std::string SelectionPostScript() {
  if (!HasSelection()) return {};
  CheckNotLocked(nullptr);
  const PictureBox box = BoxOfSelection(0);
  SelectionAside aside;
  CollectNotebookPSFonts();
  PostScriptStringSink sink;
  {
    std::unique_ptr<oPostScriptPort> port(
        NewPostScriptPort(&sink, box.zone, nullptr, nullptr, NotebookMeasurePort().scale, 0, true, 0, true));
    if (!port) RaiseError(kMsgCrashText);
    DrawRootInto(*port, box);
    port->finish();
  }
  return sink.text;
}

}  // namespace calvora

#include "editing/highlight.h"

#include "core/file_view.h"
#include "core/knowledge/build_knowledge.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "display/display_context.h"
#include "display/display_services.h"
#include "editing/editing_services.h"
#include "editing/hilite_rects.h"
#include "editing/selection.h"
#include "ports/ports/port.h"
#include "ports/ports/region.h"

namespace calvora {
namespace {

struct HiliteState {
  bool shown = false;
  pRegion* caretRegion = nullptr;  // made with the first caret, disposed by EraseHilite
  bool caretPhase = false;         // the caret region is inverted on the view
};

HiliteState& State() {
  static HiliteState state;
  return state;
}

oGraphPort* ActivePort() { return ActiveViewPort(); }

// Runs f with a context on the active view's port (else the measuring port) in the current
// notebook's display settings; false when there is no port.
template <class F>
bool WithContext(F&& f) {
  const DisplaySettings settings = CurrentDisplaySettings();
  if (oGraphPort* port = ActivePort()) {
    DisplayContext ctx(*port, settings);
    f(ctx);
    return true;
  }
  if (oMeasurePort* measure = Ports().measurePort) {
    DisplayContext ctx(*measure, settings);
    f(ctx);
    return true;
  }
  return false;
}

void InvertRect(oGraphPort* port, const Zone& rect) {
  pRegion* region = NewRegion(&rect);
  InvertRegion(region, port);
  DisposeRegion(region);
}

// Adds the caret to the region (a caret already there leaves it) and shows the region.
void AddHiliteCaret(const Zone& caret) {
  HiliteState& s = State();
  if (s.caretPhase) ToggleHiliteRegion();
  if (!s.caretRegion) s.caretRegion = NewRegion(nullptr);
  XorRegionZone(s.caretRegion, caret);
  ToggleHiliteRegion();
}

bool IsDrawableEntry(const SelRec& entry) {
  return SelEntryLive(entry) && ParentOf(entry.obj) && TypeOf(entry.obj) > kObjFirstType &&
         TypeOf(entry.obj) <= kObjLastType;
}

void Hilite(DisplayContext& ctx, const SelRec& entry) {
  if (!IsDrawableEntry(entry)) {
    CALVORA_INTERNAL_CHECK("Hilite -- invalid obj.");
    return;
  }
  Zone rect;
  HiliteRect(ctx, entry.obj, entry.range, &rect);
  if (IsEmptyHiliteRect(rect)) {
    if (State().caretPhase) EraseHilite();
    return;
  }
  if (rect.left == rect.right) {
    rect.left -= 1;
    AddHiliteCaret(rect);
  } else if (rect.top == rect.bottom) {
    rect.top -= 1;
    AddHiliteCaret(rect);
  } else {
    InvertRect(&ctx.drawPort(), rect);
  }
}

}  // namespace

void ShowHilite(bool on) {
  HiliteState& s = State();
  if (on == s.shown) return;
  if (ActivePort() && CurrentSelList()) HiliteAll();
  s.shown = on;
}

bool HiliteShown() { return State().shown; }

void RunAsKeyCommand(const std::function<void()>& command) {
  {
    HiliteOffScope off;
    // The command reads what the names mean: names typed since the last rebuild are bound
    // first (an undeclared one asks what it is).
    UpdateKnowledge();
    command();
  }
  SelList* list = CurrentSelList();
  if (list && list->slots[0].obj && SelEntryLive(list->slots[0]))
    GetEditingServices().UpdateViews(list->slots[0].obj, list->slots[0].range);
}

void HiliteAll() {
  SelList* list = CurrentSelList();
  oGraphPort* port = ActivePort();
  if (!list || !port) return;
  DisplayContext ctx(*port, CurrentDisplaySettings());
  for (int i = 0; i < kMaxSelEntries && list->slots[i].obj; ++i) Hilite(ctx, list->slots[i]);
}

void HiliteEntry(const SelRec& entry) {
  oGraphPort* port = ActivePort();
  if (!port || !entry.obj) return;
  DisplayContext ctx(*port, CurrentDisplaySettings());
  Hilite(ctx, entry);
}

void EraseHilite() {
  HiliteState& s = State();
  if (ActivePort() && s.caretRegion) {
    if (s.caretPhase) ToggleHiliteRegion();
    DisposeRegion(s.caretRegion);
    s.caretRegion = nullptr;
  }
  s.caretPhase = false;
}

void ToggleHiliteRegion() {
  HiliteState& s = State();
  oGraphPort* port = ActivePort();
  if (!port || !s.caretRegion) return;
  InvertRegion(s.caretRegion, port);
  s.caretPhase = !s.caretPhase;
}

bool CaretPhaseOn() { return State().caretPhase; }
void SetCaretPhase(bool on) { State().caretPhase = on; }

bool GetHiliteRect(ObjHandle node, std::int32_t range, Zone* out) {
  bool found = false;
  WithContext([&](DisplayContext& ctx) { found = HiliteRect(ctx, node, range, out); });
  return found;
}

bool HitSelection(Point p, Zone* rect, ObjHandle* node) {
  SelList* list = CurrentSelList();
  if (!list) return false;
  bool hit = false;
  WithContext([&](DisplayContext& ctx) {
    for (int i = 0; i < kMaxSelEntries && list->slots[i].obj && !hit; ++i) {
      const SelRec& entry = list->slots[i];
      if (!SelEntryLive(entry)) continue;
      if (TypeOf(entry.obj) < kObjFirstType || TypeOf(entry.obj) > kObjLastType) {
        CALVORA_INTERNAL_CHECK("(*obj)->type >= ' ' && (*obj)->type <= OBJ_LASTTYPE");
        continue;
      }
      Zone z;
      if (!HiliteRect(ctx, entry.obj, entry.range, &z) || !PtInZone(z, p)) continue;
      if (rect) *rect = z;
      if (node) *node = entry.obj;
      hit = true;
    }
  });
  return hit;
}

pRegion* BuildSelRegion() {
  pRegion* region = NewRegion(nullptr);
  SelList* list = CurrentSelList();
  if (!list) return region;
  WithContext([&](DisplayContext& ctx) {
    for (int i = 0; i < kMaxSelEntries && list->slots[i].obj; ++i) {
      Zone z;
      if (HiliteRect(ctx, list->slots[i].obj, list->slots[i].range, &z))
        XorRegionZone(region, z);
    }
  });
  return region;
}

}  // namespace calvora

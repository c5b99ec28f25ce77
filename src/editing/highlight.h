// Showing the current notebook's selection on the active view. A selected part with an
// extent is an inverted rectangle drawn by exclusive-or straight onto the view's port, so
// that drawing it a second time takes it off again. An insertion point is a one-pixel caret;
// all carets are gathered in one caret region, inverted as a whole, which blinks.
//
// The highlight is switched off around every change of the notebook and on again after it.
// The view is the editing services' active view port; the fonts and sizes are the current
// notebook's display settings.
#pragma once
#include <cstdint>
#include <functional>

#include "core/handle.h"
#include "core/zone.h"

namespace calvora {

class pRegion;
struct SelRec;

// Draws every entry once when the state changes (nothing when it is already `on`), then sets
// the state. Nothing is drawn without an active view or a current notebook.
void ShowHilite(bool on);
bool HiliteShown();
// The highlight is off for the scope (while trees change) and on again at its end, however
// the scope is left.
class HiliteOffScope {
 public:
  HiliteOffScope() { ShowHilite(false); }
  ~HiliteOffScope() { ShowHilite(true); }
  HiliteOffScope(const HiliteOffScope&) = delete;
  HiliteOffScope& operator=(const HiliteOffScope&) = delete;
};
// Runs a command that may change the selection the way a key does: the highlight is off while
// it runs (and on again after it, also when it raises), then the views follow the new
// selection. The menus' and the context menus' commands run through it.
void RunAsKeyCommand(const std::function<void()>& command);
// Draws (or, the second time, takes off) the highlight of every entry of the current list.
// The notebook's drawing calls it before and after it draws into the active view.
void HiliteAll();
// Draws (or, the second time, takes off) the highlight of one part that is not in the list:
// the candidate of a click while the mouse is down. Nothing without an active view.
void HiliteEntry(const SelRec& entry);
// Takes the caret region off the view (when it is shown) and forgets it. Called when the
// selection is emptied and when the view is deactivated.
void EraseHilite();
// Inverts the caret region on the view and flips the blink phase: the idle blink.
void ToggleHiliteRegion();
// The blink phase: true while the caret region is inverted on the view. The text-item caret
// blinks in the same phase.
bool CaretPhaseOn();
void SetCaretPhase(bool on);

// The rectangle of a selection entry in the view's coordinates, measured with the active
// view's port (else the measuring port); false when the node is not laid out or has no
// rule, or when there is no port to measure with.
bool GetHiliteRect(ObjHandle node, std::int32_t range, Zone* out);
// The first entry of the current list whose rectangle holds the point (left and top
// inside, right and bottom outside): its rectangle and node into the outputs given. False
// when no entry holds it or there is no current notebook.
bool HitSelection(Point p, Zone* rect, ObjHandle* node);
// A new region of every entry's rectangle combined by exclusive-or (empty when there is no
// current notebook); the caller disposes of it (DisposeRegion).
pRegion* BuildSelRegion();

}  // namespace calvora

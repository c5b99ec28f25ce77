// Editing the animation sentence under a graph (its range v = a...b, step, frame count,
// repeat and speed): an edit inside the range, the step or the frame count keeps the other
// two in step with it, and the repeat and speed buttons of the sentence pop up their value
// menus.
#pragma once
#include <cstdint>

#include "core/handle.h"
#include "core/nodes/menu_button.h"
#include "core/zone.h"

namespace calvora {

// The nearest graph whose animation sentence, step or frame count holds the node (the node
// itself or one inside it); *part (when given) tells which (kAnimSentence ...). None for a
// node elsewhere, the graph's items and axis ranges included.
ObjHandle AnimationGraphOfNode(ObjHandle node, int* part);

// The change notice of an edited node: when the node lies in a graph's sentence, step or
// count and the key did not act on many parts, the three are made consistent again (the
// sentence repaired, the dependent one recomputed, the cached frames dropped). True when
// the graph was synchronised.
bool SyncAnimationAfterEdit(ObjHandle node);

// A command of the speed menu (87) or the repeat menu (88) applied to the graph: an undo
// entry of the graph is saved, the button is set, a new repeat keeps the three consistent, and the graph is re-laid out and its
// notebook marked changed. False (nothing changed) for a command of another menu or an item
// the menu does not have.
bool ApplyAnimationMenuCommand(ObjHandle graph, std::int32_t command);

// The hit zone of a sentence button: its zone moved by the item's origin, with three pixels
// of slack above it.
Zone SentenceButtonHitZone(const MenuButton& button, Point origin);

// A left or right click at p (the coordinates of the button zones plus origin) on the graph's
// sentence: a hit on the repeat or the speed button pops up its menu and applies a newly
// chosen item. True when a button was hit (the click is used, whatever was chosen).
bool ClickAnimationSentence(ObjHandle graph, Point p, Point origin);

}  // namespace calvora

// Laying the current notebook out in its views and scrolling the active view to a part of it.
#pragma once
#include <cstdint>

#include "core/handle.h"
#include "core/zone.h"

namespace calvora {

struct Notebook;
class FileView;

// Lays the current notebook out for each of its views; the active view scrolls to show the
// object (the zone, given relative to the object's box, else the highlight of the range).
void LayoutViews(ObjHandle object, std::int32_t range, const Zone* zone);
// LayoutViews, then every view of the current notebook is invalidated whole.
void UpdateViews(ObjHandle object, std::int32_t range);
// UpdateViews around the edited text item, else around the first selection entry.
void UpdateNotebook();
// Measures the notebook for the view: the root sized at level 0 with a margin of half a
// scale unit.
void LayoutNotebookForView(FileView* view, Notebook* notebook);
// LayoutNotebookForView, then the scrollable area, scrolled to show the object when it is
// out of sight (graphs and unfolded tables always).
void ScrollViewToShow(FileView* view, Notebook* notebook, ObjHandle object, std::int32_t range,
                      const Zone* zone);

}  // namespace calvora

// Painting a notebook into one of its views.
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/knowledge/theory.h"
#include "editing/highlight.h"
#include "editing/textitems/text_focus.h"
#include "notebook/current_notebook.h"
#include "core/file_view.h"
#include "notebook/notebook.h"
#include "notebook/notebook_display.h"
#include "notebook/notebook_services.h"

namespace calvora {
namespace {

// Starts what was read as animating or turning, now that the graphs have been drawn once.
void StartPendingGraphs(Notebook& nb) {
  if (ObjHandle graph = nb.pendingAnimation) {
    nb.pendingAnimation = kNoObj;
    GetNotebookServices().AnimateGraph(graph);
  }
  if (ObjHandle graph = nb.pendingTurn) {
    nb.pendingTurn = kNoObj;
    GetNotebookServices().SetTurningGraph(graph);
    if (RunGuarded([&] { GetNotebookServices().PrepareGraph(graph); }) != 0) {
      // The graph stops turning; the error goes no further.
      GetNotebookServices().SetTurningGraph(kNoObj);
      ClearErrorFlag();
    }
  }
}

}  // namespace

void Notebook::draw(const Zone& zone, FileView* view) {
  if (!view || !GetChild(root, 0)) return;  // no knowledge table until reading has ended
  {
    TheoryScope noTheory(kNoObj);
    bool active = view == Cur().activeView;
    // The focused text's highlight inverts without a clip: the same areas off and on again.
    if (active) InvertFocusedTextSelection();
    view->clipToZone(&zone);
    // The highlight is exclusive-ored on the view: off before the drawing, on again after it.
    if (active) HiliteAll();
    LayoutAndDrawNotebook(*this, view, zone);
    if (active) HiliteAll();
    view->clipToZone(nullptr);
    if (active) InvertFocusedTextSelection();
  }
  StartPendingGraphs(*this);
}

}  // namespace calvora

#include "graphs/animation/graph_animation_commands.h"

#include "core/knowledge/build_knowledge.h"
#include "core/core_services.h"
#include "core/errors.h"
#include "core/knowledge/independence.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_class.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/placement.h"
#include "core/user_abort.h"
#include "core/user_services.h"
#include "editing/selection.h"
#include "graphs/animation/animation_save.h"
#include "graphs/animation/graph_animation.h"
#include "graphs/animation/graph_animation_frame.h"
#include "graphs/drawing/redraw_queue.h"
#include "graphs/graphs_services.h"
#include "graphs/model/graph_lookup.h"
#include "graphs/model/graph_node.h"
#include "notebook/current_notebook.h"
#include "core/file_view.h"
#include "notebook/notebook.h"
#include "notebook/notebook_services.h"
#include "ports/ports/pixmap.h"

namespace calvora {
namespace {

constexpr int kSelectionLooked = 5;  // selection entries a start looks at for its variable

const SelRec* SelEntries(int* count) {
  SelList* list = Cur().curSelList;
  *count = list ? SelCount(*list) : 0;
  return list ? list->slots : nullptr;
}

// The first step of the graph lookup: the nearest graph enclosing a selected node.
ObjHandle SelectedGraph() {
  int count = 0;
  const SelRec* e = SelEntries(&count);
  for (int i = 0; i < count; ++i)
    if (ObjHandle g = EnclosingGraph(e[i].obj)) return g;
  return kNoObj;
}

bool InCurrentNotebook(ObjHandle graph) {
  return IsNode(graph) && IsGraph(graph) && FindNotebook(graph) == Cur().curNotebook;
}

// Stops whatever runs and turns the graph back into a still without its sentence.
void ResetAnimation(ObjHandle graph) {
  AnimationState& a = Animation();
  if (a.running) {
    ForgetAnimation(a.running);
    HaltAnimation();
  }
  if (GraphFlags(graph) & kGraphShowSentence) {
    SetGraphFlags(graph, 0, kGraphShowSentence);
    GetCoreServices().InvalChange(graph);
    MarkNotebookDirty();
    DeleteAnimationGiven(graph);
    InvalidateGraph(graph, false);
  }
  ForgetAnimation(graph);
  a.paused = kNoObj;
}

bool IsVariableOrName(ObjHandle node) {
  return IsVariable(node) || TypeOf(node) == kObjName;
}

// The variable the user selected for the animation: a selected variable of class constant
// or variable, else the first variable inside a selected expression that is no graph.
ObjHandle SelectedVariable() {
  int count = 0;
  const SelRec* e = SelEntries(&count);
  if (count > kSelectionLooked) count = kSelectionLooked;
  for (int i = 0; i < count; ++i)
    if (IsVariableOrName(e[i].obj) && GetClass(e[i].obj) <= 2) return e[i].obj;
  for (int i = 0; i < count; ++i) {
    if (IsGraph(e[i].obj)) continue;
    if (ObjHandle v = FindVarIn(e[i].obj, kNoObj, kNoObj, 1, false)) return v;
  }
  return kNoObj;
}

void TakeSelectedVariable(ObjHandle graph) {
  ObjHandle sentence = GraphAnimation(graph, kAnimSentence);
  ObjHandle v = SelectedVariable();
  if (!v) {
    if (TypeOf(sentence) == kObjEqual && IsVariable(GetChild(sentence, 0))) return;
    Animation().running = kNoObj;
    int count = 0;
    const SelRec* e = SelEntries(&count);
    RaiseErrorWithObj(kMsgHowToAnimate, count > 0 ? e[0].obj : kNoObj);
  }
  if (!IsVariable(v)) {
    Animation().running = kNoObj;
    RaiseErrorWithObj(kMsgUndefinedValue, v);
  }
  if (TypeOf(sentence) == kObjEqual) SetChild(sentence, 0, DupObj(v));
}

ObjHandle GraphToSave() {
  AnimationState& a = Animation();
  ObjHandle g = a.running ? a.running : a.paused;
  if (!InCurrentNotebook(g)) g = FindGraphForCommand();
  if (!g || !(GraphFlags(g) & kGraphShowSentence)) RaiseError(kMsgHowToAnimate);
  return g;
}

oGraphPort* FirstViewPort(ObjHandle graph) {
  Notebook* nb = FindNotebook(graph);
  if (!nb || nb->viewCount == 0) return nullptr;
  return nb->views[0] ? nb->views[0]->drawPort() : nullptr;
}

// False when the animation stopped before every frame was written (a frame that could not
// be drawn pauses it, and its error box is on the screen).
bool WriteFrames() {
  AnimationState& a = Animation();
  oGraphPort* view = FirstViewPort(a.running);
  for (int i = 0; i < a.count; ++i) {
    a.range.index = i;
    ShowAnimationFrame(i, view);
    if (!a.running) return false;
    oPixMap* image = AnimationFrameImage(i);
    if (!image) CALVORA_INTERNAL_CHECK("PxMapGone");
    else AddAnimationFrame(*image);
    for (int k = 0; k < 4; ++k) CheckUserAbort();
  }
  return true;
}

}  // namespace

void StartAnimation() {
  AnimationState& a = Animation();
  ObjHandle g = SelectedGraph();
  if (!g) g = a.running ? a.running : a.paused;
  if (!InCurrentNotebook(g)) g = FindGraphForCommand();
  if (!g) RaiseError(kMsgHowToAnimate);
  ResetAnimation(g);
  a.running = g;
  UpdateKnowledge();
  TakeSelectedVariable(g);
  if (!(GraphFlags(g) & kGraphShowSentence)) {
    SetGraphFlags(g, kGraphShowSentence, 0);
    GetCoreServices().InvalChange(g);
    MarkNotebookDirty();
  }
  a.running = kNoObj;
  AnimateGraph(g);
}

void StopAnimation() {
  AnimationState& a = Animation();
  ObjHandle g = a.running ? a.running : FindGraphForCommand();
  if (!g) {
    GetUserServices().Beep();
    return;
  }
  ResetAnimation(g);
  ClearSelection();
}

void SaveAnimation(int format) {
  AnimationState& a = Animation();
  ObjHandle g = GraphToSave();
  a.ignoreOnce = kNoObj;
  if (a.running && a.running != g) HaltAnimation();
  SetUpAnimation(g);
  DoOneFrame();
  if (a.count < 1) {
    a.running = kNoObj;
    RaiseError(kMsgNoFramesToSave);
  }
  bool open = false;
  ErrorFrame frame;
  try {
    open = BeginAnimationFile(format, a.count, a.frame, AnimationSpeed(g));
    if (open) {
      bool complete = WriteFrames();
      open = false;
      FinishAnimationFile(!complete);  // a partial file is not left behind
    }
  } catch (const CalvoraError&) {
    if (open) FinishAnimationFile(true);
    HaltAnimation();
    a.running = kNoObj;
    throw;
  }
  HaltAnimation();
  a.running = kNoObj;
}

}  // namespace calvora

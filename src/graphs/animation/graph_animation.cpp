#include "graphs/animation/graph_animation.h"

#include <algorithm>
#include <cmath>

#include "calc/evaluator/calculator.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/placement.h"
#include "core/knowledge/theory.h"
#include "core/user_abort.h"
#include "core/user_services.h"
#include "graphs/animation/graph_animation_frame.h"
#include "graphs/drawing/graph_image.h"
#include "graphs/graphs_services.h"
#include "graphs/model/graph_node.h"
#include "graphs/model/graph_settings.h"
#include "graphs/model/graph_transform.h"
#include "graphs/motion/spin_state.h"
#include "graphs/sampling/contour_levels.h"
#include "notebook/current_notebook.h"
#include "core/file_view.h"
#include "notebook/notebook.h"
#include "notebook/notebook_display.h"
#include "ports/ports/pixmap.h"

namespace calvora {
namespace {

std::uint32_t Now() { return GetUserServices().Ticks(); }
bool InputPending() { return GetUserServices().InputPending(); }
bool Alive(ObjHandle graph) { return IsNode(graph) && IsGraph(graph); }

// Milliseconds from t0 to the start of frame k at p sixtieths of a second per frame.
std::int64_t FrameStart(std::int64_t k, int p) { return k * p * 1000 / 60; }
// The same rounded up: a t0 this far back makes frame k the one due now (rounded down, the
// elapsed time would fall short of frame k and show frame k - 1).
std::int64_t FrameStartUp(std::int64_t k, int p) { return (k * p * 1000 + 59) / 60; }

void FreeFrames() {
  Animation().frames.clear();
  ReleaseTransientFrame();
}

void LoadAnimation(ObjHandle graph) {
  AnimationState& a = Animation();
  a.running = graph;
  SetGraphFrameZone(graph);
  a.frame = CurrentGraphTransform().frame;
  a.sentence = GraphAnimation(graph, kAnimSentence);
  a.step = GraphAnimation(graph, kAnimStep);
  a.frameCount = GraphAnimation(graph, kAnimFrames);
}

// Variable, ends, step and count from the sentence and the step; the count is the number of
// whole steps from a to b (0 when the step is not finite).
void FillRange(ObjHandle graph) {
  AnimationState& a = Animation();
  SetErrorObj(a.step);
  TheoryScope theory(graph);
  double step = CalcReal(a.step);
  bool finite = std::isfinite(step);
  InitRangeFromEq(&a.range, a.sentence, finite ? step : 1.0, kRangeByIncrement);
  a.range.release();
  a.count = finite ? a.range.last : 0;
  if (!finite) a.range.step = step;
  ClearErrorObj();
}

void CheckFrameCount() {
  AnimationState& a = Animation();
  if (a.count >= 1) return;
  if (a.range.start != a.range.end) {
    if (!std::isfinite(a.range.step)) RaiseErrorWithObj(kMsgUndefinedValue, a.step);
    RaiseErrorWithObj(kMsgAnimationFrameCount, a.frameCount);
  }
  RaiseErrorWithObj(kMsgAnimationEndsTooClose, a.sentence);
}

// Checked before the frame array is made: a count from a typed step can be any size.
// A one-way animation shows the last value too: one frame more than the steps.
void CountFrames(bool oneWay) {
  AnimationState& a = Animation();
  const std::int64_t frames = std::int64_t{a.count} + (oneWay ? 1 : 0);
  if (frames > kMaxAnimationFrames) {
    a.count = 0;
    RaiseErrorWithObj(kMsgTooManyFrames, a.frameCount);
  }
  a.count = static_cast<std::int32_t>(frames);
}

// Tries to give every frame an image, then gives the memory back: the frames are built when
// they are first shown. Warns when not all of them would fit.
void ProbeFrameMemory() {
  AnimationState& a = Animation();
  // Beyond the budget the probe itself would take the memory the budget keeps free.
  if (a.count > AnimationFramesKept(a.frame)) {
    GetUserServices().ShowError(kMsgNotAllFramesFit);
    return;
  }
  std::vector<std::unique_ptr<oPixMap>> probe;
  bool fits = true;
  for (std::unique_ptr<oPixMap>& f : a.frames) {
    if (f && !f->hasNoBitmap()) continue;
    if (f) {
      if (!f->allocateDeviceBitmap()) fits = false;
      else probe.push_back(std::move(f));
    } else if (oPixMap* made = TryNewPixMap(a.frame)) {
      probe.emplace_back(made);
    } else {
      ClearErrorFlag();
      fits = false;
    }
    if (!fits) break;
  }
  probe.clear();
  if (!fits) GetUserServices().ShowError(kMsgNotAllFramesFit);
}

}  // namespace

std::int64_t AnimationFrameBytes(const Zone& frame) {
  const std::int64_t w = std::max(0, frame.right - frame.left), h = std::max(0, frame.bottom - frame.top);
  return w * h * 4;
}

std::int64_t AnimationFramesKept(const Zone& frame) {
  return kAnimationByteBudget / std::max<std::int64_t>(1, AnimationFrameBytes(frame));
}

int AnimationSpeed(ObjHandle graph) { return GraphButtonValue(graph, kGraphSpeedSlot); }

bool IsOneWayAnimation(ObjHandle graph) {
  return GraphButton(graph, kGraphRepeatSlot).command == kCommandRepeatOneWay;
}

// Steps 2-9 of starting: the range, the frame array and t0; the first frame is not shown.
void SetUpAnimation(ObjHandle graph) {
  AnimationState& a = Animation();
  ForgetCachedPixmap(graph);
  bool resuming = graph == a.paused && !a.frames.empty();
  std::int32_t remembered = resuming ? a.range.index : 0;
  LoadAnimation(graph);
  FillRange(graph);
  CheckFrameCount();
  CountFrames(IsOneWayAnimation(graph));
  if (!resuming || static_cast<std::int32_t>(a.frames.size()) != a.count) {
    FreeFrames();
    a.frames.resize(static_cast<std::size_t>(a.count));
  }
  a.paused = graph;  // the frame array belongs to this graph now
  a.digits = DigitsForSpan(a.range.step, a.range.end, a.range.start) + 3;
  ProbeFrameMemory();
  std::int32_t i = std::min(remembered, a.count - 1);
  a.range.index = i;
  a.builtLastFrame = false;
  a.t0 = Now() - static_cast<std::uint32_t>(FrameStartUp(i, std::max(1, AnimationSpeed(graph))));
}

void AnimateGraph(ObjHandle graph) {
  AnimationState& a = Animation();
  if (graph == a.ignoreOnce) {
    a.ignoreOnce = kNoObj;
    return;
  }
  a.ignoreOnce = kNoObj;
  if (a.running && a.running != graph) HaltAnimation();
  ErrorFrame frame;
  try {
    SetUpAnimation(graph);
    DoOneFrame();
  } catch (const CalvoraError&) {
    a.running = kNoObj;
    InvalNotebookObj(graph);
    throw;
  }
}

void DoOneFrame() {
  AnimationState& a = Animation();
  if (!Alive(a.running)) return;
  int p = std::max(1, AnimationSpeed(a.running));
  std::int32_t n = std::max(1, a.count);
  std::int64_t k = static_cast<std::int64_t>(static_cast<std::uint32_t>(Now() - a.t0)) * 60 /
                   (static_cast<std::int64_t>(p) * 1000);
  std::int32_t i = static_cast<std::int32_t>(k % n);
  // While frames are being built every frame is shown once, in order.
  if (a.builtLastFrame && i != a.range.index) i = (a.range.index + 1) % n;
  Notebook* nb = FindNotebook(a.running);
  if (!nb) {
    CALVORA_INTERNAL_CHECK("DoOneFrame");
    return;
  }
  a.range.index = i;
  for (int v = 0; v < nb->viewCount && a.running; ++v)
    ShowAnimationFrame(i, nb->views[v] ? nb->views[v]->drawPort() : nullptr);
  a.deadline = a.t0 + static_cast<std::uint32_t>(FrameStart(k + 1, p));
}

namespace {

// Frames due faster than the timer: frame after frame until input is waiting.
void FastFrames() {
  AnimationState& a = Animation();
  while (a.running) {
    DoOneFrame();
    while (static_cast<std::int32_t>(Now() - a.deadline) < 0) {
      if (InputPending()) break;
      CheckUserAbort();
    }
    if (InputPending()) {
      a.ignoreOnce = a.running;
      return;
    }
  }
}

}  // namespace

void AnimationTick() {
  AnimationState& a = Animation();
  if (!Alive(a.running)) return;
  int p = AnimationSpeed(a.running);
  std::int64_t late = static_cast<std::int32_t>(Now() - a.deadline);
  std::int64_t c = p <= 0 ? 2 : late * 60 / (static_cast<std::int64_t>(p) * 1000) + 1;
  if (c <= 0) return;
  ErrorFrame frame;
  try {
    if (c == 1 || !Cur().activeView) DoOneFrame();
    else FastFrames();
  } catch (const CalvoraError&) {
    // The animation stops where it failed rather than raising again on every tick.
    if (a.running) HaltAnimation();
    throw;
  }
}

bool AnimationGraphStep(Notebook& notebook) {
  AnimationState& a = Animation();
  if (!Alive(a.running) || FindNotebook(a.running) != &notebook) return false;
  AnimationTick();
  return true;
}

bool StopAnimationOnClick(Point p) {
  AnimationState& a = Animation();
  bool spinning = IsSpinning();
  if (!a.running && !spinning) return false;
  ObjHandle was = a.running;
  Zone frame = a.frame;
  PauseAnimation();
  if (!was || !PtInZone(frame, p)) return false;
  a.ignoreOnce = was;
  return true;
}

bool SetAnimationSpeed(ObjHandle graph, std::int32_t command) {
  if ((command >> 8) != kMenuSpeed || !SetGraphButtonByCommand(graph, kGraphSpeedSlot, command))
    return false;
  AnimationState& a = Animation();
  if (graph == a.running) {
    // The frame shown stays; the next ones follow at the new speed.
    int p = std::max(1, AnimationSpeed(graph));
    std::uint32_t now = Now();
    a.t0 = now - static_cast<std::uint32_t>(FrameStartUp(a.range.index, p));
    a.deadline = a.t0 + static_cast<std::uint32_t>(FrameStart(a.range.index + 1, p));
  }
  return true;
}

}  // namespace calvora

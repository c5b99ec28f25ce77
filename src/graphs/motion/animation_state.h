// The one running animation of the program as the drawing sees it: which graph runs, which
// one keeps its frames, and the calls the drawing makes on it (forgetting a graph's frames,
// checking the sentence of an animated graph while it is rendered, pausing everything when
// a rendering fails). Starting an animation and showing its frames are the animation's own
// (graphs/animation), above the drawing.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "calc/evaluator/range.h"
#include "core/handle.h"
#include "core/zone.h"
#include "ports/ports/pixmap.h"
#include "message_numbers.h"

namespace calvora {

struct Notebook;

// The animation, one for the whole program.
struct AnimationState {
  ObjHandle running;     // the graph being animated
  ObjHandle paused;      // the last animated graph, whose frames stay cached
  ObjHandle ignoreOnce;  // a start of this graph is ignored once
  std::vector<std::unique_ptr<oPixMap>> frames;  // one entry per frame, null until built
  Range range;           // variable, index, start, end and step (the count is `count`)
  std::int32_t count = 0;
  double value = 0;      // the value of the frame shown last
  int digits = 1;        // significant digits of the value label
  std::uint32_t t0 = 0;  // the time that counts as the start of frame 0
  std::uint32_t deadline = 0;  // when the next frame is due
  bool builtLastFrame = false;  // the frame shown last had to be rendered
  Zone frame;            // the running graph's frame zone
  ObjHandle variable;    // the variable whose hidden given carries the value (null: none)
  ObjHandle sentence, step, frameCount;  // the running graph's three expressions
  ObjHandle contextGraph;  // the graph rendered inside BeginAnimationContext
};
AnimationState& Animation();

// Whether the running animation's graph is a node of the notebook.
bool AnimationRunsIn(const Notebook& notebook);

// Frees the frames of the graph when it is the paused graph; clears the ignore-once graph.
void ForgetAnimation(ObjHandle graph);
// Halts the running animation: the hidden given keeps the last value, the graph is paused.
void HaltAnimation();
// Stops the turning graph and halts a running animation, keeping its frames.
void PauseAnimation();

// While a graph with an animation sentence is rendered: checks the sentence (677 when it is
// no v = a...b, 684 when v is no variable).
void BeginAnimationContext(ObjHandle graph);
void EndAnimationContext();

}  // namespace calvora

// Animating a graph over one variable: the sentence v = a...b with its step gives the values,
// frame i shows the graph with v = a + i step, and every frame is kept as an off-screen image
// so that later passes over the frames only copy images. The frame shown is chosen from the
// time elapsed, so that the graph's speed holds however long a frame took to build. One
// animation runs in the whole program at a time; the notebook's timer job advances it.
#pragma once
#include <cstdint>

#include "calc/evaluator/range.h"
#include "core/handle.h"
#include "core/zone.h"
#include "graphs/drawing/graph_draw.h"  // kMsgClickToAnimate
#include "graphs/motion/animation_given.h"
#include "graphs/motion/animation_state.h"
#include "message_numbers.h"

namespace calvora {

class oGraphPort;
class FileView;
struct Notebook;

// The frame count and the frame images come from typed and stored sentences, so both are
// bounded before memory is taken: at most this many frames (4492 beyond), and frame images
// kept up to this many bytes in all. Frames beyond the budget are drawn each time they are
// shown (812 says the animation will not run smoothly); a frame image larger than the whole
// budget is never made. The system's promise of memory is no guard: it over-commits.
inline constexpr std::int32_t kMaxAnimationFrames = 10000;
inline constexpr std::int64_t kAnimationByteBudget = std::int64_t{512} << 20;

// The bytes of one frame image of the zone (32-bit pixels).
std::int64_t AnimationFrameBytes(const Zone& frame);
// How many frame images of the zone the budget keeps.
std::int64_t AnimationFramesKept(const Zone& frame);

// The repeat button's command identifier for one way (menu 88, item 1).
inline constexpr std::int32_t kCommandRepeatOneWay = 88 << 8 | 1;

// Starts or resumes the animation of the graph. On an error the graph stops running, is
// invalidated and the error is raised again.
void AnimateGraph(ObjHandle graph);
// Makes the graph the running graph and sets up its range, its frame array (kept when the
// graph resumes) and the time of frame 0; no frame is shown yet. Raises 684, 806 or 807 when
// the range gives no frame, 4492 when it gives more than kMaxAnimationFrames.
void SetUpAnimation(ObjHandle graph);
// Shows the frame due now in every view of the running graph's notebook; sets the deadline.
void DoOneFrame();
// The timer step while the running graph belongs to the ticking notebook.
void AnimationTick();
// The notebook's part of the graph job: advances the animation when the running graph
// belongs to the notebook; true when it did.
bool AnimationGraphStep(Notebook& notebook);
// The first thing every click in a notebook does: true when the click only stopped the
// animation.
bool StopAnimationOnClick(Point p);

// The speed (sixtieths of a second per frame) and repeat settings of the graph.
int AnimationSpeed(ObjHandle graph);
bool IsOneWayAnimation(ObjHandle graph);
// The speed menu (87) of a graph: sets the button by command identifier; a running
// animation stays on its frame. False for an item the menu does not have.
bool SetAnimationSpeed(ObjHandle graph, std::int32_t command);

}  // namespace calvora

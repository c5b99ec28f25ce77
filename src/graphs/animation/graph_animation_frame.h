// The drawing side of the animation: showing frame i on a view (copying its image, or
// building it), the status box shown while a frame is built, and the labels of a frame.
#pragma once

namespace calvora {

class oGraphPort;
class oPixMap;

// Shows frame i of the running animation on the view (null: the frame is only built). A
// frame beyond what the frame budget keeps is built into a passing image instead of its
// slot.
void ShowAnimationFrame(int i, oGraphPort* view);
// The image of frame i: its slot's, or the passing image when that holds frame i; null
// when neither does.
oPixMap* AnimationFrameImage(int i);
// Lets the passing image go.
void ReleaseTransientFrame();

}  // namespace calvora

// Writing a graph's animation to a file: the writer of the chosen format is made and given the
// file, the frame size and the frame rate, a small web page that shows the animation is put
// beside the file, and then the frames are handed over one by one.
#pragma once
#include <memory>
#include <string>

#include "core/zone.h"
#include "message_numbers.h"

namespace calvora {

class oAnimator;
class oPixMap;

// Formats of Save Animation (the commands 12802, 12801 and 12803 pass them).
enum AnimationFormat : int {
  kAnimationMng = 1,
  kAnimationMovie = 2,
  kAnimationGif = 3,
};

// Frames per second handed to the writer for a speed value (sixtieths of a second per
// frame): 60 / t for the rounded value t, 10 for 0.
float AnimationFrameRate(double speedValue);
// The web page shown beside an animation file of the format: five lines, the last without a
// line end, the file name written as a safe attribute value; empty for an unknown format.
std::string AnimationPageText(int format, const std::string& fileName, int width, int height);
// The page's path: the animation's path with everything from the last '.' of its name
// replaced by ".html".
std::string AnimationPagePath(const std::string& animationPath);

// Asks for the file, writes the web page beside it (an existing page only when the user
// agrees to replace it) and starts the writer; false when the dialog was cancelled or the
// writer refused its configuration. A writer that cannot start raises its message (625 with
// the file named when it has none of its own). The page goes again whenever the writer
// fails.
bool BeginAnimationFile(int format, int frameCount, const Zone& frame, double speedValue);
// Hands one frame image to the writer in use.
void AddAnimationFrame(oPixMap& image);
// Finishes the file and drops the writer; with deleteFile the file and its page are removed
// afterwards, and a failed finish removes the page before its message is raised.
void FinishAnimationFile(bool deleteFile);
// Whether a writer is in use (between Begin and Finish).
bool AnimationFileOpen();
// The path of the file being written (empty when none).
std::string AnimationFilePath();

}  // namespace calvora

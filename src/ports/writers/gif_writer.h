// The GIF writer of graph animations and single pictures: one colour table per frame made by
// the colour quantizer, every frame with the delay current before it, and a
// looping block when more than one loop is asked for. The GIF coding is giflib's. Failures of
// the library come back as its error code negated.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "ports/writers/animator.h"
#include "ports/writers/colour_quantizer.h"

struct GifFileType;
struct ColorMapObject;

namespace calvora {

class oGifEncoder : public oAnimator {
 public:
  oGifEncoder();
  ~oGifEncoder() override;  // closes an open file

  // 1, or the negated giflib error when the file cannot be opened.
  int begin() override;
  // Writes the comment and closes the file; 1, or the negated giflib error.
  int finish() override;
  std::string fileName() const override { return fileName_; }
  // Quantizes the frame and writes it; 1, or the negated giflib error.
  int addFrame(oPixMap& frame) override;
  // The delay of the next frame: (ms + 5) / 10 hundredths of a second.
  int setDelay(int milliseconds) override;
  int width() const override { return width_; }
  int height() const override { return height_; }
  float frameRate() const override { return frameRate_; }
  bool setSize(int width, int height) override;
  bool setFrameRate(float framesPerSecond) override;
  bool setFileName(std::string_view path) override;
  virtual int colourCount() const { return colourCount_; }  // 12

  // Colours per frame, 1..256.
  void setColourCount(int count);
  void setComment(std::string_view text) { comment_ = std::string(text); }
  // Loops of the animation (0..65535); a count of 1 or 0 writes no looping block.
  void setLoopCount(int count);
  int loopCount() const { return loopCount_; }
  // The delay, in hundredths of a second, that the next frame carries.
  int delay() const { return delay_; }

 private:
  int writeScreen(ColorMapObject* map);
  int writeLoopBlock();
  int writeDelay();
  void advanceDelay();
  int writeImage(ColorMapObject* map);
  int libraryError() const;

  // Declared before the quantizer, which the constructor makes with this count: members are
  // initialised in the order of their declaration.
  int colourCount_ = 256;
  std::unique_ptr<CQuantizer> quantizer_;
  float frameRate_ = 0;
  int loopCount_ = 65535;
  bool rowsFromTop_ = true;  // the frame's bits start with its top row
  int width_ = 0;
  int height_ = 0;
  std::string fileName_;
  std::string comment_;
  bool screenWritten_ = false;
  GifFileType* gif_ = nullptr;
  int delay_ = 0;  // hundredths of a second, in the graphic control block
  float delayRemainder_ = 0;  // the fraction of a hundredth carried from frame to frame
};

// Hundredths of a second of one frame at the rate, truncated; 0 when the rate is not above 0.
int FrameDelayFor(float framesPerSecond);

}  // namespace calvora

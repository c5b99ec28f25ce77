// GIF writer: configuration, opening and closing the file, and the frame delays.
#include "ports/writers/gif_writer.h"

#include <gif_lib.h>

#include <algorithm>

#include "core/errors.h"

namespace calvora {

namespace {

constexpr int kLargestDelay = 65535;  // the control block holds 16 bits

int ClampedDelay(double hundredths) {
  if (!(hundredths > 0)) return 0;  // also for a rate below 0 or not a number
  return hundredths >= kLargestDelay ? kLargestDelay : static_cast<int>(hundredths);
}

}  // namespace

int FrameDelayFor(float framesPerSecond) {
  if (framesPerSecond == 0) return 0;
  return ClampedDelay(100.0 / framesPerSecond);
}

oGifEncoder::oGifEncoder() : quantizer_(std::make_unique<CQuantizer>(colourCount_)) {}

oGifEncoder::~oGifEncoder() {
  if (gif_) {
    int error = 0;
    EGifCloseFile(gif_, &error);
  }
}

int oGifEncoder::begin() {
  if (gif_) finish();  // a second begin closes the file the first one opened
  int error = 0;
  gif_ = EGifOpenFileName(fileName_.c_str(), false, &error);
  if (!gif_) return -(error != 0 ? error : E_GIF_ERR_OPEN_FAILED);
  screenWritten_ = false;
  delay_ = FrameDelayFor(frameRate_);
  delayRemainder_ = 0;
  return 1;
}

int oGifEncoder::finish() {
  if (!gif_) return 1;
  int result = 1;
  if (!comment_.empty() && EGifPutComment(gif_, comment_.c_str()) == GIF_ERROR) result = libraryError();
  int error = 0;
  // The library frees the handle whether or not the close succeeds.
  if (EGifCloseFile(gif_, &error) == GIF_ERROR && result == 1)
    result = -(error != 0 ? error : E_GIF_ERR_CLOSE_FAILED);
  gif_ = nullptr;
  return result;
}

int oGifEncoder::setDelay(int milliseconds) {
  delay_ = std::clamp((milliseconds + 5) / 10, 0, kLargestDelay);
  return 1;
}

bool oGifEncoder::setSize(int width, int height) {
  width_ = width;
  height_ = height;
  if (width <= 0) CALVORA_INTERNAL_CHECK("width > 0");
  if (height <= 0) CALVORA_INTERNAL_CHECK("height > 0");
  return width >= 1 && height >= 1;
}

bool oGifEncoder::setFrameRate(float framesPerSecond) {
  frameRate_ = framesPerSecond;
  return true;
}

bool oGifEncoder::setFileName(std::string_view path) {
  if (path.empty()) {
    CALVORA_INTERNAL_CHECK("fn");
    return false;
  }
  fileName_ = std::string(path);
  return true;
}

void oGifEncoder::setColourCount(int count) {
  count = std::clamp(count, 1, CQuantizer::kMaxColours);
  if (count != colourCount_) quantizer_ = std::make_unique<CQuantizer>(count);
  colourCount_ = count;
}

void oGifEncoder::setLoopCount(int count) { loopCount_ = std::clamp(count, 0, 65535); }

// The delay of the frame after next: the rate's delay, plus one hundredth whenever the carried
// fractions add up to one.
void oGifEncoder::advanceDelay() {
  if (frameRate_ == 0) {
    delay_ = 0;
    return;
  }
  const double exact = 100.0 / frameRate_;
  int d = ClampedDelay(exact);
  if (d > 0 && d < kLargestDelay) {
    delayRemainder_ = static_cast<float>(delayRemainder_ + (exact - d));  // kept in single precision
    if (delayRemainder_ >= 1) {
      d += 1;
      delayRemainder_ -= 1;
    }
  }
  delay_ = d;
}

int oGifEncoder::libraryError() const {
  const int error = gif_ ? gif_->Error : 0;
  return -(error != 0 ? error : E_GIF_ERR_WRITE_FAILED);
}

}  // namespace calvora

// QuickTime movies: one video track with a time scale of 600, every frame a PNG-compressed
// sample (lossless, read by QuickTime players), written through FFmpeg's libavformat.
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "ports/writers/animator.h"
#include "message_numbers.h"

namespace calvora {

// The file is locked or in use by another program.
inline constexpr int kMovieTimeScale = 600;

class oMovEncoder : public oAnimator {
 public:
  oMovEncoder();
  ~oMovEncoder() override;

  // Creates the file and writes its header; 0 with errorMessage 833 (busy or locked) or 625.
  int begin() override;
  // Writes the movie's index and closes the file: 1, or 0 with errorMessage 625.
  int finish() override;
  std::string fileName() const override { return path_; }
  // Adds the frame as one sample lasting the frame duration: 1, or 0 with errorMessage 625
  // when it cannot be compressed or written (the movie stops there).
  int addFrame(oPixMap& frame) override;
  // The next sample lasts ms x 600 / 1000 units; the following ones 600 / rate again.
  int setDelay(int milliseconds) override;
  int width() const override { return width_; }
  int height() const override { return height_; }
  float frameRate() const override { return static_cast<float>(rate_); }
  bool setSize(int width, int height) override;       // refused (false) below 1 x 1
  bool setFrameRate(float framesPerSecond) override;  // 0: 15 frames per second
  bool setFileName(std::string_view path) override;

  // The duration in time-scale units of the next sample.
  int nextDuration() const { return duration_; }

 private:
  struct Movie;
  int periodDuration() const;
  bool fail(int message);

  std::string path_;
  int width_ = 0;
  int height_ = 0;
  int rate_ = 0;
  int duration_ = 40;
  std::unique_ptr<Movie> movie_;
};

}  // namespace calvora

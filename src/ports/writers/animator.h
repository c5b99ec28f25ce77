// The frame-by-frame writer of graph animations, whatever the file format. The caller makes a
// writer, sets the file name, the size and the frame rate, calls begin, hands it every frame as
// the pixmap that holds the picture, and calls finish. The virtual operations are declared in
// their slot order.
#pragma once
#include <string>
#include <string_view>

namespace calvora {

class oPixMap;

class oAnimator {
 public:
  virtual ~oAnimator() = default;                 // 0
  virtual int begin() = 0;                        // 1
  virtual int finish() = 0;                       // 2
  virtual std::string fileName() const = 0;       // 3
  virtual int addFrame(oPixMap& frame) = 0;       // 4: the frame image to copy from
  virtual int setDelay(int milliseconds) = 0;     // 5
  virtual int width() const = 0;                  // 6
  virtual int height() const = 0;                 // 7
  virtual float frameRate() const = 0;            // 8
  virtual bool setSize(int width, int height) = 0;  // 9
  virtual bool setFrameRate(float framesPerSecond) = 0;  // 10
  virtual bool setFileName(std::string_view path) = 0;   // 11

  // A string-table message number the writer leaves for its caller; 0 = none.
  int errorMessage = 0;

 protected:
  oAnimator() = default;
  oAnimator(const oAnimator&) = delete;
  oAnimator& operator=(const oAnimator&) = delete;
};

}  // namespace calvora

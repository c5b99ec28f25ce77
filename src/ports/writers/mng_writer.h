// MNG animations: libmng builds the stream in memory, chunk by chunk, and the finished stream
// goes to the file in one piece.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ports/writers/animator.h"
#include "message_numbers.h"

namespace calvora {

// A libmng write handle whose output is kept as the list of blocks libmng wrote. Every libmng
// call that fails reports the internal check "iRC == 0" and the work goes on.
class oPNGManager {
 public:
  oPNGManager();
  virtual ~oPNGManager();                                // 0: mng_cleanup, blocks emptied
  virtual bool create();                                 // 1: mng_create
  virtual bool write();                                  // 2: mng_write
  using BlockVisitor = bool (*)(const std::uint8_t* data, std::size_t length, void* user);
  // 3: calls visit with each block in order until it answers false.
  virtual void forEachBlock(BlockVisitor visit, void* user) const;
  virtual std::vector<std::uint8_t> joinBlocks() const;  // 4: all blocks in one

  std::size_t totalBytes() const { return total_; }
  int lastResult() const { return lastResult_; }

  // The stream callbacks' side of the list (used from libmng's callbacks).
  void clearBlocks();
  bool appendBlock(const void* data, std::size_t length);

 protected:
  // Stores the result of a libmng call; reports the check when it is not 0.
  bool check(int result, unsigned line);
  void* handle() const { return handle_; }

  int mngWidth = 0;
  int mngHeight = 0;

 private:
  std::size_t total_ = 0;
  std::vector<std::vector<std::uint8_t>> blocks_;
  void* handle_ = nullptr;  // mng_handle
  int lastResult_ = 0;
};

// The MNG animation writer: header with the frame size and the frame rate as ticks per second,
// a termination chunk that repeats the animation, every frame as the chunks of a PNG picture of
// it, and the end chunk. The file named by setFileName is replaced only by a finished stream.
class oMNGManager : public oPNGManager, public oAnimator {
 public:
  oMNGManager() = default;
  ~oMNGManager() override = default;

  int begin() override;                     // 1
  // Ends the stream and, when a file name is set, replaces the file with it; 0 with
  // errorMessage 625 when the file cannot be written, else 1.
  int finish() override;                    // 2
  std::string fileName() const override;    // 3
  int addFrame(oPixMap& frame) override;    // 4
  int setDelay(int milliseconds) override;  // 5: every frame lasts one frame period
  int width() const override { return mngWidth; }
  int height() const override { return mngHeight; }
  float frameRate() const override { return rate_; }
  bool setSize(int width, int height) override;      // refused (false) below 1 x 1
  bool setFrameRate(float framesPerSecond) override;  // refused (false) unless above 0
  bool setFileName(std::string_view path) override;

 private:
  float rate_ = 1.0f;
  std::string path_;
  bool begun_ = false;
};

}  // namespace calvora

// The error environment: operations that cannot go on raise a string-table message number,
// which unwinds to the innermost open error frame (at most 32 are open at once).
#pragma once
#include <exception>
#include <utility>

#include "core/handle.h"

namespace calvora {

inline constexpr int kMaxErrorFrames = 32;
inline constexpr int kMsgTooDeep = 623;        // 33rd frame
inline constexpr int kMsgUserCancelled = 613;  // Escape during a long computation

// The one exception type that carries a raised message number.
class CalvoraError : public std::exception {
 public:
  explicit CalvoraError(int message) : message_(message) {}
  int message() const { return message_; }
  const char* what() const noexcept override { return "Calvora error"; }

 private:
  int message_;
};

// Raises message n (0: a message without text). Never returns. With no frame open the
// message is shown through the installed no-frame handler and the program ends.
[[noreturn]] void RaiseError(int n);
// RaiseError(n) when n is not 0; returns 0 otherwise.
int RaiseIfError(int n);

// An open error frame, for as long as the object lives. Opening the 33rd raises 623 into
// the innermost of the 32 open frames.
class ErrorFrame {
 public:
  ErrorFrame();
  ~ErrorFrame();
  ErrorFrame(const ErrorFrame&) = delete;
  ErrorFrame& operator=(const ErrorFrame&) = delete;
};

// Number of open frames.
int ErrorDepth();

// Runs f under a frame of its own; returns 0, or the message number it raised.
template <class F>
int RunGuarded(F&& f) {
  ErrorFrame frame;
  try {
    std::forward<F>(f)();
    return 0;
  } catch (const CalvoraError& e) {
    return e.message();
  }
}

// What happens to a raise with no frame open (installed by the shell at start-up).
// The handler shows the message; RaiseError then ends the program.
using NoFrameHandler = void (*)(int message);
void SetNoFrameHandler(NoFrameHandler handler);

// An internal check that failed: appended to the internal-check log, and the program goes on.
void ReportInternalCheck(const char* message, const char* file, unsigned line);
using InternalCheckSink = void (*)(const char* message, const char* file, unsigned line);
void SetInternalCheckSink(InternalCheckSink sink);

}  // namespace calvora

#define CALVORA_INTERNAL_CHECK(message) ::calvora::ReportInternalCheck((message), __FILE__, __LINE__)

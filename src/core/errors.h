// The error environment: operations that cannot go on raise a string-table message number,
// which unwinds to the innermost open error frame (at most 32 are open at once).
//
// A frame is an ErrorFrame object (or RunGuarded); a raise is the C++ exception CalvoraError.
// Nothing between the raise and the frame is rolled back: work done before the raise stays.
// The owner of a frame that holds resources catches, frees them and passes the error on with
// RaiseIfError.
#pragma once
#include <cstddef>
#include <exception>
#include <utility>

#include "core/handle.h"
#include "core/zone.h"
#include "message_numbers.h"

namespace calvora {

class oGraphPort;

inline constexpr int kMaxErrorFrames = 32;

// The one exception type that carries a raised message number, and the offending
// expression when the raise named one.
class CalvoraError : public std::exception {
 public:
  explicit CalvoraError(int message, ObjHandle obj = kNoObj) : message_(message), obj_(obj) {}
  int message() const { return message_; }
  ObjHandle obj() const { return obj_; }
  const char* what() const noexcept override { return "Calvora error"; }

 private:
  int message_;
  ObjHandle obj_;
};

// Raises message n (0: a message without text). Never returns. With no frame open the
// message is shown through CoreServices::ShowErrorWithNoFrame, the internal check
// "Error Stack Underflow" is reported, and the program ends.
[[noreturn]] void RaiseError(int n);
// RaiseError(n) when n is not 0; returns 0 otherwise.
int RaiseIfError(int n);
// SetErrorObj(node), then RaiseError(n).
[[noreturn]] void RaiseErrorWithObj(int n, ObjHandle node);

// An open error frame, for as long as the object lives. Opening the 33rd raises 623 into
// the innermost of the 32 open frames. Closing a frame when none is open reports the internal
// check "Error Stack Underflow" and leaves the depth at 0.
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

// The message number of the last raise whose handling is not finished: set by every raise,
// cleared by ClearErrorFlag (0: none).
int PendingError();
// Called by a frame's owner when it has finished handling a caught error (after the box, or
// after drawing the message). Frames and the error context stay as they are.
void ClearErrorFlag();

// ---- The error context: a file name or an expression that belongs to the error being
// reported and is shown with it. The last setter decides what the context drawer draws.

inline constexpr std::size_t kErrorFileNameSize = 256;  // including the terminator

// With a name, keeps its first 255 bytes (never splitting a double-byte character) and makes
// the file name the drawn context; with null, empties the name and removes the drawer.
void SetErrorFileName(const char* name);
// The file name while it is the drawn context, else null.
const char* GetErrorFileName();
// The file name as set, whichever context is drawn ("" when none is set). The error box shows
// it under the message.
const char* ErrorFileNameText();

// Keeps the offending expression and makes it the drawn context.
void SetErrorObj(ObjHandle node);
// Forgets the expression and removes the drawer, whatever it was.
void ClearErrorObj();
ObjHandle GetErrorObj();

// What the context drawer draws now.
enum class ErrorContextKind { kNone, kFileName, kObj };
ErrorContextKind ErrorContextDrawer();

// Draws the current context into the zone through the core services' drawer of its kind
// (CoreServices::DrawErrorFileName or DrawErrorObj); does nothing when there is none.
void DrawErrorContext(oGraphPort& port, const Zone& zone);

// ---- Internal checks: a failed check goes to CoreServices::InternalCheckFailed (the shell
// appends it to the internal-check log) and the program goes on.
void ReportInternalCheck(const char* message, const char* file, unsigned line);

}  // namespace calvora

#define CALVORA_INTERNAL_CHECK(message) ::calvora::ReportInternalCheck((message), __FILE__, __LINE__)

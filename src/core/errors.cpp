#include "core/errors.h"

#include <cstdio>
#include <cstdlib>

namespace calvora {
namespace {

int g_depth = 0;
NoFrameHandler g_noFrameHandler = nullptr;
InternalCheckSink g_checkSink = nullptr;

}  // namespace

void RaiseError(int n) {
  if (g_depth <= 0) {
    if (g_noFrameHandler) g_noFrameHandler(n);
    else std::fprintf(stderr, "calvora: error %d with no error frame open\n", n);
    ReportInternalCheck("Error Stack Underflow", __FILE__, __LINE__);
    // Nothing can be resumed and no caller expects a return: end the program.
    std::exit(EXIT_FAILURE);
  }
  throw CalvoraError(n);
}

int RaiseIfError(int n) {
  if (n != 0) RaiseError(n);
  return 0;
}

ErrorFrame::ErrorFrame() {
  if (g_depth >= kMaxErrorFrames) RaiseError(kMsgTooDeep);
  ++g_depth;
}

ErrorFrame::~ErrorFrame() { --g_depth; }

int ErrorDepth() { return g_depth; }

void SetNoFrameHandler(NoFrameHandler handler) { g_noFrameHandler = handler; }

void ReportInternalCheck(const char* message, const char* file, unsigned line) {
  if (g_checkSink) g_checkSink(message, file, line);
  else std::fprintf(stderr, "Assertion failure (%s) on (%s:%u)\n", message, file, line);
}

void SetInternalCheckSink(InternalCheckSink sink) { g_checkSink = sink; }

}  // namespace calvora

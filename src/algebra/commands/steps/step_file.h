// The step list of a conclusion in notebook files (the "~s" record): integers in the
// compact integer text, no blanks. Per step: kind, path length n, automatic-simplify byte,
// automatic-casing byte, casing bits, the n path words, the step's flags, then '}' and a line
// feed. After the last step: -2, the conclusion's flags (bit 0 stale, bit 1 an error), -1.
#pragma once
#include <cstdint>

#include "core/handle.h"
#include "message_numbers.h"

namespace calvora {

class oOStream;
class oIStream;

// Files up to this version keep no casing byte and no casing bits (0 and 21845 are taken).
inline constexpr int kLastVersionWithoutCasing = 160;
// Files up to this version keep no step flags and store a path of four or more words in
// pairs: two words to an integer, the first in the high 16 bits.
inline constexpr int kLastVersionWithPairedPaths = 161;
inline constexpr std::int32_t kStepListEnd = -2;
inline constexpr std::int32_t kStepRecordEnd = -1;
inline constexpr std::int32_t kMaxStepPath = 4096;

// What the codec needs of a stream.
class StepSink {
 public:
  virtual ~StepSink() = default;
  virtual void PutInt(std::int32_t value) = 0;
  virtual void PutChar(int c) = 0;
};
class StepSource {
 public:
  virtual ~StepSource() = default;
  // The compact integer text; 636 at the end of the stream or on a bad character.
  virtual std::int32_t GetInt() = 0;
  virtual int GetChar() = 0;  // negative at the end
  virtual void UnGetChar(int c) = 0;
  virtual void SkipTo(int c) = 0;  // 636 at the end of the stream
};

void WriteStepsTo(StepSink& sink, ObjHandle conclusion);
// Reads the list into the statement (a given becomes a conclusion first; anything else
// raises 636). Returns 0 after the list's end, -1 when the stream ends before it.
int ReadStepsFrom(ObjHandle statement, StepSource& source, int fileVersion);

void WriteSteps(oOStream& stream, ObjHandle conclusion);
int ReadSteps(ObjHandle statement, oIStream& stream, int fileVersion);

}  // namespace calvora

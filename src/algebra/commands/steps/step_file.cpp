#include "algebra/commands/steps/step_file.h"

#include "algebra/record/conclusion.h"
#include "algebra/record/step.h"
#include "core/errors.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"

namespace calvora {
namespace {

enum ConclusionFileFlag : std::int32_t { kFileStale = 1, kFileError = 2 };

void ReadPath(StepSource& in, std::int32_t n, int version, Step* step) {
  if (version <= kLastVersionWithPairedPaths && n >= 4) {
    for (std::int32_t i = 0; i < n; i += 2) {
      std::int32_t pair = in.GetInt();
      auto bits = static_cast<std::uint32_t>(pair);
      step->path.push_back(static_cast<std::int32_t>(bits >> 16));
      if (i + 1 < n) step->path.push_back(static_cast<std::int32_t>(bits & 0xFFFF));
    }
    return;
  }
  for (std::int32_t i = 0; i < n; ++i) step->path.push_back(in.GetInt());
}

Step ReadStep(StepSource& in, std::int32_t kind, int version) {
  Step s;
  s.kind = kind;
  std::int32_t n = in.GetInt();
  if (n < 0 || n > kMaxStepPath) RaiseError(kMsgNotebookDataError);
  s.autoSimplify = static_cast<std::uint8_t>(in.GetInt());
  if (version > kLastVersionWithoutCasing) {
    s.autoCasing = static_cast<std::uint8_t>(in.GetInt());
    s.casingBits = in.GetInt();
  } else {
    s.autoCasing = 0;
    s.casingBits = kDefaultCasingBits;
  }
  ReadPath(in, n, version, &s);
  s.flags = version > kLastVersionWithPairedPaths ? in.GetInt() : 0;
  in.SkipTo('\n');
  return s;
}

void ApplyFileFlags(ObjHandle conclusion, std::int32_t flags) {
  StatementData* words = StatementWords(conclusion);
  if (!words) return;
  if (flags & kFileStale) words->flags |= kStatementStale;
  if (flags & kFileError) words->error = kMsgResultNotStored;
}

}  // namespace

void WriteStepsTo(StepSink& out, ObjHandle conclusion) {
  for (const Step& s : GetSteps(conclusion)) {
    out.PutInt(s.kind);
    out.PutInt(static_cast<std::int32_t>(s.path.size()));
    out.PutInt(s.autoSimplify);
    out.PutInt(s.autoCasing);
    out.PutInt(s.casingBits);
    for (std::int32_t word : s.path) out.PutInt(word);
    out.PutInt(s.flags);
    out.PutChar('}');
    out.PutChar('\n');
  }
  std::int32_t flags = 0;
  if (StatementData* words = StatementWords(conclusion)) {
    if (words->flags & kStatementStale) flags |= kFileStale;
    if (words->error != 0) flags |= kFileError;
  }
  out.PutInt(kStepListEnd);
  out.PutInt(flags);
  out.PutInt(kStepRecordEnd);
}

int ReadStepsFrom(ObjHandle statement, StepSource& in, int version) {
  if (!IsStatement(statement) || !GivenToConclusion(statement)) RaiseError(kMsgNotebookDataError);
  std::vector<Step> steps;
  for (;;) {
    int c = in.GetChar();
    if (c < 0) {
      SetSteps(statement, steps);
      return -1;
    }
    in.UnGetChar(c);
    std::int32_t kind = in.GetInt();
    if (kind == kStepListEnd) {
      std::int32_t flags = in.GetInt();
      in.GetInt();  // the record's end
      SetSteps(statement, steps);
      ApplyFileFlags(statement, flags);
      return 0;
    }
    steps.push_back(ReadStep(in, kind, version));
  }
}

}  // namespace calvora

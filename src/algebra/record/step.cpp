#include "algebra/record/step.h"

#include <cstring>

#include "algebra/record/conclusion.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_storage.h"
#include "core/text/resstrings.h"

namespace calvora {
namespace {

// The step list in its block: the byte length of the records, then per step the words
// kind, autoSimplify, autoCasing, casingBits, flags, taylorTerms, path length, the path, and
// the three references.
class Writer {
 public:
  void Word(std::int32_t w) { Bytes(&w, sizeof w); }
  void Handle(ObjHandle h) { Bytes(&h, sizeof h); }
  void Bytes(const void* p, std::size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    out.insert(out.end(), b, b + n);
  }
  std::vector<unsigned char> out;
};

class Reader {
 public:
  Reader(const unsigned char* p, std::size_t n) : p_(p), end_(p + n) {}
  bool More() const { return p_ < end_; }
  std::int32_t Word() {
    std::int32_t w = 0;
    Bytes(&w, sizeof w);
    return w;
  }
  ObjHandle Handle() {
    ObjHandle h;
    Bytes(&h, sizeof h);
    return h;
  }

 private:
  void Bytes(void* dst, std::size_t n) {
    if (static_cast<std::size_t>(end_ - p_) < n) {
      p_ = end_;
      return;
    }
    std::memcpy(dst, p_, n);
    p_ += n;
  }
  const unsigned char* p_;
  const unsigned char* end_;
};

}  // namespace

std::int32_t StepMark(const Step& step) {
  if (step.kind == kStepArrow) return 1;
  if (step.kind == kStepMarked || step.kind == kStepInternalMarked) return 2;
  return 0;
}

int StepAnswer(const Step& step, int question) {
  if (question < 0 || question > 15) return 0;
  return (step.casingBits >> (2 * question)) & 3;
}

void SetStepAnswer(Step* step, int question, int answer) {
  if (question < 0 || question > 15) return;
  std::uint32_t bits = static_cast<std::uint32_t>(step->casingBits);
  bits &= ~(3u << (2 * question));
  bits |= (static_cast<std::uint32_t>(answer) & 3u) << (2 * question);
  step->casingBits = static_cast<std::int32_t>(bits);
}

std::vector<Step> GetSteps(ObjHandle statement) {
  std::vector<Step> steps;
  if (TypeOf(statement) != kObjConclusion) return steps;
  ObjHandle block = GetChild(statement, kConclusionStepsSlot);
  if (!IsLiveHandle(block) || HandleCapacity(block) < sizeof(std::int32_t)) return steps;
  const unsigned char* p = HandleBlock(block);
  std::int32_t length = 0;
  std::memcpy(&length, p, sizeof length);
  std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(std::max(length, 0)),
                                        HandleCapacity(block) - sizeof length);
  Reader r(p + sizeof length, n);
  while (r.More()) {
    Step s;
    s.kind = r.Word();
    s.autoSimplify = static_cast<std::uint8_t>(r.Word());
    s.autoCasing = static_cast<std::uint8_t>(r.Word());
    s.casingBits = r.Word();
    s.flags = r.Word();
    s.taylorTerms = r.Word();
    std::int32_t pathLength = r.Word();
    for (std::int32_t i = 0; i < pathLength && r.More(); ++i) s.path.push_back(r.Word());
    s.rule = r.Handle();
    s.taylorVar = r.Handle();
    s.taylorPoint = r.Handle();
    steps.push_back(s);
  }
  return steps;
}

void SetSteps(ObjHandle conclusion, const std::vector<Step>& steps) {
  if (TypeOf(conclusion) != kObjConclusion) return;
  Writer w;
  w.Word(0);
  for (const Step& s : steps) {
    w.Word(s.kind);
    w.Word(s.autoSimplify);
    w.Word(s.autoCasing);
    w.Word(s.casingBits);
    w.Word(s.flags);
    w.Word(s.taylorTerms);
    w.Word(static_cast<std::int32_t>(s.path.size()));
    for (std::int32_t word : s.path) w.Word(word);
    w.Handle(s.rule);
    w.Handle(s.taylorVar);
    w.Handle(s.taylorPoint);
  }
  std::int32_t length = static_cast<std::int32_t>(w.out.size() - sizeof(std::int32_t));
  std::memcpy(w.out.data(), &length, sizeof length);
  ObjHandle block = AllocObjHandle(w.out.size());
  std::memcpy(HandleBlock(block), w.out.data(), w.out.size());
  ObjHandle old = GetChild(conclusion, kConclusionStepsSlot);
  PutSlot(conclusion, kConclusionStepsSlot, block);
  if (IsLiveHandle(old)) DisposeObjHandle(old);
}

void AppendStep(ObjHandle conclusion, const Step& step) {
  std::vector<Step> steps = GetSteps(conclusion);
  steps.push_back(step);
  SetSteps(conclusion, steps);
}

std::string JoinStepNames(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) {
    std::size_t grown = text.size() + (text.empty() ? 0 : 1) + name.size();
    if (grown > kMaxStepsText) {
      text += text.empty() ? "..." : " ...";
      break;
    }
    if (!text.empty()) text += ' ';
    text += name;
  }
  return text;
}

std::string GetStepsText(ObjHandle conclusion) {
  std::vector<std::string> names;
  for (const Step& s : GetSteps(conclusion)) {
    if (s.kind < 1 || s.kind > kLastNamedStepKind) continue;
    const char* name = GetResString(kStepNameBase + s.kind);
    if (name && *name) names.push_back(name);
  }
  return JoinStepNames(names);
}

}  // namespace calvora

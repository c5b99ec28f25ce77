// The rule notation of the integral table: the bytes are one rule line, or (after a leading
// '=') one expression. What is read becomes expression trees, which are freed again.
#pragma once
#include <string>
#include <string_view>

#include "core/nodes/obj_lifetime.h"
#include "fuzz/readers/reader_bytes.h"
#include "integrals/rule_notation.h"
#include "integrals/rule_text.h"

namespace calvora::fuzz {

inline void ReadRuleBytes(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  NotationError error;
  if (!text.empty() && text.front() == '=') {
    if (ObjHandle e = ParseRuleExpr(text.substr(1), &error)) DisposeObj(e);
    return;
  }
  RuleLine line;
  if (ParseRuleLine(text, &line, &error)) {
    if (line.left) DisposeObj(line.left);
    if (line.right) DisposeObj(line.right);
  }
}

// Lines of the rule files as they are shipped, a few of each group.
inline std::vector<Bytes> RuleSeeds() {
  std::vector<Bytes> seeds;
  for (int group = 1; group <= 15; ++group) {
    int taken = 0;
    for (int number = 0; number < 1600 && taken < 3; ++number) {
      std::string_view line = RuleLineText(group, number);
      if (line.empty()) continue;
      seeds.emplace_back(line.begin(), line.end());
      ++taken;
    }
  }
  seeds.push_back(BytesOf("=((a+b)*sqrt(x))^2 <= |c|"));
  return seeds;
}

}  // namespace calvora::fuzz

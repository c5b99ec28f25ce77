// integral_rule_check FILE...: parses and numerically checks the integral rules of rule files
// (see tests/support/rule_check.h), one line per rule, then a summary. Exits 1 when a rule
// fails or does not parse.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "support/rule_check.h"

namespace {

const char* VerdictName(calvora::test::RuleVerdict v) {
  switch (v) {
    case calvora::test::RuleVerdict::kOk: return "OK";
    case calvora::test::RuleVerdict::kFail: return "FAIL";
    case calvora::test::RuleVerdict::kSkip: return "SKIP";
  }
  return "?";
}

int CheckFile(const char* path) {
  std::ifstream in(path);
  if (!in) {
    std::cerr << path << ": cannot be read\n";
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();
  int ok = 0, failed = 0, skipped = 0, absent = 0;
  for (const auto& line : calvora::test::CheckRuleText(text.str())) {
    if (!line.parsed) {
      std::printf("%d PARSE %s\n", line.number, line.parseError.c_str());
      ++failed;
      continue;
    }
    if (line.absent) {
      std::printf("%d ABSENT\n", line.number);
      ++absent;
      continue;
    }
    const auto& c = line.check;
    std::printf("%d %s %d/%d %s\n", line.number, VerdictName(c.verdict), c.passed, c.samples,
                c.detail.c_str());
    if (c.verdict == calvora::test::RuleVerdict::kOk) ++ok;
    if (c.verdict == calvora::test::RuleVerdict::kFail) ++failed;
    if (c.verdict == calvora::test::RuleVerdict::kSkip) ++skipped;
  }
  std::printf("%s: %d ok, %d failed, %d skipped, %d absent\n", path, ok, failed, skipped, absent);
  return failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: integral_rule_check FILE...\n";
    return 2;
  }
  int status = 0;
  for (int i = 1; i < argc; ++i) status |= CheckFile(argv[i]);
  return status;
}

#include "integrals/rule_text.h"

#include <array>
#include <cstdlib>
#include <map>
#include <string>

#include "resource_tables.h"

namespace calvora {
namespace {

constexpr const char* kFiles[] = {
    "integrals/rules_0001_0100.txt", "integrals/rules_0101_0200.txt",
    "integrals/rules_0201_0300.txt", "integrals/rules_0301_0400.txt",
    "integrals/rules_0401_0500.txt", "integrals/rules_0501_0600.txt",
    "integrals/rules_0601_0700.txt", "integrals/rules_0701_0800.txt",
    "integrals/rules_0801_0900.txt", "integrals/rules_0901_1000.txt",
    "integrals/rules_1001_1100.txt", "integrals/rules_1101_1200.txt",
    "integrals/rules_1201_1300.txt", "integrals/rules_1301_1400.txt",
    nullptr,  // group 15 holds no rule
};

using LineIndex = std::map<int, std::string_view>;

// Each line that starts with a number, by that number (comment and blank lines have none).
LineIndex IndexLines(std::string_view text) {
  LineIndex index;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos || line[first] < '0' || line[first] > '9') continue;
    index.emplace(std::atoi(std::string(line.substr(first, 8)).c_str()), line);
  }
  return index;
}

// The index of a group's file, made the first time the group is asked (the text never
// changes, so this is a cache, not state).
const LineIndex& GroupIndex(int group) {
  static std::array<LineIndex, std::size(kFiles)> indexes;
  static std::array<bool, std::size(kFiles)> made{};
  std::size_t k = static_cast<std::size_t>(group - 1);
  if (!made[k]) {
    made[k] = true;
    if (const auto* file = kFiles[k] ? resources::FindEmbedded(kFiles[k]) : nullptr)
      indexes[k] = IndexLines(std::string_view(file->data, file->size));
  }
  return indexes[k];
}

}  // namespace

const char* RuleFileOfGroup(int group) {
  if (group < 1 || group > static_cast<int>(std::size(kFiles))) return nullptr;
  return kFiles[group - 1];
}

std::string_view RuleLineText(int group, int number) {
  if (!RuleFileOfGroup(group)) return {};
  const LineIndex& index = GroupIndex(group);
  auto it = index.find(number);
  return it == index.end() ? std::string_view() : it->second;
}

}  // namespace calvora

// The text of the integral table's rules, one line a rule in the notation of rule_notation.h,
// kept as resource files of one group (a hundred numbers) each.
#pragma once
#include <string_view>

namespace calvora {

// The resource file of group 1 to 15, or null when the group has none.
const char* RuleFileOfGroup(int group);

// The line of the rule with that number in the group's file, or an empty view when the file
// has no line for it.
std::string_view RuleLineText(int group, int number);

}  // namespace calvora

// Comparing texts whatever the case of their ASCII letters (switches, extensions, format
// names); bytes of the code page's double-byte characters compare as they are.
#pragma once
#include <string_view>

namespace calvora {

bool EqualNoCase(std::string_view a, std::string_view b);

}  // namespace calvora

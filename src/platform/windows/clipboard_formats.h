// Clipboard formats registered by name: the same name (in any case) always gives the same
// number, from 0xC000 up, for the whole run.
#pragma once
#include <string>
#include <string_view>

namespace calvora::platform {

inline constexpr unsigned kFirstRegisteredFormat = 0xC000;

// The number of the format with that name (registered now when it is new); 0 for an empty
// name or when every number is taken.
unsigned RegisterClipboardFormat(std::string_view name);
// The name a registered number was given, or "" for any other number.
std::string ClipboardFormatName(unsigned format);

}  // namespace calvora::platform

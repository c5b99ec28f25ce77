// The key-cap pictures: one bitmap per keyboard key, numbered 25184 + 32 k in a fixed key
// order (digits 1-9 and 0, the letters, the signs, then the named keys).
#pragma once
#include <iterator>
#include <string_view>

namespace calvora {

inline constexpr int kKeyCapBase = 25184;

// The picture of a key named by its character ("a", "(", "L" for the capital-L cap of l) or
// its name ("Shift", "Ctrl", "Return" ...); 0 for an unknown key.
constexpr int KeyCap(std::string_view key) {
  constexpr std::string_view kOrder[] = {
      "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "a", "b", "c", "d", "e", "f", "g", "h", "i",
      "j", "k", "l", "m", "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z", "!", "@",
      "#", "$", "%", "^", "&", "*", "(", ")", "-", "_", "=", "+", ";", ":", "'", "\"", "/", "?", ",",
      "<", ".", ">", "\\", "|", "Shift", "Option", "Alt", "Command", "Tab", "Return", "Backspace",
      "Ctrl", "Enter", "Space"};
  if (key == "L") key = "l";
  for (int k = 0; k < static_cast<int>(std::size(kOrder)); ++k)
    if (kOrder[k] == key) return kKeyCapBase + 32 * k;
  return 0;
}

}  // namespace calvora

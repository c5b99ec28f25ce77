// Word-wrapped text drawn into a zone.
#pragma once
#include <string_view>

#include "core/zone.h"

namespace calvora {

class oGraphPort;

inline constexpr int kMaxWrappedLines = 100;

// Draws the text word-wrapped into the zone (at most 100 lines) with drawString and sets
// Ports().lastWrappedBottom. A word wider than the zone is broken inside, never between the
// bytes of a double-byte character, and every line takes at least one character.
void DrawWrappedText(oGraphPort& port, std::string_view text, int font, const Zone& zone);

// The byte offsets of the line breaks DrawWrappedText makes: one {start, end} per line.
struct WrappedLine {
  std::size_t start;
  std::size_t end;
};
// Lines of the wrap (measured with the port), and whether the text ended within the limit.
bool WrapText(oGraphPort& port, std::string_view text, int font, int width,
              WrappedLine* lines, int* count);

}  // namespace calvora

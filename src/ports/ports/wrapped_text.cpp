#include "ports/ports/wrapped_text.h"

#include "ports/ports/font_cache.h"
#include "ports/ports/port.h"

namespace calvora {

namespace {

bool IsLead(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

// The length of the character at i (a lead byte takes its trail byte).
std::size_t CharLength(std::string_view t, std::size_t i) {
  return IsLead(static_cast<unsigned char>(t[i])) && i + 1 < t.size() ? 2 : 1;
}

// The largest character boundary at or before start + offset.
std::size_t BoundaryAtOrBefore(std::string_view t, std::size_t start, std::size_t offset) {
  std::size_t at = start;
  while (at < t.size() && at < start + offset) {
    std::size_t next = at + CharLength(t, at);
    if (next > start + offset) break;
    at = next;
  }
  return at;
}

bool IsStop(char c) { return c == ' ' || c == '\r' || c == '\n'; }

// The end of the line that starts at `start`.
std::size_t LineEnd(oGraphPort& port, std::string_view t, int font, int width, std::size_t start) {
  std::size_t lastSpace = std::string_view::npos;
  std::size_t scan = start;
  for (;;) {
    std::size_t k = scan;
    while (k < t.size() && !IsStop(t[k])) ++k;
    int measured = port.stringWidth(t.substr(start, k - start), font);
    if (measured > width) {
      if (lastSpace != std::string_view::npos && lastSpace > start) return lastSpace;
      std::size_t offset = (static_cast<long long>(k - start) * (width > 0 ? width : 0) /
                            measured) & ~static_cast<long long>(1);
      std::size_t end = BoundaryAtOrBefore(t, start, offset);
      if (end == start) end = start + CharLength(t, start);  // at least one character a line
      return end;
    }
    if (k >= t.size() || t[k] != ' ') return k;
    lastSpace = k;
    scan = k + 1;
  }
}

// The start of the next line after a break at `end`.
std::size_t NextStart(std::string_view t, std::size_t p) {
  while (p < t.size() && t[p] == ' ') ++p;
  if (p < t.size() && t[p] == '\r') {
    ++p;
    if (p < t.size() && t[p] == '\n') ++p;
  } else if (p < t.size() && t[p] == '\n') {
    ++p;
  }
  return p;
}

}  // namespace

bool WrapText(oGraphPort& port, std::string_view t, int font, int width, WrappedLine* lines,
              int* count) {
  std::size_t start = 0;
  for (int i = 0; i < kMaxWrappedLines; ++i) {
    std::size_t end = LineEnd(port, t, font, width, start);
    lines[i] = WrappedLine{start, end};
    if (end >= t.size()) {
      *count = i + 1;
      return true;
    }
    start = NextStart(t, end);
  }
  *count = kMaxWrappedLines;
  return false;
}

void DrawWrappedText(oGraphPort& port, std::string_view text, int font, const Zone& zone) {
  FontMetrics m = GetFontMetrics(font, port.scale);
  WrappedLine lines[kMaxWrappedLines];
  int count = 0;
  bool ended = WrapText(port, text, font, zone.right - zone.left, lines, &count);
  for (int i = 0; i < count; ++i)
    port.drawString(text.substr(lines[i].start, lines[i].end - lines[i].start), font, zone.left,
                    zone.top + i * m.lineHeight + m.ascent);
  int last = ended ? count - 1 : kMaxWrappedLines;
  Ports().lastWrappedBottom = zone.top + (last + 3) * m.lineHeight;
}

}  // namespace calvora

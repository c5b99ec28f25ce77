#include "ports/writers/xpm_image.h"

#include <charconv>
#include <map>
#include <string>
#include <vector>

#include "ports/ports/color.h"

namespace calvora {
namespace {

// The strings between double quotes, in order (comments hold none of the program's quotes).
std::vector<std::string_view> QuotedStrings(std::string_view text) {
  std::vector<std::string_view> out;
  std::size_t at = 0;
  while ((at = text.find('"', at)) != std::string_view::npos) {
    const std::size_t end = text.find('"', at + 1);
    if (end == std::string_view::npos) break;
    out.push_back(text.substr(at + 1, end - at - 1));
    at = end + 1;
  }
  return out;
}

bool ReadInts(std::string_view s, int* values, int count) {
  const char* p = s.data();
  const char* end = s.data() + s.size();
  for (int i = 0; i < count; ++i) {
    while (p < end && *p == ' ') ++p;
    auto [next, ec] = std::from_chars(p, end, values[i]);
    if (ec != std::errc() || values[i] < 0) return false;
    p = next;
  }
  return true;
}

bool ReadColour(std::string_view spec, Rgba* out) {
  const std::size_t c = spec.find(" c ");
  if (c == std::string_view::npos) return false;
  std::string_view value = spec.substr(c + 3);
  while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
  if (value.rfind("None", 0) == 0) {
    *out = kOpaqueWhite;
    return true;
  }
  unsigned rgb = 0;
  if (value.size() < 7 || value[0] != '#') return false;
  auto [next, ec] = std::from_chars(value.data() + 1, value.data() + 7, rgb, 16);
  if (ec != std::errc() || next != value.data() + 7) return false;
  *out = Rgba{static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
              static_cast<std::uint8_t>(rgb), 255};
  return true;
}

}  // namespace

std::unique_ptr<platform::Bitmap> ParseXpm(std::string_view text) {
  const std::vector<std::string_view> lines = QuotedStrings(text);
  int header[4] = {};
  if (lines.empty() || !ReadInts(lines[0], header, 4)) return nullptr;
  const int width = header[0], height = header[1], colours = header[2], cpp = header[3];
  if (width == 0 || height == 0 || cpp == 0 || width > 4096 || height > 4096) return nullptr;
  if (lines.size() < static_cast<std::size_t>(1 + colours + height)) return nullptr;
  std::map<std::string_view, Rgba> palette;
  for (int i = 0; i < colours; ++i) {
    std::string_view spec = lines[1 + i];
    Rgba colour;
    if (spec.size() < static_cast<std::size_t>(cpp) || !ReadColour(spec, &colour)) return nullptr;
    palette[spec.substr(0, cpp)] = colour;
  }
  auto bitmap = std::make_unique<platform::Bitmap>(width, height, platform::BitmapFormat::kRgb32);
  if (!bitmap->isValid()) return nullptr;
  for (int y = 0; y < height; ++y) {
    std::string_view row = lines[1 + colours + y];
    if (row.size() < static_cast<std::size_t>(width) * cpp) return nullptr;
    for (int x = 0; x < width; ++x) {
      auto it = palette.find(row.substr(static_cast<std::size_t>(x) * cpp, cpp));
      if (it == palette.end()) return nullptr;
      bitmap->setPixel(x, y, it->second);
    }
  }
  return bitmap;
}

}  // namespace calvora

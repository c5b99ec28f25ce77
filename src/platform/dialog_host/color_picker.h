// The colour chooser of the window system. Tests install an answerer in place of the dialog.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace calvora::platform {

struct Rgb {
  std::uint8_t red = 0, green = 0, blue = 0;
  bool operator==(const Rgb&) const = default;
};

// Runs the modal colour chooser starting at `initial`, with 16 custom colours that the user
// may change (kept by the caller between calls), and the title (code page text; empty: the
// window system's own). The chosen colour, or nullopt on Cancel.
std::optional<Rgb> ChooseColor(Rgb initial, Rgb (&customColours)[16], std::string_view title = {});

// Test seam: answers in place of the dialog (an empty function: the dialog again).
using ColorAnswerer = std::function<std::optional<Rgb>(Rgb initial)>;
void SetColorAnswererForTest(ColorAnswerer answerer);

}  // namespace calvora::platform

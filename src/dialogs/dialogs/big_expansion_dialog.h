// The big-expansion question (4112): shows the expression (DialogExpr, set by the caller)
// and asks whether to expand it, to work numerically instead (the button is enabled only
// where the question allows it) or not this time. The "don't ask again" box starts as the
// record's flag and is read back on the first two answers, never on No.
#pragma once
#include <cstdint>

namespace calvora {

inline constexpr int kItemBigExpansionYes = 3941;
inline constexpr int kItemBigExpansionView = 3944;
inline constexpr int kItemBigExpansionDontAsk = 3946;

struct BigExpansionArgs {
  void* view = nullptr;              // the expression view while the dialog runs
  std::uint8_t dontAskAgain = 0;     // 0 or 1
};

// 1 expand, 2 numerically, 0 no (also Escape); -1 when the dialog cannot be made.
int BigExpansionDialog(BigExpansionArgs* args);

}  // namespace calvora

#include "editing/clicks/rclick_command.h"

#include <algorithm>
#include <iterator>

#include "core/command_actions.h"
#include "editing/editing_services.h"
#include "editing/highlight.h"
#include "editing/selection.h"
#include "core/command_table.h"

namespace calvora {
namespace {

constexpr const char* kCodes = nullptr;

// Menu 110 (28160 +) for the mathematics and the items, 113 (28928 +) for text items, and the
// Calculate items of menus 111 (28416 +) and 112 (28672 +).
constexpr RClickAction kActions[] = {
    {28161, kCodes, {kCodeUndo}, 1},                // Undo
    {28162, kCodes, {kCodeRefresh}, 1},                // Refresh
    {28164, kCodes, {kCodeCut}, 1},                // Cut
    {28165, kCodes, {kCodeCopy}, 1},                // Copy
    {28166, kCodes, {kCodeCopyPicture}, 1},                // Copy As Picture
    {28167, kCodes, {kCodeCopyEncoding}, 1},                // Copy for Duskwell
    {28168, kCodes, {kCodePaste}, 1},                // Paste
    {28169, kCodes, {kCodeClear}, 1},                // Clear
    {28171, kCodes, {0x4203}, 1},                // Subscript
    {28172, kCodes, {0x4202}, 1},                // Superscript
    {28173, kCodes, {0x4304}, 1},                // Square Root
    {28174, kCodes, {0x4303}, 1},                // General Root
    {28175, kCodes, {0x4004}, 1},                // Absolute Value
    {28177, kCodes, {0x4801}, 1},                // Piecewise-Defined
    {28178, kCodes, {0x4608}, 1},                // Evaluate At (Limits)
    {28179, kCodes, {0x4809}, 1},                // Derivative
    {28180, kCodes, {0x4813}, 1},                // Differential
    {28182, kCodes, {0x4600}, 1},                // Definite Integral
    {28183, kCodes, {0x4800}, 1},                // Indefinite Integral
    {28185, kCodes, {0x480E}, 1},                // Limit (2-sided)
    {28186, kCodes, {0x4811}, 1},                // Limit (right-sided)
    {28187, kCodes, {0x4812}, 1},                // Limit (left-sided)
    {28189, kCodes, {0x4806}, 1},                // Dot Product
    {28190, kCodes, {0x4805}, 1},                // Cross Product
    {28192, kCodes, {0x480A}, 1},                // Summation
    {28193, kCodes, {0x480B}, 1},                // Pi Product
    {28194, kCodes, {kCodeMatrixRow}, 1},                // Additional Row
    {28195, kCodes, {kCodeMatrixColumn}, 1},                // Additional Column
    {28197, kCodes, {0x4202, '-', '1'}, 3},      // Inverse: the power -1
    {28198, kCodes, {0x4808}, 1},                // Transpose
    {28199, kCodes, {0x4004}, 1},                // Determinant: the bars
    {28200, "DoCalculate", {}, 0},
    {28201, "DoUnCalculate", {}, 0},
    {28202, "DoSimplify", {}, 0},
    {28203, "DoMiniExpand", {}, 0},
    {28205, "DoFactor", {}, 0},
    {28206, "DoCollect", {}, 0},
    {28208, "DoIsolate", {}, 0},
    {28209, "DoTransform", {}, 0},
    {28210, "DoMoveOver", {}, 0},
    {28426, "DoCalculate", {}, 0},
    {28427, "DoSimplify", {}, 0},
    {28428, "DoMiniExpand", {}, 0},
    {28682, "DoCalculate", {}, 0},
    {28683, "DoSimplify", {}, 0},
    {28684, "DoMiniExpand", {}, 0},
    {28686, "DoCollect", {}, 0},
    {28687, "DoFactor", {}, 0},
    {28688, "DoIsolate", {}, 0},
    {28689, "StartApplying", {}, 0},
    {28690, "DoTransform", {}, 0},
    {28929, kCodes, {kCodeUndo}, 1},                // Undo
    {28931, kCodes, {kCodeCut}, 1},
    {28932, kCodes, {kCodeCopy}, 1},
    {28933, kCodes, {kCodeCopyPicture}, 1},
    {28934, kCodes, {kCodeCopyEncoding}, 1},
    {28935, kCodes, {kCodePaste}, 1},
    {28936, kCodes, {kCodeClear}, 1},
    {28937, kCodes, {kCodeTextFont}, 1},                // Text font
    {28938, "DoTextMenuCommand", {3}, 1},        // plain
    {28940, "DoTextMenuCommand", {4}, 1},        // bold
    {28941, "DoTextMenuCommand", {5}, 1},        // italic
    {28942, "DoTextMenuCommand", {12}, 1},       // underline
    {28943, "SetTextColor", {255, 255, 255}, 3}, // white
    {28944, "SetTextColor", {182, 182, 182}, 3}, // light grey
    {28945, "SetTextColor", {73, 73, 73}, 3},    // dark grey
    {28946, "SetTextColor", {0, 0, 0}, 3},       // black
    {28948, "SetTextColor", {255, 0, 0}, 3},     // red
    {28949, "SetTextColor", {255, 109, 0}, 3},   // orange
    {28950, "SetTextColor", {255, 255, 0}, 3},   // yellow
    {28951, "SetTextColor", {0, 255, 0}, 3},     // green
    {28952, "SetTextColor", {0, 255, 255}, 3},   // cyan
    {28953, "SetTextColor", {0, 0, 255}, 3},     // blue
    {28954, "SetTextColor", {145, 0, 255}, 3},   // purple
    {28955, "SetTextColor", {255, 0, 255}, 3},   // magenta
    {28957, "SetTextColor", {255, 182, 36}, 3},  // tan
    {28958, "SetTextColor", {109, 36, 0}, 3},    // brown
    {28960, "ChooseTextColor", {}, 0},           // other
    {28962, kCodes, {0x4304}, 1},                // Square Root
    {28963, kCodes, {0x4303}, 1},                // General Root
    {28965, kCodes, {0x480E}, 1},                // Limit
    {28966, kCodes, {0x4812}, 1},                // Left Limit
    {28967, kCodes, {0x4811}, 1},                // Right Limit
    {28968, kCodes, {0x4800}, 1},                // Indefinite Integral
    {28969, kCodes, {0x4600}, 1},                // Definite Integral
    {28970, kCodes, {0x4610}, 1},                // Loop Integral: the contour sign
    {28971, kCodes, {0x4601}, 1},                // Double Integral: two signs
    {28972, kCodes, {0x4602}, 1},                // Triple Integral: three signs
    {28974, kCodes, {0x4204}, 1},                // Tensor
};

constexpr bool InIdOrder() {
  for (std::size_t i = 1; i < std::size(kActions); ++i)
    if (kActions[i - 1].id >= kActions[i].id) return false;
  return true;
}
static_assert(InIdOrder(), "the context-menu actions are kept in identifier order");

}  // namespace

const RClickAction* FindRClickAction(std::int32_t id) {
  const RClickAction* end = std::end(kActions);
  const RClickAction* it = std::lower_bound(
      std::begin(kActions), end, id, [](const RClickAction& a, std::int32_t v) { return a.id < v; });
  return it != end && it->id == id ? it : nullptr;
}

const RClickAction* RClickActions() { return kActions; }
std::size_t RClickActionCount() { return std::size(kActions); }

void RClickCommand(std::int32_t id) {
  const RClickAction* action = FindRClickAction(id);
  if (!action) return;
  if (action->name) {
    RunAsKeyCommand([&] { RunCommandActionIfAny(action->name, action->args, action->count); });
    return;
  }
  for (int i = 0; i < action->count; ++i) RunCommandActionIfAny(kDoKeyAction, &action->args[i], 1);
}

}  // namespace calvora

// The Font-Size-Style question of typeset text: dialog 4103 asked on its record through the
// user services (UserServices::RunDialog).
#pragma once
#include "core/dialog_args.h"

namespace calvora {

namespace dobj {
struct StyleRecord;
}

inline constexpr int kDialogTextStyle = 4103;

// The dialog is filled from the style, with string `prompt` above it; with `relative`, a
// size in steps answers the change from the one shown. It answers 33 with the style changed,
// 0 when cancelled (the style is then unchanged).
struct TextStyleQuestion : DialogArgs {
  dobj::StyleRecord* style = nullptr;
  bool relative = false;
  int prompt = 0;
};

}  // namespace calvora

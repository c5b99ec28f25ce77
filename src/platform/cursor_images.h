// The program's own mouse cursors: small pictures embedded as resources/cursors/cursorN.xpm
// (N = 2-8), each with its hot spot in the picture's values line.
#pragma once

namespace calvora::platform {

inline constexpr int kCursorShapeArrow = 0;
inline constexpr int kCursorShapeIBeam = 1;
inline constexpr int kFirstOwnCursor = 2;
inline constexpr int kLastOwnCursor = 8;

// True when the picture of the program's cursor N can be read; its hot spot in *x, *y.
bool OwnCursorAvailable(int number, int* hotX = nullptr, int* hotY = nullptr);

}  // namespace calvora::platform

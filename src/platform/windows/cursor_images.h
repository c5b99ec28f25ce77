// The program's own mouse cursors and icons. Cursors: small pictures embedded as resources/cursors/cursorN.xpm
// (N = 2-8), each with its hot spot in the picture's values line.
#pragma once

namespace calvora::platform {

inline constexpr int kCursorShapeArrow = 0;
inline constexpr int kCursorShapeIBeam = 1;
inline constexpr int kFirstOwnCursor = 2;
inline constexpr int kLastOwnCursor = 8;

// True when the picture of the program's cursor N can be read; its hot spot in *x, *y.
bool OwnCursorAvailable(int number, int* hotX = nullptr, int* hotY = nullptr);

// The program's icons: 0x1000 the program's own, 0x1001 its notebook documents'
// (resources/cursors/iconN.xpm with N in decimal). True when the picture can be read.
inline constexpr int kProgramIcon = 0x1000;
inline constexpr int kDocumentIcon = 0x1001;
bool OwnIconAvailable(int number);

}  // namespace calvora::platform

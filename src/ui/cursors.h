// The cursor manager: the busy cursor and the cursor kinds that panes ask for.
//
// Kinds: 0 (and any unknown value) the arrow, 1 the I-beam, 2-8 the program's own cursors
// 7, 8, 6, 5, 4, 2 and 3.
#pragma once

namespace calvora {

// The cursor shape (platform/windows/cursor_images.h) of a kind.
int CursorShapeOfKind(int kind);

// Forgets a saved cursor, remembers the kind and shows it over the window under the mouse
// (or the focus window).
void SetCursorKind(int kind);
int CurrentCursorKind();
// The wait cursor over every window until EndBusyCursor.
void BeginBusyCursor();
void EndBusyCursor();
bool IsBusyCursor();
// The arrow becomes the cursor to show (after the busy cursor, when it is up).
void ResetCursor();

// Start-up (shows the wait cursor with the arrow saved) and shutdown (the arrow).
void InitCursorManager();
void FreeCursorManager();

}  // namespace calvora

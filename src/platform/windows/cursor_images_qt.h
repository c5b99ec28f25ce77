// Inside the platform layer only: the Qt cursor of a cursor shape.
#pragma once
#include <QCursor>
#include <QPixmap>

#include "platform/windows/cursor_images.h"

namespace calvora::platform {

// Shape 1 the I-beam, 2-8 the program's own cursors of those numbers, anything else the arrow.
QCursor CursorForShape(int shape);
// The program's icon of that number (an empty picture when there is none).
QPixmap OwnIcon(int number);

}  // namespace calvora::platform

// The Qt side of key_event.h.
#pragma once
#include <QKeyEvent>
#include <QString>

#include "platform/windows/key_event.h"

namespace calvora::platform {

KeyEvent ToKeyEvent(const QKeyEvent& event);
KeyEvent ToKeyEvent(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text);
// The virtual key of a Qt key (0 when it has none); keypad says whether it is on the keypad.
int VirtualKeyOf(int qtKey, bool keypad);
// The Qt key of a virtual key (the first Qt key that maps to it; 0 when none does).
int QtKeyOf(int virtualKey, bool keypad);

}  // namespace calvora::platform

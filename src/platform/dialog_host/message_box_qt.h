// Window handles of Qt widgets, for the platform layer's own dialogs and for its tests.
#pragma once
#include <QWidget>

#include "platform/dialog_host/message_box.h"

namespace calvora::platform {

inline DialogHandle HandleOfWidget(const QWidget* widget) {
  return reinterpret_cast<DialogHandle>(widget);
}

// The top-level widget with that handle, shown or not, or null.
QWidget* WidgetOf(DialogHandle handle);
// The shown top-level widget with that handle, or null.
QWidget* LiveWidgetOf(DialogHandle handle);

}  // namespace calvora::platform

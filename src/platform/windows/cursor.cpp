#include "platform/windows/cursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace calvora::platform {
namespace {

AppCursor g_cursor = AppCursor::kNormal;
bool g_overrideSet = false;  // an override cursor of ours is on Qt's stack

}  // namespace

void SetAppCursor(AppCursor cursor) {
  if (cursor == g_cursor && (cursor == AppCursor::kNormal) != g_overrideSet) return;
  g_cursor = cursor;
  if (!qGuiApp) return;
  if (cursor == AppCursor::kNormal) {
    if (g_overrideSet) QGuiApplication::restoreOverrideCursor();
    g_overrideSet = false;
    return;
  }
  QCursor shape(cursor == AppCursor::kWait ? Qt::WaitCursor : Qt::BusyCursor);
  if (g_overrideSet) QGuiApplication::changeOverrideCursor(shape);
  else QGuiApplication::setOverrideCursor(shape);
  g_overrideSet = true;
}

AppCursor CurrentAppCursor() { return g_cursor; }

}  // namespace calvora::platform

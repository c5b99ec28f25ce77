#include "platform/windows/cursor_images.h"

#include <QPixmap>
#include <cstdio>
#include <map>
#include <string>

#include "platform/windows/cursor_images_qt.h"
#include "resource_tables.h"

namespace calvora::platform {
namespace {

struct OwnCursor {
  QPixmap picture;
  int hotX = 0;
  int hotY = 0;
};

// The picture of cursor N, read on first use (an empty picture when it is missing).
const OwnCursor& Load(int number) {
  static std::map<int, OwnCursor> cache;
  auto it = cache.find(number);
  if (it != cache.end()) return it->second;
  OwnCursor c;
  std::string name = "cursors/cursor" + std::to_string(number) + ".xpm";
  if (const resources::EmbeddedFile* f = resources::FindEmbedded(name.c_str())) {
    QByteArray data(f->data, static_cast<qsizetype>(f->size));
    c.picture.loadFromData(data, "XPM");
    // The values line: "width height colours chars-per-pixel hot-x hot-y".
    qsizetype at = data.indexOf("\"", data.indexOf('{'));
    int w, h, n, cpp;
    if (at >= 0) std::sscanf(data.constData() + at + 1, "%d %d %d %d %d %d", &w, &h, &n, &cpp, &c.hotX, &c.hotY);
  }
  return cache.emplace(number, c).first->second;
}

}  // namespace

bool OwnCursorAvailable(int number, int* hotX, int* hotY) {
  if (number < kFirstOwnCursor || number > kLastOwnCursor) return false;
  const OwnCursor& c = Load(number);
  if (hotX) *hotX = c.hotX;
  if (hotY) *hotY = c.hotY;
  return !c.picture.isNull();
}

QPixmap OwnIcon(int number) {
  static std::map<int, QPixmap> cache;
  auto it = cache.find(number);
  if (it != cache.end()) return it->second;
  QPixmap picture;
  std::string name = "cursors/icon" + std::to_string(number) + ".xpm";
  if (const resources::EmbeddedFile* f = resources::FindEmbedded(name.c_str()))
    picture.loadFromData(QByteArray(f->data, static_cast<qsizetype>(f->size)), "XPM");
  return cache.emplace(number, picture).first->second;
}

bool OwnIconAvailable(int number) { return !OwnIcon(number).isNull(); }

QCursor CursorForShape(int shape) {
  if (shape == kCursorShapeIBeam) return QCursor(Qt::IBeamCursor);
  if (shape >= kFirstOwnCursor && shape <= kLastOwnCursor) {
    const OwnCursor& c = Load(shape);
    if (!c.picture.isNull()) return QCursor(c.picture, c.hotX, c.hotY);
  }
  return QCursor(Qt::ArrowCursor);
}

}  // namespace calvora::platform

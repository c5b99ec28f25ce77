// Inside the platform layer only: the Qt image behind a Bitmap.
#pragma once
#include <QImage>

#include "platform/surfaces/bitmap.h"

namespace calvora::platform {

struct Bitmap::Impl {
  QImage image;
  BitmapFormat format;
};

inline QImage& QtImage(Bitmap& b) { return b.impl().image; }
inline const QImage& QtImage(const Bitmap& b) { return b.impl().image; }
inline QColor QtColor(Rgba c) { return QColor(c.r, c.g, c.b); }

}  // namespace calvora::platform

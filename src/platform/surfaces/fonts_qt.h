// Inside the platform layer only: the Qt font behind a RealFont, and the conversion of the
// program's text for it.
#pragma once
#include <QFont>
#include <QFontMetrics>
#include <QRawFont>
#include <QString>

#include "platform/surfaces/fonts.h"

namespace calvora::platform {

struct RealFont::Impl {
  QFont font;
  QFontMetrics metrics{QFont()};
  QRawFont raw;
};

// The text as Qt draws it with this font: symbol codes as Latin-1 code points, other text
// from the ANSI code page.
QString FontText(const RealFont& font, std::string_view text);

}  // namespace calvora::platform

// QString conversions of the program's CP949 text, for the platform layer's own use.
#pragma once
#include <QByteArray>
#include <QString>
#include <string>
#include <string_view>

#include "platform/system/codepage.h"

namespace calvora::platform {

inline QString AnsiToQString(std::string_view ansi) {
  return QString::fromStdString(AnsiToUtf8(ansi));
}

inline std::string QStringToAnsi(const QString& text, bool* exact = nullptr) {
  QByteArray utf8 = text.toUtf8();
  return Utf8ToAnsi(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), exact);
}

}  // namespace calvora::platform

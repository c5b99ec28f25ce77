#include "platform/dialog_host/color_picker.h"
#include "platform/system/qt_text.h"

#include <QApplication>
#include <QColor>
#include <QColorDialog>

namespace calvora::platform {
namespace {

ColorAnswerer g_answerer;

}  // namespace

std::optional<Rgb> ChooseColor(Rgb initial, Rgb (&customColours)[16], std::string_view title) {
  if (g_answerer) return g_answerer(initial);
  for (int i = 0; i < 16; ++i) {
    const Rgb& c = customColours[i];
    QColorDialog::setCustomColor(i, QColor(c.red, c.green, c.blue));
  }
  QColorDialog dialog(QColor(initial.red, initial.green, initial.blue), QApplication::activeWindow());
  dialog.setWindowModality(Qt::ApplicationModal);
  if (!title.empty()) dialog.setWindowTitle(AnsiToQString(title));
  bool chosen = dialog.exec() == QDialog::Accepted;
  for (int i = 0; i < 16; ++i) {
    QColor c = QColorDialog::customColor(i);
    customColours[i] = {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                        static_cast<std::uint8_t>(c.blue())};
  }
  if (!chosen) return std::nullopt;
  QColor c = dialog.selectedColor();
  return Rgb{static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
             static_cast<std::uint8_t>(c.blue())};
}

void SetColorAnswererForTest(ColorAnswerer answerer) { g_answerer = std::move(answerer); }

}  // namespace calvora::platform

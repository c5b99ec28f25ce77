#include <QFontDatabase>
#include <cmath>

#include "platform/system/codepage.h"
#include "platform/surfaces/fonts.h"
#include "platform/surfaces/fonts_qt.h"
#include "platform/system/qt_text.h"

namespace calvora::platform {

namespace {

// Splits ANSI text into its characters (a lead byte takes its trail byte).
template <class F>
void ForEachCharacter(std::string_view text, F&& f) {
  for (std::size_t i = 0; i < text.size();) {
    std::size_t n = IsAnsiLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
    f(text.substr(i, n));
    i += n;
  }
}

}  // namespace

QString FontText(const RealFont& font, std::string_view text) {
  if (font.request().symbol)
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
  return AnsiToQString(text);
}

RealFont::RealFont(const FontRequest& request) : request_(request), impl_(std::make_unique<Impl>()) {
  QFont& f = impl_->font;
  f.setFamily(QString::fromStdString(FamilyForFace(request.face)));
  f.setPixelSize(request.pixelSize > 0 ? request.pixelSize : 1);
  f.setWeight(request.bold ? QFont::Bold : QFont::Normal);
  f.setItalic(request.italic);
  f.setUnderline(request.underline);
  f.setKerning(false);
  f.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias |
                                          QFont::PreferOutline));
  f.setHintingPreference(QFont::PreferFullHinting);
  impl_->metrics = QFontMetrics(f);
  impl_->raw = QRawFont::fromFont(f);
}

RealFont::~RealFont() = default;

RealMetrics RealFont::metrics() const {
  const QFontMetrics& m = impl_->metrics;
  RealMetrics r;
  r.ascent = m.ascent();
  r.descent = m.descent();
  r.height = r.ascent + r.descent;
  r.internalLeading = std::max(0, r.height - impl_->font.pixelSize());
  r.externalLeading = std::max(0, m.leading());
  r.overhang = 0;
  r.trueType = true;
  QString family = impl_->font.family();
  if (QFontDatabase::isFixedPitch(family)) r.pitchAndFamily = kPitchFixed;
  else r.pitchAndFamily = kPitchSans;
  return r;
}

int RealFont::textWidth(std::string_view text) const {
  return impl_->metrics.horizontalAdvance(FontText(*this, text));
}

bool RealFont::glyphBoxes(std::string_view text, std::vector<GlyphBox>* out) const {
  out->clear();
  if (!impl_->raw.isValid()) return false;
  bool ok = true;
  ForEachCharacter(text, [&](std::string_view ch) {
    if (!ok) return;
    QList<quint32> glyphs = impl_->raw.glyphIndexesForString(FontText(*this, ch));
    if (glyphs.isEmpty() || glyphs[0] == 0) {
      ok = false;
      return;
    }
    QList<QPointF> advances = impl_->raw.advancesForGlyphIndexes(glyphs);
    QRectF box = impl_->raw.boundingRect(glyphs[0]);
    GlyphBox g;
    g.originX = static_cast<int>(std::floor(box.left()));
    g.originY = static_cast<int>(std::ceil(-box.top()));
    g.blackWidth = std::max(1, static_cast<int>(std::ceil(box.right())) - g.originX);
    g.blackHeight = std::max(1, g.originY + static_cast<int>(std::ceil(box.bottom())));
    g.cellIncX = advances.isEmpty() ? 0 : static_cast<int>(std::lround(advances[0].x()));
    out->push_back(g);
  });
  return ok;
}

bool RealFont::hasGlyphs(std::string_view text) const {
  std::vector<GlyphBox> boxes;
  return glyphBoxes(text, &boxes);
}

std::string RealFont::fontTable(const char tag[4]) const {
  if (!impl_->raw.isValid()) return std::string();
  QByteArray t = impl_->raw.fontTable(tag);
  return std::string(t.constData(), static_cast<std::size_t>(t.size()));
}

std::string RealFont::family() const {
  QString name = impl_->raw.familyName();
  int bracket = name.indexOf(QLatin1String(" ["));
  return (bracket >= 0 ? name.left(bracket) : name).toStdString();
}

}  // namespace calvora::platform

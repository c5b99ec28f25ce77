#include "platform/surfaces/fonts.h"

#include <QFontDatabase>
#include <QRegularExpression>
#include <map>
#include <set>

#include "platform/surfaces/fonts_qt.h"
#include "platform/system/qt_text.h"

namespace calvora::platform {

namespace {

// Familiar face names and the installed, metric-compatible family drawn for each.
struct Alias {
  const char* face;  // UTF-8
  const char* family;
};
const Alias kAliases[] = {
    {"Times New Roman", "Liberation Serif"}, {"Georgia", "Liberation Serif"},
    {"Garamond", "Liberation Serif"},        {"Tms Rmn", "Liberation Serif"},
    {"MS Serif", "Liberation Serif"},        {"Times", "Nimbus Roman"},
    {"Palatino Linotype", "P052"},           {"Arial", "Liberation Sans"},
    {"Verdana", "Liberation Sans"},          {"Tahoma", "Liberation Sans"},
    {"Microsoft Sans Serif", "Liberation Sans"}, {"Trebuchet MS", "Liberation Sans"},
    {"Helv", "Liberation Sans"},             {"MS Sans Serif", "Liberation Sans"},
    {"Helvetica", "Nimbus Sans"},            {"Courier New", "Liberation Mono"},
    {"Lucida Console", "Liberation Mono"},   {"Fixedsys", "Liberation Mono"},
    {"Terminal", "Liberation Mono"},         {"Courier", "Nimbus Mono PS"},
    {"Symbol", "Standard Symbols PS"},       {"굴림", "NanumGothic"},
    {"Gulim", "NanumGothic"},                {"돋움", "NanumGothic"},
    {"Dotum", "NanumGothic"},                {"맑은 고딕", "NanumGothic"},
    {"Malgun Gothic", "NanumGothic"},        {"굴림체", "NanumGothicCoding"},
    {"GulimChe", "NanumGothicCoding"},       {"바탕", "NanumMyeongjo"},
    {"Batang", "NanumMyeongjo"},             {"궁서", "NanumMyeongjo"},
    {"Gungsuh", "NanumMyeongjo"},
};

const char* const kSerifFamilies[] = {"Liberation Serif", "Nimbus Roman", "P052", "C059",
                                      "URW Bookman", "NanumMyeongjo", "DejaVu Serif"};

// "Nimbus Sans [UKWN]" names one foundry's copy of a family: the family is "Nimbus Sans".
QString PlainFamily(const QString& family) {
  static const QRegularExpression foundry(QStringLiteral("\\s*\\[[^\\]]*\\]$"));
  QString out = family;
  out.remove(foundry);
  return out;
}

int CharsetOf(const QString& family) {
  QList<QFontDatabase::WritingSystem> ws = QFontDatabase::writingSystems(family);
  if (ws.contains(QFontDatabase::Symbol)) return kSymbolCharset;
  if (ws.contains(QFontDatabase::Korean)) return kHangulCharset;
  if (ws.contains(QFontDatabase::Latin)) return kAnsiCharset;
  if (ws.contains(QFontDatabase::Japanese)) return kShiftJisCharset;
  if (ws.contains(QFontDatabase::Cyrillic)) return kRussianCharset;
  return kDefaultCharset;
}

int PitchOf(const QString& family, int charset) {
  if (charset == kSymbolCharset) return kPitchSymbol;
  if (QFontDatabase::isFixedPitch(family)) return kPitchFixed;
  for (const char* serif : kSerifFamilies)
    if (family == QLatin1String(serif)) return kPitchSerif;
  return kPitchSans;
}

FaceInfo FaceOf(const std::string& name, const QString& family) {
  FaceInfo f;
  f.name = name;
  f.family = family.toStdString();
  f.charset = CharsetOf(family);
  f.pitchAndFamily = PitchOf(family, f.charset);
  f.trueType = QFontDatabase::isScalable(family);
  return f;
}

}  // namespace

std::vector<FaceInfo> ListFontFaces() {
  std::vector<FaceInfo> faces;
  std::set<QString> installed;
  for (const QString& raw : QFontDatabase::families()) {
    QString family = PlainFamily(raw);
    if (!installed.insert(family).second) continue;
    faces.push_back(FaceOf(QStringToAnsi(family), family));
  }
  for (const Alias& a : kAliases) {
    QString family = QString::fromUtf8(a.family);
    if (!installed.count(family)) continue;
    std::string name = QStringToAnsi(QString::fromUtf8(a.face));
    if (installed.count(QString::fromUtf8(a.face))) continue;  // a real family of that name wins
    faces.push_back(FaceOf(name, family));
  }
  return faces;
}

std::string FamilyForFace(std::string_view face) {
  QString name = AnsiToQString(face);
  for (const Alias& a : kAliases)
    if (name == QString::fromUtf8(a.face)) return a.family;
  return name.toStdString();
}

std::string StockFontFace(int stock) {
  switch (stock) {
    case 12:
    case 13:
    case 17: return "Liberation Sans";
    case 16: return "Liberation Mono";
    default: return std::string();
  }
}

}  // namespace calvora::platform

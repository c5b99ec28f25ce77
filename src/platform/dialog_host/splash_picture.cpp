#include "platform/dialog_host/splash_picture.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "platform/dialog_host/splash.h"

namespace calvora::platform {
namespace {

const QColor kNavy(0x1b, 0x3a, 0x5c);
const QColor kBlueTop(0x2c, 0x7d, 0xb3);
const QColor kBlueBottom(0x1d, 0x4e, 0x89);
const QColor kAccent(0xe8, 0xa3, 0x3d);
const QColor kGrey(0x5a, 0x64, 0x70);

// The logo: a rounded blue tile with a pair of axes and one period of a wave drawn through
// them, a warm dot marking a point on the curve.
void DrawLogo(QPainter& p, const QRectF& tile) {
  QLinearGradient ground(tile.topLeft(), tile.bottomRight());
  ground.setColorAt(0, kBlueTop);
  ground.setColorAt(1, kBlueBottom);
  p.setPen(Qt::NoPen);
  p.setBrush(ground);
  p.drawRoundedRect(tile, 22, 22);

  const double left = tile.left() + 18, right = tile.right() - 18;
  const double mid = tile.center().y(), amp = tile.height() * 0.27;
  p.setPen(QPen(QColor(255, 255, 255, 110), 2));
  p.drawLine(QPointF(left, mid), QPointF(right, mid));
  p.drawLine(QPointF(left + 10, tile.top() + 16), QPointF(left + 10, tile.bottom() - 16));

  QPainterPath wave;
  for (int i = 0; i <= 96; ++i) {
    double t = i / 96.0;
    QPointF point(left + t * (right - left), mid - amp * std::sin(2 * M_PI * t));
    if (i == 0) wave.moveTo(point);
    else wave.lineTo(point);
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(wave);

  QPointF marked(left + 0.25 * (right - left), mid - amp);
  p.setPen(QPen(Qt::white, 2));
  p.setBrush(kAccent);
  p.drawEllipse(marked, 7, 7);
}

void DrawTitle(QPainter& p, double x, double baseline) {
  QFont name("Liberation Sans");
  name.setPixelSize(42);
  name.setBold(true);
  p.setFont(name);
  p.setPen(kNavy);
  p.drawText(QPointF(x, baseline), QStringLiteral("Calvora Zeziv"));

  p.setPen(Qt::NoPen);
  p.setBrush(kAccent);
  p.drawRect(QRectF(x + 2, baseline + 16, 56, 3));

  QFont tagline("NanumGothic");
  tagline.setPixelSize(18);
  p.setFont(tagline);
  p.setPen(kGrey);
  p.drawText(QPointF(x + 2, baseline + 48), QStringLiteral("대화형 수학 노트북"));
}

}  // namespace

QImage SplashPicture() {
  QImage image(kSplashPictureWidth, kSplashPictureHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  DrawLogo(p, QRectF(36, 64, 130, 130));
  DrawTitle(p, 192, 124);
  return image;
}

}  // namespace calvora::platform

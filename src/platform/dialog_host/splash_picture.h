// Inside the platform layer only: the picture the start-up window shows.
#pragma once
#include <QImage>

namespace calvora::platform {

// The program's picture, kSplashPictureWidth x kSplashPictureHeight, on a white ground.
QImage SplashPicture();

}  // namespace calvora::platform

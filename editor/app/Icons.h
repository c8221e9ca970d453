#pragma once
// The toolbar buttons' pictures and the splash picture, drawn here rather than loaded.
#include <QIcon>
#include <QPixmap>

#include <cstdint>

namespace vyx {

QIcon CommandIcon(std::int32_t id);
QPixmap SplashPicture();

}  // namespace vyx

#pragma once
// The toolbar buttons' pictures, the splash picture and the program's own small picture,
// drawn here rather than loaded.
#include <QIcon>
#include <QPixmap>

#include <cstdint>

namespace vyx {

QIcon CommandIcon(std::int32_t id);
QPixmap SplashPicture();
QPixmap AppPicture();  // 32 by 32, for the About box

}  // namespace vyx

// The start picture of the main and the start window, as designed.
#pragma once

#include <QPixmap>

namespace velorin::app::ui {

// The designed start picture, shown until the family's own picture is loaded.
QPixmap designedStartPicture();

} // namespace velorin::app::ui

// Back and text colour of a control as &HBBGGRR values: of its area, or of the field of a list
// or text box.
#pragma once

#include "platform/design_units.hpp"

#include <QPalette>
#include <QWidget>

#include <cstdint>

namespace velorin::app::ui {

inline void farbenSetzen(QWidget* w, std::uint32_t back, std::uint32_t fore) {
    QPalette palette = w->palette();
    palette.setColor(QPalette::Window, platform::colorFromBgr(back));
    palette.setColor(QPalette::WindowText, platform::colorFromBgr(fore));
    w->setPalette(palette);
}

inline void feldFarbenSetzen(QWidget* w, std::uint32_t back, std::uint32_t fore) {
    QPalette palette = w->palette();
    palette.setColor(QPalette::Base, platform::colorFromBgr(back));
    palette.setColor(QPalette::Text, platform::colorFromBgr(fore));
    w->setPalette(palette);
}

} // namespace velorin::app::ui

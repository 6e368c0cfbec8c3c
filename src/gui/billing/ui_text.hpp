// The small helpers the fee windows share: Windows-1252 text to and from the boxes, a font of
// the design, and a box's field colours.
#pragma once

#include "platform/design_units.hpp"
#include "store/text.hpp"

#include <QFont>
#include <QPalette>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <string>

namespace velorin::billing::ui {

inline std::string cp1252(const QString& text) {
    return store::utf8ToCp1252(text.toStdString());
}

inline QString gezeigt(const std::string& text) {
    return QString::fromStdString(store::cp1252ToUtf8(text));
}

inline QFont schrift(const char* familie, double groesse, bool fett = false) {
    QFont f(familie);
    f.setPointSizeF(groesse);
    f.setBold(fett);
    return f;
}

// The back and text colour of a list's or a text box's field, as &HBBGGRR values.
inline void feldFarbenSetzen(QWidget* w, std::uint32_t back, std::uint32_t fore) {
    QPalette palette = w->palette();
    palette.setColor(QPalette::Base, platform::colorFromBgr(back));
    palette.setColor(QPalette::Text, platform::colorFromBgr(fore));
    w->setPalette(palette);
}

} // namespace velorin::billing::ui

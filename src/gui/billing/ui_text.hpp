// The small helpers the fee windows share: Windows-1252 text to and from the boxes, and a font
// of the design.
#pragma once

#include "store/text.hpp"

#include <QFont>
#include <QString>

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

} // namespace velorin::billing::ui

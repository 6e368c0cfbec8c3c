// The small helper the fee windows share: a font of the design.
#pragma once

#include <QFont>
#include <QString>

#include <string>

namespace velorin::billing::ui {

inline QFont schrift(const char* familie, double groesse, bool fett = false) {
    QFont f(familie);
    f.setPointSizeF(groesse);
    f.setBold(fett);
    return f;
}

} // namespace velorin::billing::ui

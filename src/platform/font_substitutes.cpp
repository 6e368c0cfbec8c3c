/*
 * Builds QFont values for the design's faces and registers Qt's process-wide substitution table,
 * which maps each design family to a Liberation face first and a DejaVu face second.
 */
#include "platform/font_substitutes.hpp"

#include <QFont>
#include <QString>
#include <QStringList>

namespace velorin::platform {

QFont schrift(const QString& familie, double groesse, bool fett) {
    QFont f(familie);
    f.setPointSizeF(groesse);
    f.setBold(fett);
    return f;
}

QFont fixedsys() {
    // The TypeWriter hint and fixed pitch steer matching toward a monospace face whenever the
    // Fixedsys name itself does not resolve.
    QFont f("Fixedsys", 9);
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    return f;
}

void installFontSubstitutes() {
    struct Ersatz {
        QStringList namen;
        QStringList ersatz;
    };
    const Ersatz tabelle[] = {
        {{"Courier New", "Fixedsys"}, {"Liberation Mono", "DejaVu Sans Mono"}},
        {{"Arial", "Sans Serif", "MS Sans Serif", "Microsoft Sans Serif", "Tahoma"},
         {"Liberation Sans", "DejaVu Sans"}},
        {{"Times New Roman", "MS Serif"}, {"Liberation Serif", "DejaVu Serif"}},
    };
    // Every listed name gets the same two-entry list, tried in the order given.
    for (const Ersatz& e : tabelle)
        for (const QString& name : e.namen)
            QFont::insertSubstitutions(name, e.ersatz);
}

} // namespace velorin::platform

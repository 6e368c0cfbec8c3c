// The demo library with the full drugs database of drug_database.hpp (2999 records, 96 MB) as
// its PHYTO drugs: the folder the search window's benchmark starts the program on, and the one
// the program is started on to time a search from the click under an X server.
#pragma once

#include "drug_database.hpp"
#include "store/random_access_file.hpp"
#include "store/records.hpp"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace velorin::bench {

// The demo library in the folder (the data folder of a program), started in the PHYTO set of
// the PHYTO/HOM family. Raises when the demo's generator fails.
inline void demoBibliothek(const QString& ordner) {
    QDir().mkpath(ordner);
    {
        QFile familie(QDir(ordner).filePath("TCM_HOM.DEF"));
        if (!familie.open(QIODevice::WriteOnly) || familie.write(" 0 ,Titel\r\n") < 0)
            throw std::runtime_error("TCM_HOM.DEF");
    }
    QProcess generator;
    generator.setStandardOutputFile(QProcess::nullDevice());
    generator.start(VELORIN_DEMODATA, {ordner});
    if (!generator.waitForFinished(120000) || generator.exitStatus() != QProcess::NormalExit ||
        generator.exitCode() != 0)
        throw std::runtime_error("the demo library's generator failed");
}

// The demo library (demoBibliothek), its PHYTO drugs replaced by the full drugs database and a
// name index of it, as the index rebuild writes one (the key of record n in slot n).
inline void demoMitVollenDrogen(const QString& ordner) {
    demoBibliothek(ordner);
    const std::string ziel = QFile::encodeName(ordner).toStdString() + "/";
    std::filesystem::copy_file(datenbank().ordner + "DATV1.MED", ziel + "DATV1.MED",
                               std::filesystem::copy_options::overwrite_existing);
    const store::RandomAccessFile daten(ziel + "DATV1.MED", store::SATZ_LAENGE,
                                        store::RandomAccessFile::Mode::Read);
    store::RandomAccessFile index(ziel + "DATV1.IND", store::INDEX_SATZ_LAENGE,
                                  store::RandomAccessFile::Mode::Create);
    index.writeCount(store::MAX_SATZ_NR);
    std::string text;
    store::Felder feld;
    for (int n = 2; n <= store::MAX_SATZ_NR; ++n) {
        daten.readTextInto(n, text);
        store::bibSatzZerlegen(text, feld, false);
        index.writeText(n, store::bibSchluessel(feld));
    }
}

} // namespace velorin::bench

// The demo library written once per test process and copied into each run's data folder, for
// window tests that start the program many times; and typing key by key as the user types.
#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

namespace velorin::test {

// The folder the demo-data tool wrote, once per process.
inline const QTemporaryDir& demoVorlage() {
    static QTemporaryDir ordner;
    static const bool geschrieben = [] {
        QProcess generator;
        generator.setStandardOutputFile(QProcess::nullDevice());
        generator.start(VELORIN_DEMODATA, {ordner.path()});
        return generator.waitForFinished(60000) && generator.exitCode() == 0;
    }();
    Q_UNUSED(geschrieben);
    return ordner;
}

// Every file below von copied to the same place below nach, over what stands there.
inline void kopieren(const QString& von, const QString& nach) {
    QDirIterator it(von, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString datei = it.next();
        const QString ziel = nach + "/" + QDir(von).relativeFilePath(datei);
        QDir().mkpath(QFileInfo(ziel).path());
        QFile::remove(ziel);
        QFile::copy(datei, ziel);
    }
}

// Typed key by key; a letter beyond ASCII (an umlaut of a name) as its text.
inline void tastenTippen(QWidget* w, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(w, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

} // namespace velorin::test

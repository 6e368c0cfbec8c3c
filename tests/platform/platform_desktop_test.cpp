// The busy pointer, the start sound and starting another program.
#include "platform/program_start.hpp"
#include "platform/qt_busy_pointer.hpp"
#include "platform/sound_player.hpp"

#include <QApplication>
#include <QAudioDevice>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace velorin::platform;

namespace {

Qt::CursorShape pointer() {
    const QCursor* c = QApplication::overrideCursor();
    return c ? c->shape() : Qt::ArrowCursor;
}

// A short silent WAV file: 8-bit mono PCM at 8000 Hz.
void writeWav(const QString& path, int samples) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QDataStream out(&f);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + samples);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(8000) << quint16(1)
        << quint16(8);
    out.writeRawData("data", 4);
    out << quint32(samples);
    for (int i = 0; i < samples; ++i)
        out << quint8(128);
}

} // namespace

class DesktopTest : public QObject {
    Q_OBJECT
  private slots:
    void busyPointerNests() {
        QVERIFY(!QApplication::overrideCursor());
        {
            QtBusyPointer outer;
            QCOMPARE(pointer(), Qt::WaitCursor);
            {
                QtBusyPointer inner;
                QCOMPARE(pointer(), Qt::WaitCursor);
            }
            QCOMPARE(pointer(), Qt::WaitCursor);
        }
        QVERIFY(!QApplication::overrideCursor());
    }

    // Switched off early, a guard gives up the hourglass once; its end then does nothing more.
    void busyPointerEarlyRestore() {
        QtBusyPointer outer;
        {
            QtBusyPointer inner;
            inner.setBusy(false);
            inner.setBusy(false);
            QCOMPARE(pointer(), Qt::WaitCursor);
            outer.setBusy(false);
            QVERIFY(!QApplication::overrideCursor());
        }
        QVERIFY(!QApplication::overrideCursor());
    }

    void soundOfMissingFileIsSilent() {
        SoundPlayer player;
        QTemporaryDir dir;
        QVERIFY(!player.play(dir.filePath("velo.wav")));
        QVERIFY(!player.play(dir.path())); // a folder is no sound file
    }

    // A present file plays where an audio output is, is refused where none is, and the call
    // returns at once either way.
    void soundStartsWithoutWaiting() {
        QTemporaryDir dir;
        const QString path = dir.filePath("velo.wav");
        writeWav(path, 16000); // two seconds
        SoundPlayer player;
        QElapsedTimer timer;
        timer.start();
        const bool started = player.play(path);
        QVERIFY(timer.elapsed() < 1000);
        QCOMPARE(started, !QMediaDevices::audioOutputs().isEmpty());
        QVERIFY(player.play(path) == started); // again, over the one still playing
    }

    void programStartRefusesRelativePaths_data() {
        QTest::addColumn<QString>("program");
        QTest::newRow("bare name") << "touch";
        QTest::newRow("relative path") << "bin/touch";
        QTest::newRow("empty") << "";
    }

    void programStartRefusesRelativePaths() {
        QFETCH(QString, program);
        QVERIFY(!startProgram(program, {"x"}));
    }

    void programStartFailsForMissingProgram() {
        QTemporaryDir dir;
        QVERIFY(!startProgram(dir.filePath("velobackup"), {}));
    }

    // Arguments reach the program as they are: no shell splits or expands them.
    void programStartPassesArgumentsVerbatim() {
        const QString touch = QStandardPaths::findExecutable("touch");
        if (touch.isEmpty()) QSKIP("no touch program");
        QTemporaryDir dir;
        const QString name = dir.filePath("a b;c $(echo x) *");
        QVERIFY(startProgram(touch, {name}, dir.path()));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(name), 5000);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), qsizetype(1));
    }
};

QTEST_MAIN(DesktopTest)
#include "platform_desktop_test.moc"

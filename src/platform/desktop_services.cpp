#include "platform/desktop_services.hpp"

#include "platform/message_box.hpp"
#include "platform/program_start.hpp"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QThread>

namespace velorin::platform {

std::string decimalSeparator(const QLocale& locale) {
    return locale.decimalPoint().toStdString();
}

DesktopServices::DesktopServices() {
    timer_.start();
}

int DesktopServices::show(const std::string& text, int style, const std::string& title) {
    return showMessageBox(QApplication::activeWindow(), text, style, title);
}

void DesktopServices::beep() {
    QApplication::beep();
}

void DesktopServices::play(const std::string& path) {
    sound_.play(QFile::decodeName(path.c_str()));
}

double DesktopServices::now() {
    return static_cast<double>(timer_.nsecsElapsed()) / 1e9;
}

store::CalendarDate DesktopServices::today() {
    const QDate d = QDate::currentDate();
    return {d.year(), d.month(), d.day()};
}

void DesktopServices::yield() {
    QCoreApplication::processEvents();
}

void DesktopServices::idle() {
    // Up to 20 ms of events, then a short sleep, so a timed wait keeps the windows alive
    // without keeping a processor busy.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(10);
}

bool DesktopServices::progressDue() {
    // On now(), so that a clock of the tests that moves only as the program yields sees the
    // progress of every record.
    const double jetzt = now();
    if (progressShown_ && jetzt - *progressShown_ < kProgressInterval) return false;
    progressShown_ = jetzt;
    return true;
}

bool DesktopServices::startProgram(const std::string& path) {
    return platform::startProgram(QFile::decodeName(path.c_str()));
}

} // namespace velorin::platform

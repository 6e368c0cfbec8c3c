// Velorin: the run lock of the folder of the program file, the program object on that folder,
// then the start window's start-up and the event loop until the main window's shut-down ends
// the program.
#include "app/program.hpp"
#include "gui/app/main_window.hpp"
#include "gui/app/windows.hpp"
#include "platform/desktop_services.hpp"
#include "platform/font_substitutes.hpp"
#include "platform/key_preview.hpp"
#include "platform/translations.hpp"
#include "store/run_lock.hpp"

#include <QApplication>
#include <QFile>
#include <clocale>
#include <cstdio>

int main(int argc, char** argv) {
    // A Wayland compositor does not let a program place its windows: the windows go through
    // the X server of the desktop where there is one.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") &&
        qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    QApplication qapp(argc, argv);
    velorin::platform::installFontSubstitutes();
    velorin::platform::installGermanTranslations();
    velorin::platform::swallowAltCharacters();
    // The settings and counter files write numbers with "." as the decimal point whatever the
    // desktop's language; Qt has just taken the system locale for the C library.
    std::setlocale(LC_NUMERIC, "C");
    // Only the shut-down ends the program, not the last window hidden or closed.
    QApplication::setQuitOnLastWindowClosed(false);
    velorin::platform::DesktopServices services;
    const std::string datenordner =
        QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
    // A second copy on the same folder ends here, before it opens any file of the folder.
    velorin::store::Common start(services, services, services);
    const auto sperre = velorin::app::datenordnerSperren(start, datenordner);
    if (!sperre) return velorin::app::kDatenordnerBelegtExit;
    // Started from a command line, it says which folder it runs on (the Info box says it too).
    std::printf("Velorin: Datenordner %s\n", datenordner.c_str());
    std::fflush(stdout);
    velorin::app::Program program(services, services, services, datenordner);
    // Numbers shown to the user take the desktop's decimal separator.
    program.common.dezimalzeichen = velorin::platform::decimalSeparator();
    velorin::app::ui::Windows windows(program, services);
    velorin::app::ui::programmEndeVerbinden(windows.form1());
    windows.starten();
    return qapp.exec();
}

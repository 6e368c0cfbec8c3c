// Velorin: starts the Qt application and the program object on the folder of the program file.
#include "app/program.hpp"
#include "platform/desktop_services.hpp"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    velorin::platform::DesktopServices services;
    velorin::app::Program program(services, services, services,
                                  QCoreApplication::applicationDirPath().toStdString());

    QMainWindow Form1; // the main window
    Form1.setObjectName("Form1");
    Form1.setWindowTitle(QString::fromStdString(program.PROGRAMM_TITEL));
    Form1.resize(800, 560);
    Form1.show();
    return qapp.exec();
}

/*
 * Starts the program with Qt services and runs the event loop.
 */
#include "QtServices.h"
#include "StartProgram.h"
#include "frmMain.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    yarrowby::QtServices services;
    const std::unique_ptr<yarrowby::frmMain> window = yarrowby::StartProgram(services);
    // Without a window, exit with zero and skip the loop.
    if (!window)
        return 0;
    return application.exec();
}

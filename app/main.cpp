#include "QtServices.h"
#include "frmMain.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    yarrowby::QtServices services;
    yarrowby::frmMain window(services);
    window.show();
    return application.exec();
}

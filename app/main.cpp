#include "QtServices.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    yarrowby::QtServices services;
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Yarrowby v1.0"));
    window.show();
    return application.exec();
}

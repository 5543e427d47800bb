/*
 * Closes every other visible top-level window, then ends the event loop with exit code 0.
 */
#include "QuitApplication.h"

#include <QApplication>
#include <QWidget>

namespace yarrowby {

void QuitApplication(QWidget* closing)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != closing && window->isVisible())
            window->close();
    }
    QCoreApplication::exit(0);
}

} // namespace yarrowby

#include "StartProgram.h"

#include "OfferDraw.h"
#include "QuitApplication.h"
#include "Services.h"
#include "UpdateReminder.h"
#include "frmMain.h"

#include <QLocale>

namespace yarrowby {

std::unique_ptr<frmMain> StartProgram(Services& services)
{
    // A second copy touches nothing: no draw, no setting, no window.
    if (services.isAnotherCopyRunning()) {
        services.showMessage(QStringLiteral("Application is already running"),
                             MessageCode::Information);
        QuitApplication();
        return nullptr;
    }
    services.seedRandom();
    // Its question, if any, comes before the main window shows.
    CheckUpdateReminder(services, QLocale());
    auto window = std::make_unique<frmMain>(services);
    window->show();
    CoBrand_Randomize(*window, services);
    return window;
}

void CoBrand_Randomize(frmMain& window, Services& services)
{
    window.bringOfferToFront(DrawOfferLabel(services.nextRandom()));
}

} // namespace yarrowby

/*
 * Builds each linked page's address from one of the three site constants plus a fixed path, hands
 * it to Services::openUrl and returns that call's result unchanged.
 */
#include "WebLinks.h"

#include <QUrl>

namespace yarrowby {

QString MakerMainSiteHost()
{
    // QUrl parses the whole address and keeps only its host part, dropping the scheme and any
    // path.
    return QUrl(MakerMainSite).host();
}

bool OpenDonatePage(Services& services)
{
    return services.openUrl(MakerHelpSite + QStringLiteral("/donate.html"));
}

bool OpenHelpPage(Services& services)
{
    return services.openUrl(ProgramSite + QStringLiteral("/yarrowby-help.html"));
}

bool OpenFullBrandPage(Services& services)
{
    return services.openUrl(MakerHelpSite + QStringLiteral("/fully-branded.html"));
}

bool OpenCoBrandPage(Services& services)
{
    return services.openUrl(MakerHelpSite + QStringLiteral("/co-brand.html"));
}

bool OpenHomePage(Services& services)
{
    return services.openUrl(MakerMainSite);
}

bool OpenDownloadPage(Services& services)
{
    return services.openUrl(ProgramSite + QStringLiteral("/download-yarrowby.html"));
}

} // namespace yarrowby

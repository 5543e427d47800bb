#pragma once
// The web pages the program links to. The three site addresses are kept
// here and nowhere else; each procedure hands one page's address to
// Services::openUrl and returns at once. A failure shows nothing: the
// result only tells whether the desktop took the address.

#include "Services.h"

#include <QString>

namespace yarrowby {

inline const QString MakerMainSite = QStringLiteral("https://www.tarnwick.example");
inline const QString MakerHelpSite = QStringLiteral("https://help.tarnwick.example");
inline const QString ProgramSite = QStringLiteral("https://www.yarrowby.example");

// The maker's main site as a label shows it, e.g. "www.tarnwick.example".
QString MakerMainSiteHost();

bool OpenDonatePage(Services& services);
bool OpenHelpPage(Services& services);
bool OpenFullBrandPage(Services& services);
bool OpenCoBrandPage(Services& services);
bool OpenHomePage(Services& services);
bool OpenDownloadPage(Services& services);

} // namespace yarrowby

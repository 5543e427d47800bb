/*
 * Checks every WebLinks open function against ScriptedServices. Each function must open exactly
 * its one address with a single openUrl call and return whatever the browser reports. When
 * urlOpens is false, the function returns false and shows no message. The maker site's host name
 * is checked on its own.
 */
#include "ScriptedServices.h"
#include "WebLinks.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace yarrowby;
using yarrowby::testing::ScriptedServices;

namespace {

struct LinkCase {
    const char* name;
    // A function pointer lets one parameterised suite drive every page function.
    bool (*open)(Services&);
    const char* address;
};

std::ostream& operator<<(std::ostream& out, const LinkCase& c)
{
    return out << c.name;
}

class WebLinksTest : public ::testing::TestWithParam<LinkCase> {};

TEST_P(WebLinksTest, OpensItsOneAddressAndNothingElse)
{
    ScriptedServices services;
    EXPECT_TRUE(GetParam().open(services));
    EXPECT_EQ(services.openedUrls, std::vector<QString>{QString::fromLatin1(GetParam().address)});
    // The call log holding only openUrl shows that no message or setting was touched.
    EXPECT_EQ(services.calls, std::vector<QString>{QStringLiteral("openUrl")});
}

TEST_P(WebLinksTest, AFailingBrowserShowsNothing)
{
    ScriptedServices services;
    services.urlOpens = false;
    EXPECT_FALSE(GetParam().open(services));
    EXPECT_TRUE(services.messages.empty());
    // The open is still attempted exactly once, even though it fails.
    EXPECT_EQ(services.openedUrls.size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, WebLinksTest,
    ::testing::Values(
        LinkCase{"Donate", &OpenDonatePage, "https://help.tarnwick.example/donate.html"},
        LinkCase{"Help", &OpenHelpPage, "https://www.yarrowby.example/yarrowby-help.html"},
        LinkCase{"FullBrand", &OpenFullBrandPage,
                 "https://help.tarnwick.example/fully-branded.html"},
        LinkCase{"CoBrand", &OpenCoBrandPage, "https://help.tarnwick.example/co-brand.html"},
        LinkCase{"Home", &OpenHomePage, "https://www.tarnwick.example"},
        LinkCase{"Download", &OpenDownloadPage,
                 "https://www.yarrowby.example/download-yarrowby.html"}),
    [](const ::testing::TestParamInfo<LinkCase>& info) { return std::string(info.param.name); });

TEST(MakerSiteTest, IsShownByItsHostName)
{
    // The host is given without a scheme or path.
    EXPECT_EQ(MakerMainSiteHost(), QStringLiteral("www.tarnwick.example"));
}

} // namespace

#include "core/format_exception.h"
#include "core/uri/uri.h"

#include <gtest/gtest.h>

using corvane::Uri;

TEST(Uri, NormalisesSchemeHostAndDefaultPort)
{
    const struct {
        const char* text;
        const char* normalised;
    } cases[] = {
        {"HTTPS://Erp.ACME.test:443/Api/V1/?Q=A#F", "https://erp.acme.test/Api/V1/?Q=A#F"},
        {"http://erp.acme.test:80/", "http://erp.acme.test/"},
        {"https://erp.acme.test:80/", "https://erp.acme.test:80/"},
        {"http://erp.acme.test:443/", "http://erp.acme.test:443/"},
        {"https://erp.acme.test:/x", "https://erp.acme.test/x"},
        {"https://[2001:DB8::1]:8443/", "https://[2001:db8::1]:8443/"},
        // A future IP form keeps its brackets: without them it would read as a host name.
        {"https://[vAB.acme.test]/api/v1/", "https://[vab.acme.test]/api/v1/"},
        {"mailto:someone@acme.test", "mailto:someone@acme.test"},
        {"relative/path?x", "relative/path?x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Uri::parse(c.text).toString(), c.normalised) << c.text;
}

TEST(Uri, TellsAnEmptyQueryOrFragmentFromNone)
{
    const auto none = Uri::parse("https://a.test/p");
    EXPECT_FALSE(none.hasQuery());
    EXPECT_FALSE(none.hasFragment());
    const auto empty = Uri::parse("https://a.test/p?#");
    ASSERT_TRUE(empty.hasQuery());
    ASSERT_TRUE(empty.hasFragment());
    EXPECT_EQ(*empty.query(), "");
    EXPECT_EQ(*empty.fragment(), "");
}

TEST(Uri, KeepsComponentsPercentEncoded)
{
    const auto uri = Uri::parse("https://u%40x@a.test/a%2Fb?c=%20#t%3D1");
    EXPECT_EQ(*uri.userInfo(), "u%40x");
    EXPECT_EQ(uri.path(), "/a%2Fb");
    EXPECT_EQ(*uri.query(), "c=%20");
    EXPECT_EQ(*uri.fragment(), "t%3D1");
}

TEST(Uri, RefusesTextThatIsNoUri)
{
    for (const auto* text : {"https://a b.test/", "https://a.test/%zz", "https://a.test:12x/", "::", "http://[::1/"})
        EXPECT_THROW((void)Uri::parse(text), corvane::FormatException) << text;
}

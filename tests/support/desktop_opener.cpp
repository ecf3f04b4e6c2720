#include "support/desktop_opener.h"

#include <QDesktopServices>

#include <utility>

namespace corvane::test {

DesktopOpener::DesktopOpener(QString scheme) : scheme_(std::move(scheme))
{
    QDesktopServices::setUrlHandler(scheme_, this, "open");
}

DesktopOpener::~DesktopOpener()
{
    QDesktopServices::unsetUrlHandler(scheme_);
}

void DesktopOpener::open(const QUrl& url)
{
    opened << url;
}

} // namespace corvane::test

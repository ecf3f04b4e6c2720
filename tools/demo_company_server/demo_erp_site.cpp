#include "demo_erp_site.h"

#include "demo_erp_pages.h"
#include "demo_sessions.h"

#include <QFile>
#include <QUrlQuery>

#include <algorithm>
#include <optional>

namespace corvane::demo {
namespace {

const QByteArray invoicesPath = "/erp/invoices/";
const QByteArray sessionCookie = "northwind_session";

struct StaticFile {
    const char* path;
    const char* resource;
    const char* contentType;
};

constexpr StaticFile staticFiles[] = {
    {"/static/erp.css", ":/demo_erp/erp.css", "text/css; charset=utf-8"},
    {"/static/erp.js", ":/demo_erp/erp.js", "text/javascript; charset=utf-8"},
    {"/static/northwind-logo.svg", ":/demo_erp/northwind-logo.svg", "image/svg+xml"},
    {"/static/northwind-logo.png", ":/demo_erp/northwind-logo.png", "image/png"},
    {"/corvane-one/sso/", ":/demo_erp/sso.html", "text/html; charset=utf-8"},
};

QByteArray resource(const char* name)
{
    QFile file(QString::fromLatin1(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

test::FakeResponse redirect(const QByteArray& location)
{
    test::FakeResponse response;
    response.status = 302;
    response.header("Location", location);
    return response;
}

// Nothing is cached: a page shows the books as they are now.
test::FakeResponse content(int status, QByteArray body, QByteArray contentType)
{
    test::FakeResponse response;
    response.status = status;
    response.headers = {{"Content-Type", std::move(contentType)}, {"Cache-Control", "no-store"}};
    response.body = std::move(body);
    return response;
}

test::FakeResponse page(int status, QByteArray html)
{
    return content(status, std::move(html), "text/html; charset=utf-8");
}

QByteArray cookieValue(const test::ReceivedRequest& request, const QByteArray& name)
{
    for (const auto& [header, value] : request.headers) {
        if (header.compare("cookie", Qt::CaseInsensitive) != 0)
            continue;
        for (const QByteArray& pair : value.split(';')) {
            const QByteArray trimmed = pair.trimmed();
            if (trimmed.startsWith(name) && trimmed.mid(name.size()).startsWith('='))
                return trimmed.mid(name.size() + 1);
        }
    }
    return {};
}

QString queryValue(const test::ReceivedRequest& request, const QString& key)
{
    const qsizetype mark = request.target.indexOf('?');
    if (mark < 0)
        return {};
    return QUrlQuery(QString::fromUtf8(request.target.mid(mark + 1))).queryItemValue(key, QUrl::FullyDecoded);
}

// The text between `prefix` and the next `end` in `text`; none when `prefix` is missing.
std::optional<QByteArray> between(const QByteArray& text, QByteArrayView prefix, char end)
{
    const qsizetype start = text.indexOf(prefix);
    if (start < 0)
        return std::nullopt;
    const qsizetype from = start + prefix.size();
    const qsizetype to = text.indexOf(end, from);
    return text.mid(from, to < 0 ? -1 : to - from);
}

// The file sent in a multipart form's "attachment" field, as a record of it; none when the form
// carries no file.
std::optional<Attachment> uploadedAttachment(const test::ReceivedRequest& request)
{
    const auto boundary = between(request.header("Content-Type").value_or(QByteArray()), "boundary=", ';');
    if (!boundary || boundary->isEmpty())
        return std::nullopt;
    const QByteArray delimiter = "\r\n--" + QByteArray(*boundary).replace('"', "");
    // The body opens with the delimiter less its line break.
    const QByteArray body = "\r\n" + request.body;
    for (qsizetype start = body.indexOf(delimiter); start >= 0;) {
        const qsizetype partStart = start + delimiter.size();
        const qsizetype next = body.indexOf(delimiter, partStart);
        const QByteArray part = body.mid(partStart, next < 0 ? -1 : next - partStart);
        start = next;
        const qsizetype headEnd = part.indexOf("\r\n\r\n");
        if (headEnd < 0 || !part.left(headEnd).contains("name=\"attachment\""))
            continue;
        const auto fileName = between(part.left(headEnd), "filename=\"", '"');
        // Browsers send the base name only; a path from elsewhere is cut to it all the same.
        const QString name =
            QString::fromUtf8(fileName.value_or(QByteArray())).section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1);
        if (name.isEmpty())
            return std::nullopt;
        return Attachment{name, part.size() - headEnd - 4};
    }
    return std::nullopt;
}

} // namespace

DemoErpSite::DemoErpSite(DemoSessions& sessions)
    : sessions_(sessions), invoices_(sampleInvoices()), customers_(sampleCustomers())
{
}

test::FakeResponse DemoErpSite::answer(const test::ReceivedRequest& request)
{
    const QByteArray path = request.path();
    if (request.method == "GET") {
        const auto* file = std::find_if(std::begin(staticFiles), std::end(staticFiles),
                                        [&path](const StaticFile& candidate) { return candidate.path == path; });
        if (file != std::end(staticFiles))
            return content(200, resource(file->resource), file->contentType);
        if (path == "/" || path == "/erp/")
            return redirect(invoicesPath);
    }
    if (request.method == "POST" && path == "/corvane-one/sso/session")
        return openSession(request.body);
    if (!path.startsWith("/erp/"))
        return page(404, DemoErpPages::notFound());
    if (!hasSession(request))
        return page(403, DemoErpPages::sessionEnded());
    return workspacePage(request);
}

test::FakeResponse DemoErpSite::openSession(const QByteArray& ticket)
{
    const auto session = sessions_.redeemTicket(ticket.trimmed());
    if (!session)
        return page(403, DemoErpPages::sessionEnded());
    test::FakeResponse response;
    response.status = 204;
    response.header("Set-Cookie", sessionCookie + '=' + *session + "; Path=/; Secure; HttpOnly; SameSite=Lax");
    return response;
}

test::FakeResponse DemoErpSite::workspacePage(const test::ReceivedRequest& request)
{
    const QByteArray path = request.path();
    const bool get = request.method == "GET";
    if (get && path == invoicesPath)
        return page(200, DemoErpPages::invoiceList(invoices_, queryValue(request, QStringLiteral("deleted"))));
    if (get && path == "/erp/invoices/export.csv")
        return std::move(content(200, DemoErpPages::invoicesCsv(invoices_), "text/csv; charset=utf-8")
                             .header("Content-Disposition", R"(attachment; filename="northwind-invoices.csv")"));
    if (get && path == "/erp/customers/")
        return page(200, DemoErpPages::customers(customers_, invoices_));

    // /erp/invoices/<number>/ and the actions below it.
    if (path.startsWith(invoicesPath)) {
        const QList<QByteArray> rest = path.mid(invoicesPath.size()).split('/');
        Invoice* invoice = rest.size() == 2 ? findInvoice(rest[0]) : nullptr;
        if (invoice && get && rest[1].isEmpty())
            return page(200, DemoErpPages::invoice(*invoice));
        if (invoice && request.method == "POST")
            return invoiceAction(request, *invoice, rest[1]);
    }
    return page(404, DemoErpPages::notFound());
}

test::FakeResponse DemoErpSite::invoiceAction(const test::ReceivedRequest& request, Invoice& invoice,
                                              const QByteArray& action)
{
    const QByteArray number = invoice.number.toUtf8();
    if (action == "attachments") {
        if (auto attachment = uploadedAttachment(request))
            invoice.attachments.push_back(*std::move(attachment));
        return redirect(invoicesPath + number + '/');
    }
    if (action == "delete") {
        std::erase_if(invoices_, [&number](const Invoice& candidate) { return candidate.number.toUtf8() == number; });
        return redirect(invoicesPath + "?deleted=" + number);
    }
    return page(404, DemoErpPages::notFound());
}

bool DemoErpSite::hasSession(const test::ReceivedRequest& request) const
{
    return sessions_.hasWebSession(cookieValue(request, sessionCookie));
}

Invoice* DemoErpSite::findInvoice(const QByteArray& number)
{
    const auto found = std::find_if(invoices_.begin(), invoices_.end(),
                                    [&number](const Invoice& invoice) { return invoice.number.toUtf8() == number; });
    return found == invoices_.end() ? nullptr : &*found;
}

} // namespace corvane::demo

#include "features/auth/presentation/company_logo.h"

#include "core/network/http_transport.h"
#include "core/theme/theme_palette.h"
#include "core/ui/icons.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QPainterPath>

namespace corvane {
namespace {

constexpr qreal cornerRadius = 11;
constexpr int buildingGlyphSize = 22;

// Only web addresses: an address the server names must not make the client read local files or
// resources.
std::optional<QUrl> webAddress(const std::optional<std::string>& text)
{
    if (!text)
        return std::nullopt;
    const QUrl url(QString::fromStdString(*text), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("https") && scheme != QLatin1String("http"))
        return std::nullopt;
    return url;
}

} // namespace

CompanyLogo::CompanyLogo(const std::optional<std::string>& logoUrl, QWidget* parent) : QWidget(parent)
{
    setFixedSize(edge, edge);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (const auto url = webAddress(logoUrl))
        fetch(*url);
    else
        look_ = Look::fallback;
}

QSize CompanyLogo::sizeHint() const
{
    return {edge, edge};
}

void CompanyLogo::fetch(const QUrl& url)
{
    network_ = new QNetworkAccessManager(this);
    HttpTransport::useSystemProxy(*network_);
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    QNetworkReply* reply = network_->get(request);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { received(reply); });
}

void CompanyLogo::received(QNetworkReply* reply)
{
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        settle(Look::fallback);
        return;
    }
    QImage image;
    if (!image.loadFromData(reply->readAll()) || image.isNull()) {
        settle(Look::fallback);
        return;
    }
    const qreal dpr = devicePixelRatioF();
    image_ = image.scaled((QSizeF(edge, edge) * dpr).toSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    image_.setDevicePixelRatio(dpr);
    settle(Look::image);
}

void CompanyLogo::settle(Look look)
{
    look_ = look;
    update();
}

void CompanyLogo::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath tile;
    tile.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius, cornerRadius);
    switch (look_) {
    case Look::waiting:
        return;
    case Look::image: {
        painter.setClipPath(tile);
        const QSizeF shown = image_.deviceIndependentSize();
        painter.drawImage(QRectF(QPointF((edge - shown.width()) / 2, (edge - shown.height()) / 2), shown), image_);
        return;
    }
    case Look::fallback:
        painter.fillPath(tile, Theme::tileFill);
        painter.setPen(QPen(Theme::gold, 1));
        painter.drawPath(tile);
        Icons::paint(painter, rect(), Glyph{Icon::apartment}, Theme::gold, buildingGlyphSize);
        return;
    }
}

} // namespace corvane

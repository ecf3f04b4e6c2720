#include "features/auth/presentation/hero/company_logo.h"

#include "core/network/http_failure.h"
#include "core/network/http_session.h"
#include "core/theme/theme_palette.h"
#include "core/ui/widgets/icons.h"
#include "features/auth/presentation/login_style.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>

namespace corvane {
namespace {

const QList<QByteArray> rasterFormats = {"png", "jpeg", "gif", "webp", "bmp"};

// Only secure web addresses: an address the server names must not make the client read local
// files or resources, and what a verified badge shows must not come over plain http.
std::optional<QUrl> secureWebAddress(const std::optional<std::string>& text)
{
    if (!text)
        return std::nullopt;
    const QUrl url(QString::fromStdString(*text), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || url.scheme().toLower() != QLatin1String("https"))
        return std::nullopt;
    return url;
}

} // namespace

CompanyLogo::CompanyLogo(const CompanyLogoStyle& st, const std::optional<std::string>& logoUrl, QWidget* parent,
                         LogoFetchLimits limits)
    : QWidget(parent), st_(st), limits_(limits)
{
    setFixedSize(st.edge, st.edge);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (const auto url = secureWebAddress(logoUrl))
        fetch(*url);
    else
        look_ = Look::fallback;
}

QSize CompanyLogo::sizeHint() const
{
    return {st_.edge, st_.edge};
}

CompanyLogo::~CompanyLogo() = default;

QCoro::Task<> CompanyLogo::fetch(QUrl url)
{
    session_ = std::make_unique<HttpSession>();
    // Redirects may move the logo, never onto plain http.
    HttpRequest request{.method = "GET",
                        .url = url.toEncoded(),
                        .headers = {},
                        .body = std::nullopt,
                        .timeouts = limits_.timeouts,
                        .maxBodyBytes = limits_.maxBytes,
                        .followsSecureRedirects = true};
    std::optional<QImage> image;
    try {
        const HttpExchange answer = co_await session_->send(std::move(request));
        if (answer.statusCode >= 200 && answer.statusCode <= 299 && !answer.bodyTooLarge)
            image = decode(answer.body);
    } catch (const HttpFailure& failure) {
        // The session goes with the tile: a cancelled fetch means the tile is going.
        if (failure.kind() == HttpFailureKind::cancellation)
            co_return;
    }
    if (!image) {
        settle(Look::fallback);
        co_return;
    }
    const qreal dpr = devicePixelRatioF();
    image_ = image->scaled((QSizeF(st_.edge, st_.edge) * dpr).toSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    image_.setDevicePixelRatio(dpr);
    settle(Look::image);
}

std::optional<QImage> CompanyLogo::decode(const QByteArray& bytes) const
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // Raster images only: their cost is the size their header declares. What a vector image costs
    // (a compressed one inflating, <use> fanning out) is known only once it has been rendered.
    const QByteArray format = QImageReader::imageFormat(&buffer);
    if (!rasterFormats.contains(format))
        return std::nullopt;
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    // An image is sized by its header; a huge one is refused before anything is allocated for it.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > limits_.maxEdge || size.height() > limits_.maxEdge)
        return std::nullopt;
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return image;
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
    tile.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), st_.cornerRadius, st_.cornerRadius);
    switch (look_) {
    case Look::waiting:
        return;
    case Look::image: {
        painter.setClipPath(tile);
        const QSizeF shown = image_.deviceIndependentSize();
        painter.drawImage(QRectF(QPointF((st_.edge - shown.width()) / 2, (st_.edge - shown.height()) / 2), shown), image_);
        return;
    }
    case Look::fallback:
        painter.fillPath(tile, Theme::tileFill);
        painter.setPen(QPen(Theme::gold, 1));
        painter.drawPath(tile);
        Icons::paint(painter, rect(), Glyph{Icon::apartment}, Theme::gold, st_.buildingGlyphSize);
        return;
    }
}

} // namespace corvane

#pragma once

#include "core/network/phase_timeouts.h"

#include <QCoro/QCoroTask>
#include <QImage>
#include <QUrl>
#include <QWidget>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace corvane {

class HttpSession;
struct CompanyLogoStyle;

// How far a logo fetch may go before the tile takes the logo's place.
struct LogoFetchLimits {
    PhaseTimeouts timeouts{.connect = std::chrono::seconds(10),
                           .send = std::chrono::seconds(10),
                           .receive = std::chrono::seconds(10),
                           .overall = std::chrono::seconds(20)};
    qint64 maxBytes = 1024 * 1024;
    int maxEdge = 1024; // pixels on either side, as the image declares them before it is decoded
};

// The company's own logo, a square of its style's edge: fetched by a plain image request (no company header, no
// token) from the https address the company server names, within the limits, and shown when it
// is a raster image (PNG, JPEG, GIF, WebP or BMP). Without such an
// address (an http logo counts as none: it sits in a badge that says "Verified company"), or
// when loading or decoding fails, a gold-bordered tile with a building stands in its place.
class CompanyLogo : public QWidget {
    Q_OBJECT
public:
    enum class Look { waiting, image, fallback };

    CompanyLogo(const CompanyLogoStyle& st, const std::optional<std::string>& logoUrl, QWidget* parent = nullptr,
                LogoFetchLimits limits = {});
    ~CompanyLogo() override;

    [[nodiscard]] Look look() const { return look_; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QCoro::Task<> fetch(QUrl url);
    [[nodiscard]] std::optional<QImage> decode(const QByteArray& bytes) const;
    void settle(Look look);

    const CompanyLogoStyle& st_;
    LogoFetchLimits limits_;
    Look look_ = Look::waiting;
    QImage image_;
    std::unique_ptr<HttpSession> session_;
};

} // namespace corvane

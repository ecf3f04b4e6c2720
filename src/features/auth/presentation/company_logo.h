#pragma once

#include <QImage>
#include <QUrl>
#include <QWidget>

#include <optional>
#include <string>

class QNetworkAccessManager;
class QNetworkReply;

namespace corvane {

// The company's own logo, 40 × 40: fetched by a plain image request (no company header, no
// token) from the address the company server names. Without an address, or when loading or
// decoding fails, a gold-bordered tile with a building stands in its place.
class CompanyLogo : public QWidget {
    Q_OBJECT
public:
    enum class Look { waiting, image, fallback };

    explicit CompanyLogo(const std::optional<std::string>& logoUrl, QWidget* parent = nullptr);

    [[nodiscard]] Look look() const { return look_; }
    [[nodiscard]] QSize sizeHint() const override;

    static constexpr int edge = 40;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fetch(const QUrl& url);
    void received(QNetworkReply* reply);
    void settle(Look look);

    Look look_ = Look::waiting;
    QImage image_;
    QNetworkAccessManager* network_ = nullptr;
};

} // namespace corvane

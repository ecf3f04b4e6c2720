#pragma once

#include <QWidget>

namespace corvane {

// Holds the login card and draws behind it a soft gold glow on the card's corner radius + 2 and a
// dark drop shadow below. It leaves `margin` around the card for them.
class BreathingGoldFrame : public QWidget {
    Q_OBJECT
public:
    BreathingGoldFrame(qreal cornerRadius, QWidget* content, QWidget* parent = nullptr);

    void setCornerRadius(qreal cornerRadius);
    [[nodiscard]] QWidget* content() const { return content_; }

    static constexpr int margin = 22;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal cornerRadius_;
    QWidget* content_;
};

} // namespace corvane

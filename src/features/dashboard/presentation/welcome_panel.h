#pragma once

#include "features/dashboard/presentation/dashboard_style.h"

#include <QWidget>

class QLabel;

namespace corvane {

// The greeting: a caption, "Welcome, " and the user's name in large type, the company and roles
// under it, all within the style's widest text; the secure-session badge beside them, or below when there is
// no room.
class WelcomePanel : public QWidget {
    Q_OBJECT
public:
    WelcomePanel(const WelcomePanelStyle& style, const QString& greeting, const QString& subtitle,
                 QWidget* parent = nullptr);

    [[nodiscard]] bool isBadgeBeside() const;
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Arrangement {
        QRect text;
        QRect badge;
        int height;
    };
    [[nodiscard]] Arrangement arrange(int width) const;
    // The width the texts take on one line each, at most the style's widest text.
    [[nodiscard]] int naturalTextWidth() const;

    const WelcomePanelStyle& style_;
    QWidget* text_;
    QWidget* badge_;
    QList<QLabel*> lines_;
};

} // namespace corvane

#include "features/dashboard/presentation/welcome_panel.h"

#include "core/theme/text_styles.h"
#include "core/theme/theme_palette.h"
#include "core/ui/widgets/labels.h"
#include "core/ui/widgets/wrapping_label.h"
#include "features/dashboard/presentation/dashboard_surface.h"
#include "features/dashboard/presentation/dashboard_texts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QRadialGradient>
#include <QVBoxLayout>

#include <algorithm>

namespace corvane {
namespace {
// The pill reading "SECURE SESSION" behind a shield.
class SecureSessionBadge : public QWidget {
public:
    SecureSessionBadge(const WelcomePanelStyle& style, QWidget* parent) : QWidget(parent)
    {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(style.badgeMargins);
        row->setSpacing(style.badgeSpacing);
        row->addWidget(makeLabel(Icons::glyph(Icon::shield), Icons::font(style.badgeGlyphSize), Theme::gold, this));
        row->addWidget(makeLabel(QString::fromUtf8(DashboardWords::secureSession), style.badge.font(), Theme::lightGold, this));
        setFixedSize(sizeHint());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Theme::badgeBorder, 1));
        painter.setBrush(Theme::badgeFill);
        const QRectF pill = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    }
};

} // namespace

WelcomePanel::WelcomePanel(const WelcomePanelStyle& style, const QString& greeting, const QString& subtitle,
                           QWidget* parent)
    : QWidget(parent), style_(style), text_(new QWidget(this)), badge_(new SecureSessionBadge(style, this))
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);

    auto* column = new QVBoxLayout(text_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(style.lineSpacing);
    lines_ = {makeLabel<WrappingLabel>(QString::fromUtf8(DashboardWords::welcomeCaption), TextStyles::platformLine.font(),
                                       Theme::gold, text_),
              makeLabel<WrappingLabel>(greeting, style.greeting.font(), Theme::nearWhite, text_),
              makeLabel<WrappingLabel>(subtitle, style.subtitle.font(), Theme::coolGrey, text_)};
    for (QLabel* line : std::as_const(lines_))
        column->addWidget(line);
}

int WelcomePanel::naturalTextWidth() const
{
    int widest = 0;
    for (const QLabel* line : lines_)
        widest = std::max(widest, line->fontMetrics().horizontalAdvance(line->text()));
    return std::min(widest + 1, style_.widestText);
}

WelcomePanel::Arrangement WelcomePanel::arrange(int width) const
{
    const int padding = style_.padding;
    const int badgeGap = style_.badgeGap;
    const int widestText = style_.widestText;
    const int inner = std::max(0, width - 2 * padding);
    const QSize badge = badge_->size();
    const int natural = naturalTextWidth();
    if (inner >= natural + badgeGap + badge.width()) {
        const int textWidth = std::min(widestText, inner - badgeGap - badge.width());
        const int textHeight = text_->heightForWidth(textWidth);
        const int rowHeight = std::max(textHeight, badge.height());
        return {QRect(padding, padding + (rowHeight - textHeight) / 2, textWidth, textHeight),
                QRect(QPoint(padding + inner - badge.width(), padding + (rowHeight - badge.height()) / 2), badge),
                rowHeight + 2 * padding};
    }
    const int textWidth = std::min(widestText, inner);
    const int textHeight = text_->heightForWidth(textWidth);
    return {QRect(padding, padding, textWidth, textHeight),
            QRect(QPoint(padding, padding + textHeight + badgeGap), badge),
            textHeight + badgeGap + badge.height() + 2 * padding};
}

bool WelcomePanel::isBadgeBeside() const
{
    return badge_->y() < text_->geometry().bottom();
}

int WelcomePanel::heightForWidth(int width) const
{
    return arrange(width).height;
}

QSize WelcomePanel::sizeHint() const
{
    const int width = naturalTextWidth() + style_.badgeGap + badge_->width() + 2 * style_.padding;
    return {width, heightForWidth(width)};
}

QSize WelcomePanel::minimumSizeHint() const
{
    return {badge_->width() + 2 * style_.padding, 0};
}

void WelcomePanel::resizeEvent(QResizeEvent*)
{
    const Arrangement arrangement = arrange(width());
    text_->setGeometry(arrangement.text);
    badge_->move(arrangement.badge.topLeft());
}

void WelcomePanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal radius = style_.radius;
    paintDashboardSurface(painter, rect(), radius);
    // A warm light in the top-left corner, where the greeting begins.
    const QColor light = dashboardStyle().surface.glow;
    QRadialGradient glow(QPointF(0, 0), std::max(width(), height()) * style_.glowReach);
    glow.setColorAt(0, light);
    glow.setColorAt(1, withOpacity(light, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), radius, radius);
}

} // namespace corvane

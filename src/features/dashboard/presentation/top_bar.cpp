#include "features/dashboard/presentation/top_bar.h"

#include "core/theme/text_styles.h"
#include "core/theme/theme_palette.h"
#include "core/ui/widgets/elided_label.h"
#include "core/ui/widgets/icon_button.h"
#include "core/ui/widgets/labels.h"
#include "features/dashboard/presentation/dashboard_surface.h"

#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

namespace corvane {
namespace {
constexpr int monogramEdge = 44;
constexpr qreal monogramRadius = 12;
constexpr int lockSize = 16;
constexpr int longestUserName = 240;
constexpr TextStyle monogramStyle{16, QFont::Black, 0.5};
constexpr TextStyle productStyle{14, QFont::Bold, 2.6};
constexpr TextStyle companyStyle{13};
constexpr TextStyle userStyle{13, QFont::DemiBold};

// The square gold box reading "K7".
class Monogram : public QWidget {
public:
    explicit Monogram(QWidget* parent) : QWidget(parent)
    {
        setFixedSize(monogramEdge, monogramEdge);
        setAccessibleName(QStringLiteral("K7"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QLinearGradient metal(0, 0, width(), height());
        metal.setColorAt(0, Theme::lightGold);
        metal.setColorAt(0.55, Theme::gold);
        metal.setColorAt(1, Theme::deepGold);
        painter.setPen(Qt::NoPen);
        painter.setBrush(metal);
        painter.drawRoundedRect(rect(), monogramRadius, monogramRadius);
        painter.setPen(Theme::buttonText);
        painter.setFont(monogramStyle.font());
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("K7"));
    }
};

} // namespace

TopBar::TopBar(const QString& companyName, const QString& userName, QWidget* parent)
    : QWidget(parent), user_(new QWidget(this)),
      refresh_(new IconButton(Icon::refresh, QStringLiteral("Refresh dashboard"), this))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 14, 12, 14);
    row->setSpacing(14);
    row->addWidget(new Monogram(this));

    auto* names = new QVBoxLayout;
    names->setSpacing(2);
    names->addWidget(
        makeLabel<ElidedLabel>(QStringLiteral("CORVANE ONE"), productStyle.font(), Theme::nearWhite, this));
    names->addWidget(makeLabel<ElidedLabel>(companyName, companyStyle.font(), Theme::coolGrey, this));
    row->addLayout(names, 1);

    auto* userRow = new QHBoxLayout(user_);
    userRow->setContentsMargins(0, 0, 0, 0);
    userRow->setSpacing(6);
    QLabel* lock = makeLabel(Icons::glyph(Icon::lockOutline), Icons::font(lockSize), Theme::gold, user_);
    lock->setAccessibleName(QStringLiteral("Signed in"));
    userRow->addWidget(lock);
    auto* name = makeLabel<ElidedLabel>(userName, userStyle.font(), Theme::nearWhite, user_);
    name->setMaximumWidth(longestUserName);
    userRow->addWidget(name);
    row->addWidget(user_);

    row->addWidget(refresh_);
    connect(refresh_, &IconButton::clicked, this, &TopBar::refreshRequested);
}

void TopBar::setUserNameShown(bool shown)
{
    user_->setVisible(shown);
}

void TopBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintDashboardSurface(painter, rect());
}

} // namespace corvane

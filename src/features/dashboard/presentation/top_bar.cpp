#include "features/dashboard/presentation/top_bar.h"

#include "core/theme/text_styles.h"
#include "core/theme/theme_palette.h"
#include "core/ui/widgets/elided_label.h"
#include "core/ui/widgets/icon_button.h"
#include "core/ui/widgets/labels.h"
#include "features/dashboard/presentation/dashboard_surface.h"
#include "features/dashboard/presentation/dashboard_texts.h"

#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

namespace corvane {
namespace {

// The square gold box reading "K7".
class Monogram : public QWidget {
public:
    Monogram(const DashboardTopBarStyle& style, QWidget* parent) : QWidget(parent), style_(style)
    {
        setFixedSize(style.monogramEdge, style.monogramEdge);
        setAccessibleName(QString::fromUtf8(DashboardWords::monogram));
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
        painter.drawRoundedRect(rect(), style_.monogramRadius, style_.monogramRadius);
        painter.setPen(Theme::buttonText);
        painter.setFont(style_.monogram.font());
        painter.drawText(rect(), Qt::AlignCenter, QString::fromUtf8(DashboardWords::monogram));
    }

private:
    const DashboardTopBarStyle& style_;
};

} // namespace

TopBar::TopBar(const DashboardTopBarStyle& style, const QString& companyName, const QString& userName,
               QWidget* parent)
    : QWidget(parent), user_(new QWidget(this)),
      refresh_(new IconButton(Icon::refresh, QString::fromUtf8(DashboardWords::refresh), this))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(style.margins);
    row->setSpacing(style.spacing);
    row->addWidget(new Monogram(style, this));

    auto* names = new QVBoxLayout;
    names->setSpacing(style.namesSpacing);
    names->addWidget(
        makeLabel<ElidedLabel>(QString::fromUtf8(DashboardWords::product), style.product.font(), Theme::nearWhite, this));
    names->addWidget(makeLabel<ElidedLabel>(companyName, style.company.font(), Theme::coolGrey, this));
    row->addLayout(names, 1);

    auto* userRow = new QHBoxLayout(user_);
    userRow->setContentsMargins(0, 0, 0, 0);
    userRow->setSpacing(style.userSpacing);
    QLabel* lock = makeLabel(Icons::glyph(Icon::lockOutline), Icons::font(style.lockSize), Theme::gold, user_);
    lock->setAccessibleName(QString::fromUtf8(DashboardWords::signedIn));
    userRow->addWidget(lock);
    auto* name = makeLabel<ElidedLabel>(userName, style.user.font(), Theme::nearWhite, user_);
    name->setMaximumWidth(style.longestUserName);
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

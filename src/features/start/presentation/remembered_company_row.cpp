#include "features/start/presentation/remembered_company_row.h"

#include "core/theme/corvane_theme.h"
#include "core/theme/text_styles.h"
#include "core/ui/widgets/hover_button.h"
#include "core/ui/widgets/icon_button.h"
#include "core/uri/uri.h"
#include "features/start/presentation/start_texts.h"

#include <QPainter>
#include <QPainterPath>

namespace corvane {
namespace {
constexpr int rowHeight = 64;
constexpr int badgeEdge = 40;
constexpr int padding = 14;

// The row's own control, drawn by the row beneath it (pressed, focused): being see-through, each
// repaint of it repaints the row there.
class OpenButton final : public HoverButton {
public:
    using HoverButton::HoverButton;

protected:
    void paintEvent(QPaintEvent*) override {}
};

} // namespace

RememberedCompanyRow::RememberedCompanyRow(const CompanyConnection& connection, Source source, QWidget* parent)
    : QWidget(parent),
      name_(QString::fromStdString(connection.companyName)),
      detail_(source == Source::organisation ? QString::fromUtf8(StartTexts::provided)
                                             : QString::fromStdString(Uri::parse(connection.apiBaseUrl).host())),
      open_(new OpenButton(this)),
      forget_(source == Source::organisation
                  ? nullptr
                  : new IconButton(Icon::deleteOutline, QString::fromUtf8(StartTexts::forgetCompany).arg(name_), this))
{
    setFixedHeight(rowHeight);
    open_->setObjectName(QStringLiteral("rememberedCompany"));
    open_->setAccessibleName(QString::fromUtf8(StartTexts::openCompany).arg(name_));
    open_->setToolTip(QStringLiteral("%1\n%2").arg(QString::fromStdString(connection.apiBaseUrl),
                                                   QString::fromStdString(connection.companyId)));
    open_->setCursor(Qt::PointingHandCursor);
    open_->setFocusPolicy(Qt::StrongFocus);
    // Short, as a screen reader reads it with the name: the host, not the tooltip's whole address.
    open_->setAccessibleDescription(detail_);
    connect(open_, &QAbstractButton::clicked, this, &RememberedCompanyRow::openRequested);
    if (source == Source::organisation)
        return;
    forget_->setObjectName(QStringLiteral("forgetCompanyButton"));
    connect(forget_, &IconButton::clicked, this, &RememberedCompanyRow::forgetRequested);
}

QSize RememberedCompanyRow::sizeHint() const
{
    return {320, rowHeight};
}

void RememberedCompanyRow::paintEvent(QPaintEvent*)
{
    const ThemeData& theme = CorvaneTheme::dark;
    const ColorScheme& scheme = theme.colorScheme;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
    painter.fillPath(shape, hovered_ || open_->isDown() ? scheme.surfaceContainerHigh : theme.textField.fillColor);
    const bool focused = open_->hasFocus();
    painter.setPen(QPen(focused ? scheme.primary : theme.dividerColor, focused ? 1.5 : 1.0));
    painter.drawPath(shape);

    const QRectF badge(padding, (height() - badgeEdge) / 2.0, badgeEdge, badgeEdge);
    QPainterPath badgeShape;
    badgeShape.addRoundedRect(badge, 10, 10);
    painter.fillPath(badgeShape, scheme.primaryContainer);
    Icons::paint(painter, badge, Glyph{Icon::business}, scheme.secondary, 22);

    const QList<PaintedText> lines = paintedTexts();
    // The name is cut at its end, the line under it in its middle.
    const Qt::TextElideMode cuts[] = {Qt::ElideRight, Qt::ElideMiddle};
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const PaintedText& line = lines[i];
        painter.setFont(line.font);
        painter.setPen(line.color);
        painter.drawText(line.box, Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetrics(line.font).elidedText(line.text, cuts[i], static_cast<int>(line.box.width())));
    }
}

QList<PaintedText> RememberedCompanyRow::paintedTexts() const
{
    const ColorScheme& scheme = CorvaneTheme::dark.colorScheme;
    const int textLeft = padding + badgeEdge + 12;
    const int textWidth = (forget_ ? forget_->x() - 8 : width() - padding) - textLeft;
    QFont nameFont = CorvaneTheme::font();
    nameFont.setPixelSize(15);
    nameFont.setWeight(QFont::DemiBold);
    return {{name_, QRect(textLeft, 12, textWidth, 22), scheme.onSurface, nameFont},
            {detail_, QRect(textLeft, 34, textWidth, 18), scheme.onSurfaceVariant, TextStyles::caption.font()}};
}

void RememberedCompanyRow::resizeEvent(QResizeEvent* event)
{
    open_->setGeometry(rect());
    // Made after the Open button, Forget lies above it.
    if (forget_)
        forget_->move(width() - padding + 4 - forget_->width(), (height() - forget_->height()) / 2);
    QWidget::resizeEvent(event);
}

void RememberedCompanyRow::enterEvent(QEnterEvent* event)
{
    hovered_ = true;
    update();
    QWidget::enterEvent(event);
}

void RememberedCompanyRow::leaveEvent(QEvent* event)
{
    hovered_ = false;
    update();
    QWidget::leaveEvent(event);
}

} // namespace corvane

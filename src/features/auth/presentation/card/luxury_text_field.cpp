#include "features/auth/presentation/card/luxury_text_field.h"

#include "core/theme/text_styles.h"
#include "core/theme/theme_palette.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>

namespace corvane {
namespace {

constexpr qreal cornerRadius = 16;
constexpr int iconSize = 21;
constexpr int iconLeft = 18;
constexpr int textLeft = iconLeft + iconSize + 14;
constexpr TextStyle textStyle{15};

} // namespace

LuxuryTextField::LuxuryTextField(Icon leadingIcon, const QString& hint, QWidget* parent)
    : QWidget(parent), leadingIcon_(leadingIcon), edit_(new QLineEdit(this)), row_(new QHBoxLayout(this))
{
    setFocusProxy(edit_);
    setAccessibleName(hint);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    edit_->setAccessibleName(hint);
    edit_->setPlaceholderText(hint);
    edit_->setFrame(false);
    edit_->setAttribute(Qt::WA_MacShowFocusRect, false);
    edit_->setFont(textStyle.font());
    // The obscured text shows each character as a bullet, whatever the platform style prefers; the
    // field draws its own box, so the editor has none.
    edit_->setStyleSheet(QStringLiteral(
        "QLineEdit { background: transparent; border: none; padding: 0; lineedit-password-character: 8226; }"));
    QPalette palette = edit_->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, Theme::nearWhite);
    palette.setColor(QPalette::PlaceholderText, Theme::mutedGrey);
    palette.setColor(QPalette::Disabled, QPalette::Text, Theme::mutedGrey);
    palette.setColor(QPalette::Highlight, Theme::goldHighlight);
    palette.setColor(QPalette::HighlightedText, Theme::nearWhite);
    edit_->setPalette(palette);
    edit_->installEventFilter(this);

    row_->setContentsMargins(textLeft, 0, 16, 0);
    row_->setSpacing(4);
    row_->addWidget(edit_, 1);
    setFieldHeight(fieldHeight_);
}

void LuxuryTextField::setObscured(bool obscured)
{
    edit_->setEchoMode(obscured ? QLineEdit::Password : QLineEdit::Normal);
}

void LuxuryTextField::setTrailingButton(QWidget* button)
{
    row_->addWidget(button, 0, Qt::AlignVCenter);
    row_->setContentsMargins(textLeft, 0, 8, 0);
}

void LuxuryTextField::setFieldHeight(int height)
{
    fieldHeight_ = height;
    setFixedHeight(height);
}

QSize LuxuryTextField::sizeHint() const
{
    return {280, fieldHeight_};
}

void LuxuryTextField::paintEvent(QPaintEvent*)
{
    const bool focused = edit_->hasFocus();
    const bool enabled = isEnabled();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const qreal borderWidth = focused ? 1.5 : 1.0;
    const QRectF box = QRectF(rect()).adjusted(borderWidth / 2, borderWidth / 2, -borderWidth / 2, -borderWidth / 2);
    QPainterPath outline;
    outline.addRoundedRect(box, cornerRadius, cornerRadius);
    painter.fillPath(outline, enabled ? Theme::fieldFill : Theme::fieldDisabledFill);
    const QColor border = !enabled ? Theme::fieldDisabledBorder : focused ? Theme::gold : Theme::fieldBorder;
    painter.setPen(QPen(border, borderWidth));
    painter.drawPath(outline);

    Icons::paint(painter, QRectF(iconLeft, (height() - iconSize) / 2.0, iconSize, iconSize), Glyph{leadingIcon_},
                 !enabled ? Theme::mutedGrey : focused ? Theme::gold : Theme::coolGrey, iconSize);
}

bool LuxuryTextField::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edit_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        update();
    return QWidget::eventFilter(watched, event);
}

void LuxuryTextField::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        update();
    QWidget::changeEvent(event);
}

} // namespace corvane

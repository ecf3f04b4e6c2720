/*
 * Puts a frameless, transparent QLineEdit inside a box that the surrounding widget paints itself:
 * fill, outline and leading icon belong to the widget, while text and focus belong to the editor.
 * Because the look depends on the editor's focus and on the enabled state, the event filter and
 * changeEvent turn both kinds of change into repaints, and paintEvent reads the state afresh. The
 * style is held by pointer, so it has to outlive the field or be replaced through setStyle first.
 */
#include "features/auth/presentation/card/luxury_text_field.h"

#include "core/theme/text_styles.h"
#include "core/theme/theme_palette.h"
#include "features/auth/presentation/login_style.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>

namespace corvane {
namespace {

// The icon is painted, not laid out, so the row's left margin has to leave room for it. With
// iconLeft 16, iconSize 20 and iconToText 12, the editor starts at x = 48.
int textLeft(const LoginTextFieldStyle& st)
{
    return st.iconLeft + st.iconSize + st.iconToText;
}

} // namespace

LuxuryTextField::LuxuryTextField(const LoginTextFieldStyle& st, Icon leadingIcon, const QString& hint, QWidget* parent)
    : QWidget(parent), st_(&st), leadingIcon_(leadingIcon), edit_(new QLineEdit(this)), row_(new QHBoxLayout(this))
{
    setFocusProxy(edit_);
    setAccessibleName(hint);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    edit_->setAccessibleName(hint);
    edit_->setPlaceholderText(hint);
    edit_->setFrame(false);
    edit_->setAttribute(Qt::WA_MacShowFocusRect, false);
    edit_->setFont(st.text.font());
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
    // The editor takes the focus, so its focus events never arrive at this widget directly; the
    // filter is how the outline learns of them.
    edit_->installEventFilter(this);

    row_->setContentsMargins(textLeft(st), 0, st.textRight, 0);
    row_->setSpacing(st.textToButton);
    row_->addWidget(edit_, 1);
    setStyle(st);
}

void LuxuryTextField::setObscured(bool obscured)
{
    edit_->setEchoMode(obscured ? QLineEdit::Password : QLineEdit::Normal);
}

void LuxuryTextField::setTrailingButton(QWidget* button)
{
    row_->addWidget(button, 0, Qt::AlignVCenter);
    // The button now ends the row, so the right margin is the one meant for a button in place of
    // textRight.
    row_->setContentsMargins(textLeft(*st_), 0, st_->textRightBesideButton, 0);
}

void LuxuryTextField::setStyle(const LoginTextFieldStyle& st)
{
    st_ = &st;
    setFixedHeight(st.height);
}

QSize LuxuryTextField::sizeHint() const
{
    return {st_->widthHint, st_->height};
}

void LuxuryTextField::paintEvent(QPaintEvent*)
{
    const bool focused = edit_->hasFocus();
    const bool enabled = isEnabled();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const qreal borderWidth = focused ? st_->focusedBorderWidth : st_->borderWidth;
    // A pen is centred on its path. Drawing the box in by half the border keeps the outline whole:
    // a 2 px border is inset by 1 and covers the outermost 2 px, where otherwise half of it would
    // be clipped.
    const QRectF box = QRectF(rect()).adjusted(borderWidth / 2, borderWidth / 2, -borderWidth / 2, -borderWidth / 2);
    QPainterPath outline;
    outline.addRoundedRect(box, st_->cornerRadius, st_->cornerRadius);
    painter.fillPath(outline, enabled ? LoginColours::fieldFill : LoginColours::fieldDisabledFill);
    // Disabled is tested first, so it wins over focus here and in the icon's colour below.
    const QColor border = !enabled ? LoginColours::fieldDisabledBorder : focused ? Theme::gold : LoginColours::fieldBorder;
    painter.setPen(QPen(border, borderWidth));
    painter.drawPath(outline);

    const int iconSize = st_->iconSize;
    Icons::paint(painter, QRectF(st_->iconLeft, (height() - iconSize) / 2.0, iconSize, iconSize), Glyph{leadingIcon_},
                 !enabled ? Theme::mutedGrey : focused ? Theme::gold : Theme::coolGrey, iconSize);
}

bool LuxuryTextField::eventFilter(QObject* watched, QEvent* event)
{
    // This runs before the editor handles the event, but update() only schedules the paint, so
    // hasFocus() is read once the change is complete.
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

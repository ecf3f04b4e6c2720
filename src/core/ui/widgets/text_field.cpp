/*
 * Wraps a frameless, transparent line edit and paints the box, border, leading icon and label
 * around it. The look is worked out at paint time from the edit's focus and text and from the
 * error label's text, so whatever changes one of these also asks for a repaint. The first item of
 * the column layout must stay the row that holds the edit: boxRect reads its geometry, and
 * updateMargins and setTrailingWidget cast it to a QHBoxLayout.
 */
#include "core/ui/widgets/text_field.h"

#include "core/theme/text_styles.h"
#include "core/ui/widgets/accessible_roles.h"
#include "core/ui/widgets/labels.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace corvane {
namespace {

constexpr int inputPixelSize = 15;
constexpr int floatingLabelPixelSize = 12;
constexpr int leadingIconSize = 20;
constexpr int leadingIconGap = 12;
// Room above the box for the floating label, which sits on the top edge.
constexpr int labelOverhang = 8;

// Room between the box's edges and its content: none when collapsed, half the height when dense.
QMargins contentPadding(const TextFieldDecoration& d)
{
    if (d.collapsed)
        return {};
    // Integer division drops the odd pixel: a vertical padding of 15 becomes 7 when dense.
    const int vertical = d.dense ? d.contentPaddingVertical / 2 : d.contentPaddingVertical;
    return {d.contentPaddingHorizontal, vertical, d.contentPaddingHorizontal, vertical};
}

} // namespace

TextField::TextField(const QString& label, QWidget* parent, const TextFieldDecoration& decoration)
    : QWidget(parent), decoration_(decoration), label_(label), edit_(new QLineEdit(this)), error_(new QLabel(this))
{
    const ColorScheme& scheme = CorvaneTheme::dark.colorScheme;
    // Focus given to the field as a whole lands in the edit.
    setFocusProxy(edit_);
    setAccessibleName(label);
    edit_->setAccessibleName(label);
    edit_->setFrame(false);
    edit_->setAttribute(Qt::WA_MacShowFocusRect, false);
    QFont font = CorvaneTheme::font();
    font.setPixelSize(inputPixelSize);
    edit_->setFont(font);
    QPalette palette = edit_->palette();
    // The edit is a child and is painted over this widget, so an opaque base would cover the fill
    // drawn in paintEvent.
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, scheme.onSurface);
    palette.setColor(QPalette::PlaceholderText, scheme.outline);
    edit_->setPalette(palette);
    // Focus events go to the edit, not to this widget, so they are watched from here.
    edit_->installEventFilter(this);

    styleLabel(error_, TextStyles::caption.font(), scheme.error);
    error_->setWordWrap(true);
    error_->hide();
    // Announced as it appears, named by the message.
    setAccessibleRole(*error_, QAccessible::AlertMessage);

    auto* column = new QVBoxLayout(this);
    // The floating label is centred on the box's top edge, so its upper half needs this room or
    // the widget's edge would clip it.
    column->setContentsMargins(0, labelOverhang, 0, 0);
    column->setSpacing(6);
    auto* box = new QHBoxLayout;
    box->setSpacing(8);
    box->addWidget(edit_, 1);
    column->addLayout(box);
    column->addWidget(error_);
    updateMargins();

    connect(edit_, &QLineEdit::textChanged, this, [this](const QString& text) {
        // The first character typed or the last one removed can move the label, which is painted
        // here and not by the edit.
        update();
        emit textChanged(text);
    });
    connect(edit_, &QLineEdit::returnPressed, this, &TextField::submitted);
}

QString TextField::text() const
{
    return edit_->text();
}

void TextField::setText(const QString& text)
{
    edit_->setText(text);
}

void TextField::setLeadingIcon(Icon icon)
{
    leadingIcon_ = icon;
    // The icon is painted, not laid out, so the row's left margin has to make room for it.
    updateMargins();
    update();
}

void TextField::setTrailingWidget(QWidget* widget)
{
    trailing_ = widget;
    // Adding the widget to the row also makes it a child of this field.
    static_cast<QHBoxLayout*>(layout()->itemAt(0)->layout())->addWidget(widget);
    updateMargins();
}

void TextField::setHint(const QString& hint)
{
    hint_ = hint;
    // Without focus an empty field shows its label where the placeholder would stand, so the hint
    // appears only once focus has floated the label away.
    edit_->setPlaceholderText(edit_->hasFocus() ? hint : QString());
}

void TextField::setErrorText(const QString& message)
{
    // This text is also the error state: paintEvent and paintedLabel use the error colour while it
    // is not empty.
    error_->setText(message);
    error_->setAccessibleName(message);
    error_->setVisible(!message.isEmpty());
    // A screen reader reads the message with the field.
    edit_->setAccessibleDescription(message);
    update();
}

QString TextField::errorText() const
{
    return error_->text();
}

bool TextField::isFocusedForInput() const
{
    return edit_->hasFocus();
}

QRectF TextField::boxRect(qreal borderWidth) const
{
    // The outline's outer edge stays on whole pixels whatever its width, so it stays crisp.
    const qreal inset = borderWidth / 2;
    // The pen is centred on the path: a border 2 wide moves the path in by 1, so the stroke's
    // outer edge falls on the row's own edge.
    return QRectF(layout()->itemAt(0)->geometry()).adjusted(inset, inset, -inset, -inset);
}

bool TextField::labelFloats() const
{
    // Typed text and the resting label share the same place, so either focus or text sends the
    // label up.
    return edit_->hasFocus() || !edit_->text().isEmpty();
}

void TextField::updateMargins()
{
    const QMargins padding = contentPadding(decoration_);
    // An icon takes 20 + 12 = 32 more: a horizontal padding of 16 puts the text at 48.
    const int left = padding.left() + (leadingIcon_ ? leadingIconSize + leadingIconGap : 0);
    auto* box = static_cast<QHBoxLayout*>(layout()->itemAt(0)->layout());
    // A trailing widget replaces the right padding with a fixed 8.
    box->setContentsMargins(left, padding.top(), trailing_ ? 8 : padding.right(), padding.bottom());
}

void TextField::paintEvent(QPaintEvent*)
{
    const TextFieldDecoration& d = decoration_;
    const ColorScheme& scheme = CorvaneTheme::dark.colorScheme;
    const bool focused = edit_->hasFocus();
    const bool failed = !error_->text().isEmpty();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const qreal borderWidth = focused ? d.focusedBorderWidth : d.borderWidth;
    const QRectF box = boxRect(borderWidth);
    QPainterPath outline;
    outline.addRoundedRect(box, d.cornerRadius, d.cornerRadius);
    if (d.filled)
        painter.fillPath(outline, isEnabled() ? d.fillColor : d.fillColor.darker(130));
    if (!d.collapsed) {
        // An error outranks focus, so a failed field keeps the error colour while it is being
        // edited; only the border's width still follows focus.
        const QColor borderColor = failed ? scheme.error : focused ? d.focusedBorderColor : d.borderColor;
        painter.setPen(QPen(borderColor, borderWidth));
        painter.drawPath(outline);
    }

    if (leadingIcon_) {
        // Starts at the same left padding that updateMargins adds the icon's room to, so the icon
        // ends one gap before the text.
        const QRectF iconRect(contentPadding(d).left(), box.center().y() - leadingIconSize / 2.0, leadingIconSize,
                              leadingIconSize);
        Icons::paint(painter, iconRect, Glyph{*leadingIcon_}, focused ? d.focusedBorderColor : scheme.onSurfaceVariant,
                     leadingIconSize);
    }

    // Painted after the outline, so the label's background can cover the border behind it.
    const PaintedText label = paintedLabel(box);
    painter.setPen(label.color);
    painter.setFont(label.font);
    // The floating label sits in a notch of the top edge.
    if (labelFloats() && d.filled)
        painter.fillRect(label.box, d.fillColor);
    painter.drawText(label.box, labelFloats() ? Qt::AlignCenter : Qt::AlignVCenter | Qt::AlignLeft, label.text);
}

// Gives the label's text, place, colour and font for both painting and paintedTexts. `box` matters
// only when the label floats; at rest it takes the edit's own geometry and the input's font size.
PaintedText TextField::paintedLabel(const QRectF& box) const
{
    const TextFieldDecoration& d = decoration_;
    const ColorScheme& scheme = CorvaneTheme::dark.colorScheme;
    const bool focused = edit_->hasFocus();
    const QColor color = !error_->text().isEmpty() ? scheme.error
                         : focused                 ? d.focusedBorderColor
                                                   : scheme.onSurfaceVariant;
    QFont font = CorvaneTheme::font();
    if (!labelFloats()) {
        font.setPixelSize(inputPixelSize);
        return {label_, QRectF(edit_->geometry()), color, font};
    }
    // On the top edge: at its start, or in its middle.
    font.setPixelSize(floatingLabelPixelSize);
    const QFontMetricsF metrics(font);
    // The 8 extra leave 4 on each side of the centred text. Aligned to the start with a padding of
    // 16, the rectangle begins at 12 and the text at 16, in line with the content.
    const qreal width = metrics.horizontalAdvance(label_) + 8;
    const qreal left = d.floatingLabelAlignedToStart ? contentPadding(d).left() - 4 : box.center().x() - width / 2;
    // Half the height lies above the box's top edge and half below.
    const QRectF labelRect(left, box.top() - metrics.height() / 2, width, metrics.height());
    return {label_, labelRect, color, font};
}

QList<PaintedText> TextField::paintedTexts() const
{
    const TextFieldDecoration& d = decoration_;
    // Uses the same border width as paintEvent, so the reported rectangle is the one painted.
    return {paintedLabel(boxRect(edit_->hasFocus() ? d.focusedBorderWidth : d.borderWidth))};
}

bool TextField::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edit_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        // The event's type decides here, not hasFocus(); the event then goes on to the edit as
        // usual.
        edit_->setPlaceholderText(event->type() == QEvent::FocusIn ? hint_ : QString());
        update();
    }
    return QWidget::eventFilter(watched, event);
}

void TextField::changeEvent(QEvent* event)
{
    // The fill is darker while the field is disabled, so the box has to be redrawn.
    if (event->type() == QEvent::EnabledChange)
        update();
    QWidget::changeEvent(event);
}

} // namespace corvane

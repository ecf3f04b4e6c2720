#pragma once

#include "core/theme/corvane_theme.h"
#include "core/ui/widgets/icons.h"
#include "core/ui/widgets/painted_text.h"

#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;

namespace corvane {

// The application's text field, drawn as its decoration says (the theme's: filled, rounded and
// outlined), with a label that floats to the top edge once the field has focus or text, and an
// error line under the box. The decoration must outlive the field.
class TextField : public QWidget, public PaintedTextSource {
    Q_OBJECT
public:
    explicit TextField(const QString& label, QWidget* parent = nullptr,
                       const TextFieldDecoration& decoration = CorvaneTheme::dark.textField);

    [[nodiscard]] QLineEdit* edit() const { return edit_; }
    [[nodiscard]] QString text() const;
    void setText(const QString& text);
    void setLeadingIcon(Icon icon);
    void setTrailingWidget(QWidget* widget);
    void setHint(const QString& hint);
    // Shows `message` under the field in the error colour; an empty message clears it.
    void setErrorText(const QString& message);
    [[nodiscard]] QString errorText() const;
    [[nodiscard]] QString label() const { return label_; }
    [[nodiscard]] bool isFocusedForInput() const;
    // The label, inside the box or floated onto its top edge.
    [[nodiscard]] QList<PaintedText> paintedTexts() const override;

signals:
    void textChanged(const QString& text);
    void submitted();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    [[nodiscard]] QRectF boxRect(qreal borderWidth) const;
    [[nodiscard]] bool labelFloats() const;
    [[nodiscard]] PaintedText paintedLabel(const QRectF& box) const;
    void updateMargins();

    const TextFieldDecoration& decoration_;
    QString label_;
    QString hint_;
    std::optional<Icon> leadingIcon_;
    QLineEdit* edit_;
    QWidget* trailing_ = nullptr;
    QLabel* error_;
};

} // namespace corvane

#pragma once

#include "core/ui/widgets/painted_text.h"
#include "features/company/models/company_connection.h"

#include <QWidget>

class QAbstractButton;

namespace corvane {

class IconButton;

// One remembered company: the row is a button that opens it, and its trailing button forgets it.
// The two stand side by side in the row (not one inside the other), so that a screen reader reads
// them as two controls. A company the organisation provides says so instead of its address and
// has no Forget button: the user cannot forget it.
class RememberedCompanyRow : public QWidget, public PaintedTextSource {
    Q_OBJECT
public:
    enum class Source { user, organisation };

    RememberedCompanyRow(const CompanyConnection& connection, Source source, QWidget* parent = nullptr);

    // Covers the whole row, under the Forget button; named "Open <company>".
    [[nodiscard]] QAbstractButton* openButton() const { return open_; }
    // Null on a row the organisation provides.
    [[nodiscard]] IconButton* forgetButton() const { return forget_; }
    [[nodiscard]] QSize sizeHint() const override;
    // The company's name over its address (or the organisation's mark).
    [[nodiscard]] QList<PaintedText> paintedTexts() const override;

signals:
    void openRequested();
    void forgetRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The row looks hovered while the pointer is anywhere on it, over its Forget button too.
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QString name_;
    QString detail_;
    QAbstractButton* open_;
    IconButton* forget_;
    bool hovered_ = false;
};

} // namespace corvane

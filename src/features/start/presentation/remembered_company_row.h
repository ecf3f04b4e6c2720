#pragma once

#include "core/ui/widgets/painted_text.h"
#include "features/company/models/company_connection.h"

#include "core/ui/widgets/hover_button.h"

namespace corvane {

class IconButton;

// One remembered company: a click opens it, the trailing button forgets it. A company the
// organisation provides says so instead of its address and has no button: the user cannot forget it.
class RememberedCompanyRow : public HoverButton, public PaintedTextSource {
    Q_OBJECT
public:
    enum class Source { user, organisation };

    RememberedCompanyRow(const CompanyConnection& connection, Source source, QWidget* parent = nullptr);

    static constexpr auto providedText = "Provided by your organisation";

    // Null on a row the organisation provides.
    [[nodiscard]] IconButton* forgetButton() const { return forget_; }
    [[nodiscard]] QSize sizeHint() const override;
    // The company's name over its address (or the organisation's mark).
    [[nodiscard]] QList<PaintedText> paintedTexts() const override;

signals:
    void forgetRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString name_;
    QString detail_;
    IconButton* forget_;
};

} // namespace corvane

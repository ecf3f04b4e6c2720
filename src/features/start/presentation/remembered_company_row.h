#pragma once

#include "features/company/models/company_connection.h"

#include "core/ui/hover_button.h"

namespace corvane {

class IconButton;

// One remembered company: a click opens it, the trailing button forgets it.
class RememberedCompanyRow : public HoverButton {
    Q_OBJECT
public:
    explicit RememberedCompanyRow(const CompanyConnection& connection, QWidget* parent = nullptr);

    [[nodiscard]] IconButton* forgetButton() const { return forget_; }
    [[nodiscard]] QSize sizeHint() const override;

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

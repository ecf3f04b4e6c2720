#include "features/navigation/presentation/permission_footer.h"

#include "core/theme/text_styles.h"
#include "core/theme/theme_palette.h"
#include "core/ui/widgets/icons.h"
#include "core/ui/widgets/labels.h"

#include <QHBoxLayout>
#include <QLabel>

namespace corvane {
namespace {

constexpr int glyphSize = 16;

// One form for every count: the footer reads "1 authorized modules" too.
QString footerText(std::int64_t moduleCount, bool isAdmin)
{
    QString text = QString::number(moduleCount) + QStringLiteral(" authorized modules");
    if (isAdmin)
        text += QStringLiteral(" | Admin");
    return text;
}

} // namespace

PermissionFooter::PermissionFooter(std::int64_t moduleCount, bool isAdmin, QWidget* parent)
    : QWidget(parent),
      label_(makeLabel(footerText(moduleCount, isAdmin), TextStyles::caption.font(), Theme::coolGrey, this))
{
    setAccessibleName(label_->text());
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(20, 12, 20, 18);
    row->setSpacing(8);
    row->addWidget(makeLabel(Icons::glyph(Icon::verifiedUser), Icons::font(glyphSize), Theme::gold, this));
    row->addWidget(label_, 1);
}

QString PermissionFooter::text() const
{
    return label_->text();
}

} // namespace corvane

#include "features/navigation/presentation/permission_footer.h"

#include "core/theme/text_styles.h"
#include "core/theme/theme_palette.h"
#include "core/ui/widgets/icons.h"
#include "core/ui/widgets/labels.h"
#include "features/navigation/presentation/navigation_style.h"

#include <QHBoxLayout>
#include <QLabel>

namespace corvane {
namespace {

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
    const SidebarStyle& style = navigationStyle().sidebar;
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(style.footerMargins);
    row->setSpacing(style.footerSpacing);
    row->addWidget(makeLabel(Icons::glyph(Icon::verifiedUser), Icons::font(style.footerGlyphSize), Theme::gold, this));
    row->addWidget(label_, 1);
}

QString PermissionFooter::text() const
{
    return label_->text();
}

} // namespace corvane

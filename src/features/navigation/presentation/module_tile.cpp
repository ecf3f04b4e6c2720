#include "features/navigation/presentation/module_tile.h"

#include "core/theme/text_styles.h"
#include "core/theme/theme_palette.h"
#include "features/navigation/presentation/child_tile.h"
#include "features/navigation/presentation/entry_button.h"
#include "features/navigation/presentation/module_icon.h"

#include <QVBoxLayout>

#include <utility>

namespace corvane {
namespace {

constexpr TextStyle titleStyle{14};
constexpr TextStyle selectedTitleStyle{14, QFont::Bold};
constexpr int childIndent = 22;
constexpr int childSpacing = 2;

EntryButton::Look rowLook(const NavigationItem& item, bool selected)
{
    EntryButton::Look look{.glyph = moduleIcon(item.icon()),
                           .titleFont = (selected ? selectedTitleStyle : titleStyle).font(),
                           .titleRightToLeft = true,
                           .selected = selected};
    if (selected) {
        look.glyphColor = Theme::gold;
        look.titleColor = Theme::nearWhite;
    }
    return look;
}

} // namespace

ModuleTile::ModuleTile(NavigationItem item, bool selected, ShellActions actions, QWidget* parent)
    : QWidget(parent), item_(std::move(item)), actions_(std::move(actions)),
      row_(new EntryButton(QString::fromStdString(item_.title()), rowLook(item_, selected), this))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(childSpacing);
    column->addWidget(row_);
    connect(row_, &EntryButton::clicked, this, &ModuleTile::select);
    if (item_.children().empty())
        return;

    row_->setTrailing(Icon::expandMore);
    children_ = new QWidget(this);
    auto* list = new QVBoxLayout(children_);
    list->setContentsMargins(childIndent, 0, 0, 0);
    list->setSpacing(childSpacing);
    for (const NavigationItem& child : item_.children())
        list->addWidget(new ChildTile(child, actions_, children_));
    column->addWidget(children_);
    children_->hide();
}

void ModuleTile::select()
{
    if (children_)
        setExpanded(!expanded_);
    else
        actions_.tapModule(item_);
}

void ModuleTile::setExpanded(bool expanded)
{
    expanded_ = expanded;
    row_->setTrailing(expanded ? Icon::expandLess : Icon::expandMore);
    children_->setVisible(expanded);
}

} // namespace corvane

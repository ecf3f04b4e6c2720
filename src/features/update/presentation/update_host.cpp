#include "features/update/presentation/update_host.h"

#include <QVBoxLayout>

namespace corvane {

UpdateHost::UpdateHost(QWidget* child, QWidget* parent) : QWidget(parent), child_(child)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (!child_) {
        child_ = new QWidget(this);
        child_->setFixedSize(0, 0);
    }
    layout->addWidget(child_);
}

} // namespace corvane

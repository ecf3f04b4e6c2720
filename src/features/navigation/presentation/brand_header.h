#pragma once

#include <QWidget>

namespace corvane {

// The top of the sidebar: the monogram beside the product name and its caption.
class BrandHeader : public QWidget {
    Q_OBJECT
public:
    explicit BrandHeader(QWidget* parent = nullptr);
};

} // namespace corvane

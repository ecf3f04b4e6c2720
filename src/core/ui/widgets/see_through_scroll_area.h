#pragma once

class QScrollArea;
class QWidget;

namespace corvane {

// A frameless vertical scroll area that lets the page behind it show through, holding `content`.
[[nodiscard]] QScrollArea* makeSeeThroughScrollArea(QWidget* content, QWidget* parent);

} // namespace corvane

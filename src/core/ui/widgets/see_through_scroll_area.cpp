#include "core/ui/widgets/see_through_scroll_area.h"

#include "core/theme/theme_palette.h"

#include <QScrollArea>
#include <QScrollBar>

namespace corvane {

QScrollArea* makeSeeThroughScrollArea(QWidget* content, QWidget* parent)
{
    auto* scroll = new QScrollArea(parent);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A slim gold handle without a track, in keeping with the page behind.
    const QColor handle = Theme::goldHighlight;
    scroll->verticalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar:vertical { background: transparent; width: 8px; margin: 6px 0; }"
                       "QScrollBar::handle:vertical { background: rgba(%1, %2, %3, %4); border-radius: 4px;"
                       " min-height: 36px; }"
                       "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
                       "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }")
            .arg(handle.red())
            .arg(handle.green())
            .arg(handle.blue())
            .arg(handle.alpha()));
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setWidget(content);
    // setWidget() makes the content opaque; the page behind must show through.
    content->setAutoFillBackground(false);
    return scroll;
}

} // namespace corvane

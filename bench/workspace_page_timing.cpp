// Loaded by workspace_open_probe once the workspace shows: the page's first contentful paint, from
// its own Performance timeline, in milliseconds since the epoch.
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

extern "C" Q_DECL_EXPORT void corvaneFirstContentfulPaint(QWidget* webView, void (*answer)(double epochMs))
{
    auto* view = qobject_cast<QWebEngineView*>(webView);
    if (!view || !view->page())
        return;
    // In a world of its own: the page's scripts see nothing of it.
    view->page()->runJavaScript(
        QStringLiteral("(() => { const p = performance.getEntriesByName('first-contentful-paint')[0];"
                       " return p && location.protocol === 'https:' ? performance.timeOrigin + p.startTime : 0; })()"),
        QWebEngineScript::MainWorld, [answer](const QVariant& result) { answer(result.toDouble()); });
}

// Loaded by workspace_open_probe once the workspace shows: evaluates the benchmark's end marker in
// the page, the same expression the benchmark gives Chromium's page.
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

extern "C" Q_DECL_EXPORT void corvaneEvaluateInPage(QWidget* webView, const QString& expression,
                                                   void (*answer)(double value))
{
    auto* view = qobject_cast<QWebEngineView*>(webView);
    if (!view || !view->page())
        return;
    // In a world of its own: the page's scripts see nothing of it.
    view->page()->runJavaScript(expression, QWebEngineScript::ApplicationWorld,
                                [answer](const QVariant& result) { answer(result.toDouble()); });
}

#include "support/wait_until.h"

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QTimer>

namespace corvane::test {

bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout)
{
    if (done())
        return true;
    QEventLoop loop;
    // The dispatcher announces each time it is about to wait for more events.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer::singleShot(timeout, &loop, &QEventLoop::quit);
    loop.exec();
    return done();
}

} // namespace corvane::test

#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

namespace corvane::test {

// While it lives, takes the place of the desktop's opener for URLs of `scheme` and records every
// URL handed to it, so that nothing reaches the real desktop.
class DesktopOpener : public QObject {
    Q_OBJECT
public:
    explicit DesktopOpener(QString scheme);
    ~DesktopOpener() override;

    QList<QUrl> opened;

public slots:
    void open(const QUrl& url);

private:
    QString scheme_;
};

} // namespace corvane::test

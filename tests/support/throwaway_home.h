#pragma once

#include <QString>
#include <QTemporaryDir>

namespace corvane::test {

// A home folder of its own for one run, so that no setting of the user's takes part: the
// remembered companies, the web engine's profile and its certificate database live here.
// Made before the application object, because the engine and QStandardPaths read it only once.
class ThrowawayHome {
public:
    ThrowawayHome();
    ThrowawayHome(const ThrowawayHome&) = delete;
    ThrowawayHome& operator=(const ThrowawayHome&) = delete;

    [[nodiscard]] bool isValid() const { return folder_.isValid(); }
    [[nodiscard]] QString path() const { return folder_.path(); }

    // Makes the web engine trust the authority in `pemPath` through an NSS database in this home.
    // Throws std::runtime_error when certutil cannot make it.
    void trustInWebEngine(const QString& pemPath) const;

private:
    QTemporaryDir folder_;
};

} // namespace corvane::test

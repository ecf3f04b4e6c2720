#pragma once

#include <QPointer>
#include <QWidget>

namespace corvane {

class Navigator;

// A page of the navigator. A screen stays "shown" from the moment it is inserted until the
// navigator removes it; work that resumes after a wait checks a `ShownGuard` (shown_guard.h)
// before it touches anything, because removal happens before the widget itself is deleted.
class Screen : public QWidget {
    Q_OBJECT
public:
    explicit Screen(QWidget* parent = nullptr);

    [[nodiscard]] bool isShown() const { return shown_; }
    // The navigator holding this screen, or nullptr once it was removed.
    [[nodiscard]] Navigator* navigator() const;

protected:
    // Called once when the navigator removes the screen; release what the screen owns here.
    virtual void onRemoved() {}

private:
    friend class Navigator;
    void markInserted(Navigator* navigator);
    void markRemoved();

    bool shown_ = false;
    QPointer<Navigator> navigator_;
};

} // namespace corvane

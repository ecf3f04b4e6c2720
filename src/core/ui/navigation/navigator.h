#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>

#include <vector>

class QStackedLayout;

namespace corvane {

class Routes;
class Screen;

// The stack of screens. The top screen is the one shown; screens below it keep their state.
// The navigator owns its screens; a removed screen is told so at once and deleted later.
class Navigator : public QWidget {
    Q_OBJECT
public:
    // `routes` gives the screens that the navigator's screens move on to; it outlives the navigator.
    explicit Navigator(Routes& routes, QWidget* parent = nullptr);
    ~Navigator() override;

    // Shows `screen` above the current one.
    void push(Screen* screen);
    // Shows `screen` above the current one; completes when `screen` has been removed, at the latest
    // when the navigator goes away.
    QCoro::Task<> pushAndWait(Screen* screen);
    // Removes the top screen.
    void pop();
    // Puts `screen` in place of the top screen.
    void replace(Screen* screen);
    // Removes every screen, then shows `screen`.
    void removeAllAndPush(Screen* screen);

    [[nodiscard]] Screen* currentScreen() const;
    [[nodiscard]] int depth() const { return static_cast<int>(stack_.size()); }
    [[nodiscard]] Routes& routes() const { return routes_; }

    // The navigator enclosing `widget`, or nullptr.
    [[nodiscard]] static Navigator* of(const QWidget* widget);

signals:
    void currentScreenChanged(corvane::Screen* screen);
    void screenRemoved(corvane::Screen* screen);

private:
    void insert(Screen* screen);
    void remove(Screen* screen);
    void showTop();

    Routes& routes_;
    QStackedLayout* layout_;
    std::vector<Screen*> stack_;
};

} // namespace corvane

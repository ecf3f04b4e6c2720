#pragma once

#include <QWidget>

namespace corvane {

// Hands a native plug-in what it needs to publish itself to the App library.
class PluginRegistrar {
public:
    explicit PluginRegistrar(const char* plugin) : plugin_(plugin) {}

    void publish(const char* key, const QVariant& value) const;
    // Marks the plug-in as present; the library checks this before it relies on it.
    void markRegistered() const;

private:
    const char* plugin_;
};

// The container the App library builds its root into, and the registry of native plug-ins.
class ViewController : public QWidget {
    Q_OBJECT
public:
    explicit ViewController(QWidget* parent = nullptr);

    [[nodiscard]] PluginRegistrar registrarForPlugin(const char* plugin) const;
};

} // namespace corvane

#include "runner/view_controller.h"

#include "core/platform/plugin_channel.h"

#include <QVBoxLayout>

namespace corvane {

void PluginRegistrar::publish(const char* key, const QVariant& value) const
{
    PluginChannel::publish(plugin_, key, value);
}

void PluginRegistrar::markRegistered() const
{
    PluginChannel::publish(plugin_, "registered", true);
}

ViewController::ViewController(QWidget* parent) : QWidget(parent)
{
    setObjectName(QLatin1String(PluginChannel::viewControllerName));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

PluginRegistrar ViewController::registrarForPlugin(const char* plugin) const
{
    return PluginRegistrar(plugin);
}

} // namespace corvane

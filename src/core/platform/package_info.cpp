#include "core/platform/package_info.h"

#include "core/platform/plugin_channel.h"

namespace corvane {

PackageInfo PackageInfo::installed()
{
    return {
        .version = PluginChannel::read(PluginChannel::packageInfo, "version").toString(),
        .buildNumber = PluginChannel::read(PluginChannel::packageInfo, "buildNumber").toString(),
    };
}

} // namespace corvane

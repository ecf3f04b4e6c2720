#include "core/platform/plugin_channel.h"
#include "core/ui/widget.h"
#include "app/routes.h"

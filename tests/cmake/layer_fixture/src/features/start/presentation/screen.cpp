#include "core/ui/widget.h"
#include "features/start/data/store.h"
#  include "app/app_routes.h"

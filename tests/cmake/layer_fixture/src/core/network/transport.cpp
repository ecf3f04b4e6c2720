#include "core/network/transport.h"
#include "core/ui/widget.h"

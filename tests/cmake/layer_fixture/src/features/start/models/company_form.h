#include "core/json/json_text.h"
#include "features/start/data/store.h"

#include "features/start/presentation/screen.h"
#include "runner/window.h"

#include "core/network/transport.h"
#include "features/start/models/company_form.h"
#include "features/start/presentation/screen.h"

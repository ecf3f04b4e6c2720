#include "features/dashboard/presentation/panel.h"
#include "features/start/models/company_form.h"
#include "features/erp/presentation/cover.h"

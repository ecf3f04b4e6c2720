#include "core/uri/uri.h"
#include "features/start/models/company_form.h"
#include <QWidget>

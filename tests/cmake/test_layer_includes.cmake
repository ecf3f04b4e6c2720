# Runs the layer check over a small tree with known upward includes, and compares what it
# reports with the list below: every upward include is caught, and nothing else.
set(expected
  "src/app/routes.cpp includes runner/window.h"
  "src/core/network/transport.cpp includes core/ui/widget.h"
  "src/core/ui/widget.h includes features/start/models/company_form.h"
  "src/features/start/data/store.cpp includes features/start/presentation/screen.h"
  "src/features/start/models/company_form.h includes features/start/data/store.h"
  "src/features/start/presentation/screen.cpp includes app/app_routes.h"
  "src/runner/window.cpp includes core/ui/widget.h"
  "src/runner/window.cpp includes app/routes.h"
)
execute_process(
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_CURRENT_LIST_DIR}/layer_fixture
          -P ${CHECK_SCRIPT}
  RESULT_VARIABLE result ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "The layer check passed a tree with upward includes")
endif()
string(REGEX MATCHALL "src/[^ \n]+ includes [^ \n]+" reported "${output}")
if(NOT reported STREQUAL expected)
  string(REPLACE ";" "\n  " reported_lines "${reported}")
  string(REPLACE ";" "\n  " expected_lines "${expected}")
  message(FATAL_ERROR "Reported:\n  ${reported_lines}\nExpected:\n  ${expected_lines}")
endif()

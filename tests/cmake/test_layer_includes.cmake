# Runs the layer check over a small tree with known upward includes and one include of an
# undeclared feature, and compares what it reports with the lists below: every such include is
# caught, and nothing else (the dashboard's declared include of start passes).
cmake_minimum_required(VERSION 3.25)
include(${FEATURE_SCRIPT})

set(declarations ${CMAKE_CURRENT_BINARY_DIR}/layer_fixture_declarations)
file(REMOVE_RECURSE ${declarations})
corvane_declare_feature(start)
corvane_declare_feature(erp)
corvane_declare_feature(dashboard DEPENDS start)
corvane_write_feature_depends(${declarations}/feature_depends.cmake)

set(expected_upward
  "src/app/routes.cpp includes runner/window.h"
  "src/core/network/transport.cpp includes core/ui/widget.h"
  "src/core/ui/widget.h includes features/start/models/company_form.h"
  "src/features/start/data/store.cpp includes features/start/presentation/screen.h"
  "src/features/start/models/company_form.h includes features/start/data/store.h"
  "src/features/start/presentation/screen.cpp includes app/app_routes.h"
  "src/runner/window.cpp includes core/ui/widget.h"
  "src/runner/window.cpp includes app/routes.h"
)
set(expected_undeclared
  "src/features/dashboard/presentation/panel.cpp includes features/erp/presentation/cover.h: add erp to DEPENDS of corvane_feature(dashboard)"
)
execute_process(
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_CURRENT_LIST_DIR}/layer_fixture
          -DFEATURE_DEPENDS=${declarations}/feature_depends.cmake -P ${CHECK_SCRIPT}
  RESULT_VARIABLE result ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "The layer check passed a tree with upward and undeclared includes")
endif()

# The report has the upward includes first, then the undeclared ones, a line each.
set(undeclared_heading "Includes of a feature not in the including feature's DEPENDS:")
string(FIND "${output}" "${undeclared_heading}" split)
if(split EQUAL -1)
  message(FATAL_ERROR "The check did not report the undeclared feature include:\n${output}")
endif()
string(SUBSTRING "${output}" 0 ${split} upward_part)
string(SUBSTRING "${output}" ${split} -1 undeclared_part)
function(expect_lines what part expected)
  string(REGEX MATCHALL "src/[^\n]+" reported "${part}")
  if(NOT reported STREQUAL expected)
    string(REPLACE ";" "\n  " reported_lines "${reported}")
    string(REPLACE ";" "\n  " expected_lines "${expected}")
    message(FATAL_ERROR "${what}, reported:\n  ${reported_lines}\nExpected:\n  ${expected_lines}")
  endif()
endfunction()
expect_lines("Upward includes" "${upward_part}" "${expected_upward}")
expect_lines("Undeclared feature includes" "${undeclared_part}" "${expected_undeclared}")

# A feature may depend only on features declared before it: a misspelt or later name stops the
# configuration and says which.
file(WRITE ${declarations}/later_dependency.cmake "
cmake_minimum_required(VERSION 3.25)
include(${FEATURE_SCRIPT})
corvane_declare_feature(dashboard DEPENDS navigation)
corvane_declare_feature(navigation)
")
execute_process(COMMAND ${CMAKE_COMMAND} -P ${declarations}/later_dependency.cmake
  RESULT_VARIABLE result ERROR_VARIABLE output)
string(REGEX REPLACE "[ \n]+" " " output "${output}")
if(result EQUAL 0 OR NOT output MATCHES "corvane_feature\\(dashboard\\): DEPENDS names navigation, which is not a feature declared before it")
  message(FATAL_ERROR "A dependency on a later feature was not refused as expected:\n${output}")
endif()

# Runs the deployment value check on good values with one of them changed at a time, and compares
# whether it stops, and why, with the table below.
set(good
  -DCORVANE_DEFAULT_API_BASE_URL=https://api.corvane.one/api/v1/
  -DCORVANE_UPDATE_HOST=updates.corvane.one
  -DCORVANE_MANIFEST_KEY_ID=corvane-one-release-2026-01
  -DCORVANE_MANIFEST_KEY_MODULUS=e67ab137
  -DCORVANE_MANIFEST_KEY_EXPONENT=010001)
set(pin_a aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa)
set(pin_b bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb)
# Each case: the value given (a list with , between its items), then the fault it must stop with
# (nothing when it must pass).
set(cases
  "CORVANE_DEFAULT_API_BASE_URL=https://api.corvane.one/api/v1/|"
  "CORVANE_DEFAULT_API_BASE_URL=HTTPS://API.Corvane.one:443/api/v1/|"
  "CORVANE_DEFAULT_API_BASE_URL=http://api.corvane.one/api/v1/|must use https"
  "CORVANE_DEFAULT_API_BASE_URL=https://api.corvane.one/api/v2/|must have the path /api/v1/"
  "CORVANE_DEFAULT_API_BASE_URL=https://api.corvane.one/api/v1/?x=1|must have the path /api/v1/"
  "CORVANE_DEFAULT_API_BASE_URL=https://user@api.corvane.one/api/v1/|must not carry a user"
  "CORVANE_DEFAULT_API_BASE_URL=https://api.corvane.one:8443/api/v1/|must not carry a user, a port"
  "CORVANE_DEFAULT_API_BASE_URL=https://[2001:db8::1]/api/v1/|must not carry a user, a port or an IP literal"
  "CORVANE_DEFAULT_API_BASE_URL=https://corvane/api/v1/|needs a host name with a dot"
  "CORVANE_DEFAULT_API_BASE_URL=https://10.0.0.1/api/v1/|must name a host, not an IP address"
  "CORVANE_DEFAULT_API_BASE_URL=https://api_corvane.one/api/v1/|needs a host name of letters"
  "CORVANE_DEFAULT_API_BASE_URL=https://api.corvane.local/api/v1/|must not name a host under"
  "CORVANE_DEFAULT_API_BASE_URL=https://api..corvane.one/api/v1/|has a host label that is empty"
  "CORVANE_DEFAULT_API_BASE_URL=not an address|is not an absolute address"
  "CORVANE_PUBLISHER_SPKI_PINS=${pin_a},${pin_b}|"
  "CORVANE_PUBLISHER_SPKI_PINS=${pin_a},${pin_b},${pin_a}|lists ${pin_a} twice"
  "CORVANE_PUBLISHER_SPKI_PINS=abc|must be 64 lower-case hexadecimal digits"
)
set(failures "")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 value)
  list(LENGTH parts part_count)
  set(fault "")
  if(part_count GREATER 1)
    list(GET parts 1 fault)
  endif()
  # A list does not survive the command line whole, so a small script sets the value.
  string(REPLACE "," ";" value "${value}")
  string(REGEX MATCH "^([A-Z_]+)=(.*)$" assignment "${value}")
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/deployment_case.cmake
       "set(${CMAKE_MATCH_1} [==[${CMAKE_MATCH_2}]==])\ninclude(${CHECK_SCRIPT})\n")
  execute_process(
    COMMAND ${CMAKE_COMMAND} ${good} -P ${CMAKE_CURRENT_BINARY_DIR}/deployment_case.cmake
    RESULT_VARIABLE result ERROR_VARIABLE output)
  # CMake folds long messages over several lines.
  string(REGEX REPLACE "[ \n]+" " " output "${output}")
  if(fault STREQUAL "" AND NOT result EQUAL 0)
    list(APPEND failures "refused ${value}: ${output}")
  elseif(NOT fault STREQUAL "" AND (result EQUAL 0 OR NOT output MATCHES "${fault}"))
    list(APPEND failures "${value} did not stop with \"${fault}\": ${output}")
  endif()
endforeach()
if(failures)
  string(REPLACE ";" "\n" report "${failures}")
  message(FATAL_ERROR "${report}")
endif()

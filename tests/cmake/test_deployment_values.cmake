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
# The publisher keys the apt repository cases name, in the forms a publisher may hand over by
# mistake as well as the right one.
set(keys ${CMAKE_CURRENT_BINARY_DIR}/deployment_keys)
file(REMOVE_RECURSE ${keys})
file(MAKE_DIRECTORY ${keys}/home)
file(CHMOD ${keys}/home DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
function(gpg_to file)
  execute_process(COMMAND gpg --homedir ${keys}/home --batch --pinentry-mode loopback --passphrase "" ${ARGN}
    OUTPUT_FILE ${keys}/${file} RESULT_VARIABLE result ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "gpg ${ARGN} failed: ${errors}")
  endif()
endfunction()
gpg_to(made --quick-gen-key "Publisher <publisher@example.com>" ed25519 sign never)
gpg_to(made-second --quick-gen-key "Another <another@example.com>" ed25519 sign never)
gpg_to(public.asc --armor --export publisher@example.com)
gpg_to(public.gpg --export publisher@example.com)
gpg_to(secret.asc --armor --export-secret-keys publisher@example.com)
gpg_to(two-public.asc --armor --export)
file(READ ${keys}/public.asc public)
file(READ ${keys}/secret.asc secret)
file(WRITE ${keys}/public-and-secret.asc "${public}${secret}")
string(SUBSTRING "${public}" 0 120 public_start)
file(WRITE ${keys}/damaged.asc "${public_start}\n-----END PGP PUBLIC KEY BLOCK-----\n")

# Each case: the values given (a list with , between its items; several values with & between
# them), then the fault it must stop with (nothing when it must pass).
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
  "CORVANE_APT_REPOSITORY=https://apt.example.com/corvane-one/&CORVANE_APT_SIGNING_KEY=${keys}/public.asc|"
  "CORVANE_APT_REPOSITORY=https://localhost:8443/&CORVANE_APT_SIGNING_KEY=${keys}/public.asc|"
  "CORVANE_APT_REPOSITORY=http://apt.example.com/&CORVANE_APT_SIGNING_KEY=${keys}/public.asc|must be an https address"
  "CORVANE_APT_REPOSITORY=https://apt.example.com/corvane-one&CORVANE_APT_SIGNING_KEY=${keys}/public.asc|must be an https address"
  "CORVANE_APT_REPOSITORY=https://apt.example.com/?suite=stable&CORVANE_APT_SIGNING_KEY=${keys}/public.asc|must be an https address"
  "CORVANE_APT_SIGNING_KEY=${keys}/public.asc|CORVANE_APT_REPOSITORY must be an https address"
  "CORVANE_APT_REPOSITORY=https://apt.example.com/|must name the publisher's public key file"
  "CORVANE_APT_REPOSITORY=https://apt.example.com/&CORVANE_APT_SIGNING_KEY=${keys}/public.gpg|must be an armored OpenPGP public key"
  "CORVANE_APT_REPOSITORY=https://apt.example.com/&CORVANE_APT_SIGNING_KEY=${keys}/secret.asc|must be an armored OpenPGP public key"
  "CORVANE_APT_REPOSITORY=https://apt.example.com/&CORVANE_APT_SIGNING_KEY=${keys}/public-and-secret.asc|holds a secret key"
  "CORVANE_APT_REPOSITORY=https://apt.example.com/&CORVANE_APT_SIGNING_KEY=${keys}/two-public.asc|must hold exactly one key, not 2"
  "CORVANE_APT_REPOSITORY=https://apt.example.com/&CORVANE_APT_SIGNING_KEY=${keys}/damaged.asc|cannot be read by gpg"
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
  # A list does not survive the command line whole, so a small script sets the values.
  string(REPLACE "&" ";" assignments "${value}")
  set(script "")
  foreach(assignment IN LISTS assignments)
    string(REGEX MATCH "^([A-Z_]+)=(.*)$" assignment "${assignment}")
    string(REPLACE "," ";" items "${CMAKE_MATCH_2}")
    string(APPEND script "set(${CMAKE_MATCH_1} [==[${items}]==])\n")
  endforeach()
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/deployment_case.cmake "${script}include(${CHECK_SCRIPT})\n")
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
file(REMOVE_RECURSE ${keys})
if(failures)
  string(REPLACE ";" "\n" report "${failures}")
  message(FATAL_ERROR "${report}")
endif()

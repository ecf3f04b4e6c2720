# Fails when a source file includes a header from a layer above its own, so that dependencies
# only point down: runner | app | features (presentation | services | models) | core. The
# runner meets App only through the entry routine and the header-only platform channel. A feature
# includes another feature only when it names it in its DEPENDS (cmake/CorvaneFeature.cmake).
#   cmake -DSOURCE_DIR=<folder holding src/> -DFEATURE_DEPENDS=<declarations file> -P CheckLayerIncludes.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "CheckLayerIncludes: set SOURCE_DIR to the folder that holds src/")
endif()
if(NOT FEATURE_DEPENDS)
  message(FATAL_ERROR "CheckLayerIncludes: set FEATURE_DEPENDS to the declarations that "
    "corvane_write_feature_depends() writes")
endif()
include(${FEATURE_DEPENDS})

# Each rule: the files it covers (a regular expression over paths below src/), then the include
# paths those files may not name.
set(below_presentation "(^|/)(models|policies|data|services)/|^core/(json|uri|text|config|network|platform)/|^core/[^/]+\\.h$")
set(models_only "(^|/)(models|policies)/|^core/(json|uri|text|config)/|^core/[^/]+\\.h$")
set(rules
  "^core/"              "^(app|features|runner)/"
  "^features/"          "^(app|runner)/"
  "^app/"               "^runner/"
  "^runner/"            "^(app|features)/|^core/(config|json|network|text|theme|ui|uri)/|^core/[^/]+\\.h$"
  "${below_presentation}" "(^|/)presentation/|^core/(ui|theme)/"
  "${models_only}"      "(^|/)(data|services)/|^core/(network|platform)/"
)

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}/src" "${SOURCE_DIR}/src/*.h" "${SOURCE_DIR}/src/*.cpp")
list(SORT sources)
set(violations "")
set(undeclared "")
foreach(source IN LISTS sources)
  file(STRINGS "${SOURCE_DIR}/src/${source}" include_lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS include_lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" included "${line}")
    set(remaining ${rules})
    while(remaining)
      list(POP_FRONT remaining covered forbidden)
      if(source MATCHES "${covered}" AND included MATCHES "${forbidden}")
        string(APPEND violations "  src/${source} includes ${included}\n")
      endif()
    endwhile()
    if(source MATCHES "^features/([^/]+)/" AND included MATCHES "^features/([^/]+)/")
      string(REGEX REPLACE "^features/([^/]+)/.*$" "\\1" feature "${source}")
      string(REGEX REPLACE "^features/([^/]+)/.*$" "\\1" used_feature "${included}")
      if(NOT used_feature STREQUAL feature AND NOT used_feature IN_LIST depends_${feature})
        string(APPEND undeclared
          "  src/${source} includes ${included}: add ${used_feature} to DEPENDS of corvane_feature(${feature})\n")
      endif()
    endif()
  endforeach()
endforeach()

set(report "")
if(violations)
  string(APPEND report "Includes that point up a layer:\n${violations}")
endif()
if(undeclared)
  string(APPEND report "Includes of a feature not in the including feature's DEPENDS:\n${undeclared}")
endif()
if(report)
  message(FATAL_ERROR "${report}")
endif()

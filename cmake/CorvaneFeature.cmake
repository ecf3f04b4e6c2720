# A feature is declared once, by the sources of its layers and the features it builds on, in the
# spirit of Qt Creator's add_qtc_plugin(... PLUGIN_DEPENDS ...):
#
#   corvane_feature(<name>
#     MODELS <sources>...        plain C++ records and policies: corvane_models, also in the
#                                Qt-free build (CORVANE_MODELS_ONLY) that the fuzzers use
#     DATA <sources>...          repositories: corvane_services
#     SERVICES <sources>...      other services: corvane_services
#     PRESENTATION <sources>...  screens: corvane_presentation
#     WEB_VIEW <sources>...      the web workspace: corvane_web_view
#     DEPENDS <features>...)     the other features whose headers this one may include
#
# Relative sources are taken from the folder of the call. A feature may only depend on features
# declared before it, so that the links cannot form a cycle. The layer check refuses an include
# of a feature that is not among the DEPENDS (cmake/CheckLayerIncludes.cmake).

# corvane_declare_feature(<name> [DEPENDS <features>...]): records the feature and its links.
function(corvane_declare_feature name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "DEPENDS")
  get_property(declared GLOBAL PROPERTY CORVANE_FEATURES)
  if(name IN_LIST declared)
    message(FATAL_ERROR "corvane_feature(${name}): the feature is declared twice")
  endif()
  foreach(dependency IN LISTS ARG_DEPENDS)
    if(NOT dependency IN_LIST declared)
      message(FATAL_ERROR "corvane_feature(${name}): DEPENDS names ${dependency}, "
        "which is not a feature declared before it")
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY CORVANE_FEATURES ${name})
  set_property(GLOBAL PROPERTY CORVANE_FEATURE_DEPENDS_${name} ${ARG_DEPENDS})
endfunction()

# corvane_write_feature_depends(<file>): writes every declared feature and its DEPENDS for the
# layer check to read; the file changes only when a declaration does.
function(corvane_write_feature_depends file)
  get_property(features GLOBAL PROPERTY CORVANE_FEATURES)
  set(content "set(features ${features})\n")
  foreach(feature IN LISTS features)
    get_property(depends GLOBAL PROPERTY CORVANE_FEATURE_DEPENDS_${feature})
    string(APPEND content "set(depends_${feature} ${depends})\n")
  endforeach()
  file(CONFIGURE OUTPUT ${file} CONTENT "${content}")
endfunction()

function(corvane_feature name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "MODELS;DATA;SERVICES;PRESENTATION;WEB_VIEW;DEPENDS")
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "corvane_feature(${name}): unknown arguments ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  corvane_declare_feature(${name} DEPENDS ${ARG_DEPENDS})
  if(ARG_MODELS)
    target_sources(corvane_models PRIVATE ${ARG_MODELS})
  endif()
  if(CORVANE_MODELS_ONLY)
    return()
  endif()
  if(ARG_DATA OR ARG_SERVICES)
    target_sources(corvane_services PRIVATE ${ARG_DATA} ${ARG_SERVICES})
  endif()
  if(ARG_PRESENTATION)
    target_sources(corvane_presentation PRIVATE ${ARG_PRESENTATION})
  endif()
  if(ARG_WEB_VIEW)
    target_sources(corvane_web_view PRIVATE ${ARG_WEB_VIEW})
  endif()
endfunction()

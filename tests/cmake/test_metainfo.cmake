# The AppStream metainfo as software centres read it, with the desktop entry and icons beside it
# as the package installs them: appstreamcli validates the tree, pedantic and offline, without a
# single remark; so does the form that names published screenshots. Its release is the package's
# changelog entry.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/stage_install.cmake)
set(stage ${BUILD_DIR}/metainfo_tree)
stage_install(${stage})
set(metainfo ${stage}/usr/share/metainfo/${APPLICATION_ID}.metainfo.xml)

function(validate_tree what)
  execute_process(COMMAND appstreamcli validate-tree --pedantic --no-net ${stage}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0 OR output MATCHES "(^|\n) *[EWIP]: ")
    message(FATAL_ERROR "appstreamcli finds fault with ${what}:\n${output}")
  endif()
endfunction()

validate_tree("the metainfo as built")

file(READ ${metainfo} text)
file(STRINGS ${BUILD_DIR}/packaging/changelog changelog LIMIT_COUNT 1)
if(NOT changelog MATCHES "^corvane-one \\(([^)]+)\\)")
  message(FATAL_ERROR "The changelog starts with no version: ${changelog}")
endif()
set(version ${CMAKE_MATCH_1})
string(FIND "${text}" "<release version=\"${version}\" date=\"" at)
if(at EQUAL -1 OR NOT text MATCHES "<release [^>]*date=\"([0-9-]+)\">")
  message(FATAL_ERROR "The metainfo's release is not the changelog's ${version}")
endif()
set(release_date ${CMAKE_MATCH_1})
if(text MATCHES "<screenshots>")
  message(FATAL_ERROR "The metainfo names screenshots though the build names no place for them")
endif()

# The same with published pictures, as a publisher's build writes it.
include(${SOURCE_DIR}/cmake/packaging/Metainfo.cmake)
set(CORVANE_APPLICATION_ID ${APPLICATION_ID})
set(CPACK_DEBIAN_PACKAGE_VERSION ${version})
corvane_write_metainfo(${metainfo} "https://pictures.example.com/corvane-one/")
file(READ ${metainfo} text)
string(REGEX MATCHALL "<image>https://pictures.example.com/corvane-one/[a-z_]+[.]png</image>" images "${text}")
list(LENGTH images image_count)
if(NOT image_count EQUAL 3)
  message(FATAL_ERROR "The metainfo names ${image_count} pictures under the published address")
endif()
foreach(image IN LISTS images)
  string(REGEX MATCH "[a-z_]+[.]png" name "${image}")
  if(NOT EXISTS ${SOURCE_DIR}/docs/screenshots/${name})
    message(FATAL_ERROR "The metainfo names ${name}, which is not among the README's pictures")
  endif()
endforeach()
validate_tree("the metainfo with screenshots")
file(REMOVE_RECURSE ${stage})

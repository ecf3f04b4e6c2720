# Packs the Debian package from this very build tree (nothing is built a second time) and holds
# it to Debian's rules: lintian, pedantic and with its informational tags, reports no warning or
# error; the program and its libraries pass hardening-check (fortify, stack protector, full RELRO
# with bind-now, PIE; control-flow protection aside, which Debian 12's own start files lack) and
# keep no .comment or .note section; no maintainer script runs; Wayland sessions get Qt's Wayland
# platform recommended.
cmake_minimum_required(VERSION 3.25)
set(out ${BUILD_DIR}/package_check)
file(REMOVE_RECURSE ${out})

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(output "${output}" PARENT_SCOPE)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${what} failed (${result}):\n${output}")
  endif()
endfunction()

run("Packing" ${CPACK} --config ${BUILD_DIR}/CPackConfig.cmake -G DEB -B ${out})
file(GLOB deb ${out}/corvane-one_*.deb)
list(LENGTH deb count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "Expected one package in ${out}, found '${deb}'")
endif()

run("lintian" lintian -I --pedantic --fail-on warning ${deb})
if(output MATCHES "(^|\n)[EW]: ")
  message(FATAL_ERROR "lintian warns:\n${output}")
endif()
message(STATUS "lintian:\n${output}")

run("Reading the control file" dpkg-deb --info ${deb})
if(output MATCHES "(postinst|postrm|preinst|prerm)")
  message(FATAL_ERROR "The package runs a maintainer script:\n${output}")
endif()
if(NOT output MATCHES "\n Recommends: [^\n]*qt6-wayland")
  message(FATAL_ERROR "The package does not recommend qt6-wayland:\n${output}")
endif()

run("Unpacking" dpkg-deb -x ${deb} ${out}/root)
file(GLOB_RECURSE binaries ${out}/root/*/corvane_one ${out}/root/*/libApp.so ${out}/root/*/libAppWebView.so
  ${out}/root/*/libAppNetwork.so)
list(LENGTH binaries count)
if(NOT count EQUAL 4)
  message(FATAL_ERROR "Expected the program and its three libraries in the package, found '${binaries}'")
endif()
# A binary whose code copies only memory of sizes known at run time has nothing the compiler
# could check: hardening-check then finds "only unprotected functions", though it was built with
# fortify. That alone is let pass, for those copying functions only.
foreach(binary IN LISTS binaries)
  execute_process(COMMAND hardening-check --nocfprotection --verbose ${binary}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  message(STATUS "hardening-check:\n${output}")
  if(NOT result EQUAL 0)
    string(REGEX REPLACE "\n Fortify Source functions: no, only unprotected functions found!\n(\tunprotected: mem(cpy|move|set)\n)+" "\n"
           without_fortify "${output}")
    string(REGEX REPLACE "\n[^\n]*\\(ignored\\)" "" rest "${without_fortify}")
    if(without_fortify STREQUAL output OR rest MATCHES ": no,")
      message(FATAL_ERROR "hardening-check refuses ${binary}:\n${output}")
    endif()
  endif()
endforeach()
foreach(binary IN LISTS binaries)
  run("readelf" readelf --section-headers --wide ${binary})
  if(output MATCHES " \\.(comment|note) ")
    message(FATAL_ERROR "${binary} keeps its .${CMAKE_MATCH_1} section")
  endif()
endforeach()
file(REMOVE_RECURSE ${out})

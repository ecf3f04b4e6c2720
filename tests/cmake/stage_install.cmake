# Installs the build tree BUILD_DIR into a fresh staging folder `stage` as the Debian package does
# (prefix /usr), for the tests that read what a user's machine would get.
function(stage_install stage)
  file(REMOVE_RECURSE ${stage})
  set(ENV{DESTDIR} ${stage})
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
    RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE error)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "Installing failed: ${error}")
  endif()
endfunction()

# Run by CPack once the package's files are staged: strips the program and its libraries as
# Debian's own tools do (symbols not needed to link or run, and the .comment and .note sections),
# so that the package carries no section it has no use for.
file(GLOB_RECURSE binaries LIST_DIRECTORIES false
  ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/corvane_one ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/libApp.so
  ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/libAppWebView.so ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/libAppNetwork.so)
list(LENGTH binaries count)
if(NOT count EQUAL 4)
  message(FATAL_ERROR "Expected the program and its three libraries among the staged files, found: ${binaries}")
endif()
foreach(binary IN LISTS binaries)
  execute_process(COMMAND ${CPACK_CORVANE_STRIP} --remove-section=.comment --remove-section=.note --strip-unneeded
                          ${binary}
    RESULT_VARIABLE result ERROR_VARIABLE error)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "Stripping ${binary} failed: ${error}")
  endif()
endforeach()

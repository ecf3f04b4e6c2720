# Our own code builds without a warning: with the option on, every target of this project (all of
# them ours: nothing of another project is built in this tree) compiles with these warnings as
# errors. Headers of other projects come in through imported targets as system includes, so
# their warnings stay theirs.
option(CORVANE_WARNINGS_AS_ERRORS "Compile our own targets with warnings as errors" OFF)
set(CORVANE_WARNING_FLAGS -Wall -Wextra -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Werror)
# GCC 12 at -O3 reports overlapping copies inside libstdc++'s own std::string concatenation
# ("'" + text), which cannot happen (GCC bug 105651); the warning says nothing about our code.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND CORVANE_WARNING_FLAGS -Wno-restrict)
endif()

# corvane_warnings_as_errors(): applies the flags to every target that compiles code, in this
# folder and all below it; called once every folder has been added.
function(corvane_warnings_as_errors)
  if(NOT CORVANE_WARNINGS_AS_ERRORS)
    return()
  endif()
  set(folders ${CMAKE_CURRENT_SOURCE_DIR})
  while(folders)
    list(POP_FRONT folders folder)
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
        target_compile_options(${target} PRIVATE ${CORVANE_WARNING_FLAGS})
      endif()
    endforeach()
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${subfolders})
  endwhile()
endfunction()

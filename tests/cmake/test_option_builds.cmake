# The option combinations the README names build beside the tests' own tree, with its compiler,
# flags and compiler cache: without tests (the benchmarks then bring the fake company server
# along) and without tests or benchmarks. The tree sits at the same depth as the tests' own, so
# that the compiler cache serves it from what that tree compiled.
cmake_minimum_required(VERSION 3.25)
if(NOT DEFINED ENV{CCACHE_BASEDIR})
  set(ENV{CCACHE_BASEDIR} ${SOURCE_DIR})
endif()

function(configure_combination dir)
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${dir} -G ${GENERATOR}
      -DCMAKE_BUILD_TYPE=${BUILD_TYPE} -DCMAKE_CXX_COMPILER=${COMPILER} -DCMAKE_CXX_COMPILER_LAUNCHER=${LAUNCHER}
      -DCMAKE_CXX_FLAGS=${CXX_FLAGS} -DCMAKE_EXE_LINKER_FLAGS=${LINKER_FLAGS}
      -DCMAKE_SHARED_LINKER_FLAGS=${LINKER_FLAGS} -DCORVANE_SANITIZE=${SANITIZE} ${ARGN}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "Configuring with ${ARGN} failed:\n${output}")
  endif()
endfunction()

configure_combination(${BUILD_DIR}-no-tests-or-benchmarks -DCORVANE_BUILD_TESTS=OFF -DCORVANE_BUILD_BENCHMARKS=OFF)
file(REMOVE_RECURSE ${BUILD_DIR}-no-tests-or-benchmarks)

set(dir ${BUILD_DIR}-no-tests)
configure_combination(${dir} -DCORVANE_BUILD_TESTS=OFF -DCORVANE_BUILD_BENCHMARKS=ON)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${dir} -j2
    --target startup_probe dashboard_resize_bench login_motion_probe server_texts_bench
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  string(LENGTH "${output}" length)
  math(EXPR from "${length} - 6000")
  if(from LESS 0)
    set(from 0)
  endif()
  string(SUBSTRING "${output}" ${from} -1 tail)
  message(FATAL_ERROR "The benchmarks do not build without the tests:\n${tail}")
endif()

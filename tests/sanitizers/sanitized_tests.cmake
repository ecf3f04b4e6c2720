# What the sanitized run (CORVANE_SANITIZE) does differently for a few test programs, each with
# its reason. The runtime options of every sanitized test are in the asan test preset
# (CMakePresets.json); the leaks that belong to libraries are in lsan.supp beside this file.
# corvane_apply_sanitized_options (at the end) puts them on a test.

# Test programs that run the web engine in their own process or in the program they start. The
# engine (libQt6WebEngineCore, Chromium, not built with the sanitizer) deletes some of its own
# objects through a pointer to a smaller base type: ASan reports "new-delete-type-mismatch" with
# both the allocation and the deletion inside libQt6WebEngineCore.so.6, when a page goes away.
# ASan cannot exempt one library from that check, so it is off in these programs only.
set(CORVANE_ENGINE_TESTS tst_erp_workspace tst_workspace_downloads tst_erp_desktop_habits tst_erp_page_isolation tst_company_authority
  tst_contrast tst_native_plugins tst_nothing_on_disk tst_workspace_warmup tst_wayland_session tst_away_sign_out
  tst_runner_window
  soak_sign_in_out)
foreach(test ${CORVANE_ENGINE_TESTS})
  set(CORVANE_ASAN_OPTIONS_${test} new_delete_type_mismatch=0)
endforeach()

# The update service test bounds the growth of the process's resident memory while a server
# sends an endless body. ASan keeps freed blocks resident in its quarantine (256 MB by default),
# which alone grows the process by twice the bound; a smaller quarantine still catches a use
# after free of anything freed recently.
set(CORVANE_ASAN_OPTIONS_tst_update_service quarantine_size_mb=8)

# On a display (xvfb) the engine, and the whole program, load the display's GL driver (Mesa's
# software rasteriser). The GL library unloads the driver when the display closes, before the leak
# check, so a block the driver still held (128 bytes from its initialisation) shows as a leak of a
# module that is gone and that no suppression can name. Preloaded, the driver stays until the
# process ends and its blocks stay reachable. The engine's child processes inherit the preload.
find_file(CORVANE_SOFTWARE_GL_DRIVER swrast_dri.so
  PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/dri NO_DEFAULT_PATH)
if(CORVANE_SOFTWARE_GL_DRIVER)
  # Not the runner window's test: it checks that start-up loads no graphics driver.
  set(gl_drawing_tests ${CORVANE_ENGINE_TESTS})
  list(REMOVE_ITEM gl_drawing_tests tst_runner_window)
  foreach(test ${gl_drawing_tests})
    set(CORVANE_ASAN_PRELOAD_${test} ${CORVANE_SOFTWARE_GL_DRIVER})
    # ASan must come first among the libraries; a preloaded one is loaded before it.
    string(APPEND CORVANE_ASAN_OPTIONS_${test} ":verify_asan_link_order=0")
  endforeach()
endif()

# In a sanitized build: appends CORVANE_ASAN_OPTIONS_<test> to ASAN_OPTIONS for that test, and
# preloads CORVANE_ASAN_PRELOAD_<test>.
function(corvane_apply_sanitized_options test)
  if(NOT CORVANE_SANITIZE)
    return()
  endif()
  set(changes "")
  if(DEFINED CORVANE_ASAN_OPTIONS_${test})
    list(APPEND changes "ASAN_OPTIONS=string_append::${CORVANE_ASAN_OPTIONS_${test}}")
  endif()
  if(DEFINED CORVANE_ASAN_PRELOAD_${test})
    list(APPEND changes "LD_PRELOAD=set:${CORVANE_ASAN_PRELOAD_${test}}")
  endif()
  if(changes)
    set_tests_properties(${test} PROPERTIES ENVIRONMENT_MODIFICATION "${changes}")
  endif()
endfunction()

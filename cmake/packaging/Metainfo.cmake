# Writes the AppStream metainfo of the program to `output`: what software centres show. The
# pictures are listed only when `screenshot_base` names where they are published (an https
# address ending in /); they are the README's pictures of the same names.
function(corvane_write_metainfo output screenshot_base)
  set(metainfo_screenshots "")
  if(screenshot_base)
    set(metainfo_screenshots "  <screenshots>\n")
    foreach(shot IN ITEMS "start.png|Choose the company you work for"
                          "login_verified.png|Sign in to a verified company"
                          "dashboard_desktop.png|The dashboard without a company connection")
      string(REPLACE "|" ";" shot "${shot}")
      list(GET shot 0 file)
      list(GET shot 1 caption)
      set(type "")
      if(file STREQUAL "start.png")
        set(type " type=\"default\"")
      endif()
      string(APPEND metainfo_screenshots "    <screenshot${type}>\n      <caption>${caption}</caption>\n"
                                         "      <image>${screenshot_base}${file}</image>\n    </screenshot>\n")
    endforeach()
    string(APPEND metainfo_screenshots "  </screenshots>\n")
  endif()
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/metainfo.xml.in ${output} @ONLY)
endfunction()

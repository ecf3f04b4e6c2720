# Installs the build into a staging folder as the Debian package does (prefix /usr) and checks
# what a user's machine would get: exactly these files, a command that leads to the program, the
# program's libraries found in its own folder, icons of the size their folder names, and a desktop
# entry whose command and icon exist.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/stage_install.cmake)
set(stage ${BUILD_DIR}/installed_layout)
stage_install(${stage})

set(icon_sizes 16 24 32 48 64 128 256 512)
set(expected
  usr/bin/corvane-one
  usr/${INSTALL_DIR}/corvane_one
  usr/${INSTALL_DIR}/libApp.so
  usr/${INSTALL_DIR}/libAppNetwork.so
  usr/${INSTALL_DIR}/libAppWebView.so
  usr/share/applications/${APPLICATION_ID}.desktop
  usr/share/doc/corvane-one/changelog.gz
  usr/share/doc/corvane-one/copyright
  usr/share/icons/hicolor/scalable/apps/${APPLICATION_ID}.svg
  usr/share/man/man1/corvane-one.1.gz
  usr/share/metainfo/${APPLICATION_ID}.metainfo.xml)
foreach(size IN LISTS icon_sizes)
  list(APPEND expected usr/share/icons/hicolor/${size}x${size}/apps/${APPLICATION_ID}.png)
endforeach()
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${stage} ${stage}/*)
list(SORT installed)
list(SORT expected)
if(NOT installed STREQUAL expected)
  string(REPLACE ";" "\n  " installed_lines "${installed}")
  message(FATAL_ERROR "Installed files differ from the package's; installed:\n  ${installed_lines}")
endif()

# A relative link: the program sees its real folder, and the package works under any root.
file(READ_SYMLINK ${stage}/usr/bin/corvane-one command_target)
if(NOT command_target STREQUAL "../${INSTALL_DIR}/corvane_one")
  message(FATAL_ERROR "usr/bin/corvane-one points to '${command_target}'")
endif()

foreach(binary IN ITEMS corvane_one libApp.so libAppWebView.so libAppNetwork.so)
  execute_process(COMMAND ldd ${stage}/usr/${INSTALL_DIR}/${binary} OUTPUT_VARIABLE libraries)
  if(libraries MATCHES "([^\n\t ]+) => not found")
    message(FATAL_ERROR "${binary} cannot find ${CMAKE_MATCH_1}")
  endif()
  # App and AppNetwork must come from beside the libraries that need them, not from the build folder.
  foreach(own IN ITEMS libApp.so libAppNetwork.so)
    if(libraries MATCHES "${own} => ([^ ]+)" AND NOT CMAKE_MATCH_1 STREQUAL "${stage}/usr/${INSTALL_DIR}/${own}")
      message(FATAL_ERROR "${binary} finds ${own} at ${CMAKE_MATCH_1}")
    endif()
  endforeach()
  # The program and App start without libcurl and OpenSSL: AppNetwork brings them on first use.
  if(binary MATCHES "^(corvane_one|libApp.so)$" AND libraries MATCHES "(libcurl|libssl|libcrypto|libAppNetwork)[^ ]*")
    message(FATAL_ERROR "${binary} loads ${CMAKE_MATCH_0} as it starts")
  endif()
endforeach()

foreach(size IN LISTS icon_sizes)
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  file(READ ${stage}/usr/share/icons/hicolor/${size}x${size}/apps/${APPLICATION_ID}.png header OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING "${header}" 0 8 width_hex)
  string(SUBSTRING "${header}" 8 8 height_hex)
  math(EXPR width "0x${width_hex}")
  math(EXPR height "0x${height_hex}")
  if(NOT width EQUAL size OR NOT height EQUAL size)
    message(FATAL_ERROR "The ${size} px icon is ${width} x ${height}")
  endif()
endforeach()

file(STRINGS ${stage}/usr/share/applications/${APPLICATION_ID}.desktop entry)
foreach(line IN ITEMS "Name=CORVANE ONE" "Exec=corvane-one" "Icon=${APPLICATION_ID}" "Type=Application"
                      "StartupWMClass=${APPLICATION_ID}")
  if(NOT line IN_LIST entry)
    message(FATAL_ERROR "The desktop entry lacks '${line}'")
  endif()
endforeach()
file(REMOVE_RECURSE ${stage})

# The Debian package (scripts/package): the program and its two libraries in one private folder,
# because the program loads them from beside itself; a command on the path; a desktop entry with
# icons rendered from the brand's vector source; a manual page and the package's documents.
# The targets' own install rules (src/runner, src/app) put them into CORVANE_INSTALL_DIR.

# The multiarch library folder: the program's private libraries are in no folder the dynamic linker
# searches, so the package runs no ldconfig for them (CPack would for any folder under /usr/lib).
set(CORVANE_INSTALL_DIR lib/${CMAKE_LIBRARY_ARCHITECTURE}/corvane-one)
# Installed, the program and its libraries find each other in their own folder only (the web view
# library links App); Qt's default also names a lib folder beside it, which does not exist here.
set(CMAKE_INSTALL_RPATH "$ORIGIN")
set(CORVANE_PACKAGE_MAINTAINER "CORVANE ONE developers <developers@corvane.one>" CACHE STRING
    "Maintainer named in the Debian package")

set(packaging_source ${CMAKE_CURRENT_LIST_DIR}/packaging)
set(packaging_out ${PROJECT_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${packaging_out})

# The command: a relative link, so the program still sees its own folder through /proc/self/exe.
file(CREATE_LINK ../${CORVANE_INSTALL_DIR}/corvane_one ${packaging_out}/corvane-one SYMBOLIC)
install(FILES ${packaging_out}/corvane-one DESTINATION bin)

configure_file(${packaging_source}/corvane-one.desktop.in ${packaging_out}/${CORVANE_APPLICATION_ID}.desktop @ONLY)
install(FILES ${packaging_out}/${CORVANE_APPLICATION_ID}.desktop DESTINATION share/applications)

set(icon_source ${PROJECT_SOURCE_DIR}/assets/branding/source/corvane_one_official_logo.svg)
set(icon_sizes 16 24 32 48 64 128 256 512)
set(rendered_files)
foreach(size IN LISTS icon_sizes)
  set(icon ${packaging_out}/icons/${size}/${CORVANE_APPLICATION_ID}.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${packaging_out}/icons/${size}
    COMMAND render_branding ${icon_source} ${icon} ${size} ${size}
    DEPENDS render_branding ${icon_source}
    COMMENT "Rendering the ${size} px application icon" VERBATIM)
  install(FILES ${icon} DESTINATION share/icons/hicolor/${size}x${size}/apps)
  list(APPEND rendered_files ${icon})
endforeach()
install(FILES ${icon_source} DESTINATION share/icons/hicolor/scalable/apps RENAME ${CORVANE_APPLICATION_ID}.svg)

# Debian's version sorts the build number too, so a rebuild of one version still upgrades.
set(CPACK_DEBIAN_PACKAGE_VERSION "${CORVANE_APP_VERSION}+build${CORVANE_BUILD_NUMBER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CORVANE_PACKAGE_MAINTAINER}")
# Both dates follow SOURCE_DATE_EPOCH when it is set.
string(TIMESTAMP changelog_date "%a, %d %b %Y %H:%M:%S +0000" UTC)
string(TIMESTAMP manual_date "%Y-%m-%d" UTC)
configure_file(${packaging_source}/changelog.in ${packaging_out}/changelog @ONLY)
configure_file(${packaging_source}/corvane-one.1.in ${packaging_out}/corvane-one.1 @ONLY)

string(TIMESTAMP release_date "%Y-%m-%d" UTC)
include(${packaging_source}/Metainfo.cmake)
corvane_write_metainfo(${packaging_out}/${CORVANE_APPLICATION_ID}.metainfo.xml "${CORVANE_SCREENSHOT_BASE_URL}")
install(FILES ${packaging_out}/${CORVANE_APPLICATION_ID}.metainfo.xml DESTINATION share/metainfo)

# Compressed without a name or time stamp, so that the same input gives the same package.
foreach(document IN ITEMS ${packaging_out}/changelog ${packaging_out}/corvane-one.1)
  get_filename_component(name ${document} NAME)
  add_custom_command(OUTPUT ${packaging_out}/${name}.gz
    COMMAND gzip -9 -n -c ${document} > ${packaging_out}/${name}.gz
    DEPENDS ${document}
    COMMENT "Compressing ${name}")
  list(APPEND rendered_files ${packaging_out}/${name}.gz)
endforeach()
install(FILES ${packaging_out}/changelog.gz ${packaging_source}/copyright DESTINATION share/doc/corvane-one)
install(FILES ${packaging_out}/corvane-one.1.gz DESTINATION share/man/man1)

# The publisher's repository, when the build names one: its key for apt alone (Signed-By, not a
# key every source is trusted with) and a source that apt keeps as a conffile. Purging the package
# removes both; no maintainer script is needed.
if(CORVANE_APT_REPOSITORY)
  execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE apt_architecture
    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  configure_file(${packaging_source}/corvane-one.sources.in ${packaging_out}/corvane-one.sources @ONLY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CORVANE_APT_SIGNING_KEY})
  execute_process(COMMAND gpg --batch --yes --dearmor --output ${packaging_out}/corvane-one.gpg
    ${CORVANE_APT_SIGNING_KEY} COMMAND_ERROR_IS_FATAL ANY)
  install(FILES ${packaging_out}/corvane-one.gpg DESTINATION share/keyrings)
  install(FILES ${packaging_out}/corvane-one.sources DESTINATION /etc/apt/sources.list.d)
  install(FILES ${packaging_source}/lintian-overrides DESTINATION share/lintian/overrides RENAME corvane-one)
  file(WRITE ${packaging_out}/conffiles "/etc/apt/sources.list.d/corvane-one.sources\n")
  set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${packaging_out}/conffiles)
endif()

add_custom_target(package_files ALL DEPENDS ${rendered_files})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME corvane-one)
set(CPACK_PACKAGE_VENDOR "CORVANE ONE developers")
set(CPACK_PACKAGE_VERSION "${CORVANE_APP_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop client of a company's web ERP")
# Control files take no long lines: the description keeps its own line breaks.
set(CPACK_PACKAGE_DESCRIPTION "CORVANE ONE connects to a company's ERP server, signs the user in
and opens the company's web ERP workspace in its own window, with the
company's dashboard and navigation beside it.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# Stripped once staged, with the sections Debian's tools remove (StripBinaries.cmake).
set(CPACK_STRIP_FILES OFF)
set(CPACK_CORVANE_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${packaging_source}/StripBinaries.cmake)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time rather than linked, so no library names them: the platform plug-ins that
# open a window. The web engine's own process comes with the engine's library.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# A Wayland session runs the program natively with Qt's Wayland platform, else through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "ca-certificates, qt6-wayland")
set(CPACK_SOURCE_GENERATOR "")
include(CPack)

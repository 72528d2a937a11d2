# What the Debian packages install beyond the programs and units: the desktop entry, metadata,
# icons, man pages and the models folder's note. debian/rules installs it all with dh (CMake build
# system) and splits it between norv and norv-models (debian/*.install); debhelper adds the policy
# files and maintainer scripts. Build the packages with `scripts/source-package.sh OUT` (see README).
include(GNUInstallDirs)

set(NORV_APP_EXECUTABLE ${CMAKE_INSTALL_FULL_BINDIR}/norv)
set(_staged ${CMAKE_BINARY_DIR}/packaging-install)
configure_file(${PROJECT_SOURCE_DIR}/packaging/com.brindlelabs.norv.desktop.in
               ${_staged}/com.brindlelabs.norv.desktop @ONLY)
install(FILES ${_staged}/com.brindlelabs.norv.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# Software centres (GNOME Software, Discover) list the app from its AppStream metadata.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/com.brindlelabs.norv.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The program's earlier name, still named by stored autostart entries and found by the login agent.
file(CREATE_LINK norv ${_staged}/Norv SYMBOLIC)
install(FILES ${_staged}/Norv DESTINATION ${CMAKE_INSTALL_BINDIR})

# The icon: the SVG, and PNGs at the hicolor sizes drawn from it at build time.
install(FILES ${PROJECT_SOURCE_DIR}/src/ui/resources/images/ApplicationIcon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME com.brindlelabs.norv.svg)
find_package(Qt6 REQUIRED COMPONENTS Gui Svg)
add_executable(norv_render_icon ${PROJECT_SOURCE_DIR}/packaging/tools/render_icon.cpp)
target_link_libraries(norv_render_icon PRIVATE Qt6::Gui Qt6::Svg norv_warnings)
set(NORV_ICON_SIZES 16 22 24 32 48 64 128 256)
set(_icon_pngs "")
foreach(_size IN LISTS NORV_ICON_SIZES)
  list(APPEND _icon_pngs ${_staged}/icons/${_size}x${_size}/apps/com.brindlelabs.norv.png)
endforeach()
add_custom_command(
  OUTPUT ${_icon_pngs}
  COMMAND norv_render_icon ${PROJECT_SOURCE_DIR}/src/ui/resources/images/ApplicationIcon.svg ${_staged}/icons
          ${NORV_ICON_SIZES}
  DEPENDS norv_render_icon ${PROJECT_SOURCE_DIR}/src/ui/resources/images/ApplicationIcon.svg
  COMMENT "Drawing the app icon at the hicolor sizes")
add_custom_target(norv_icons ALL DEPENDS ${_icon_pngs})
install(DIRECTORY ${_staged}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
# The status icon, symbolic: the panel paints it in its own text colour, light or dark.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/com.brindlelabs.norv-symbolic.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/symbolic/apps)

# Man pages, compressed as Debian wants them (-9, no name or time stamp); Norv's is norv's.
set(_man_pages norv.1 com.brindlelabs.norv.agent.1 com.brindlelabs.norv.browser.1 com.brindlelabs.norv.daemon.8)
foreach(_page IN LISTS _man_pages)
  string(REGEX MATCH "[0-9]$" _section ${_page})
  configure_file(${PROJECT_SOURCE_DIR}/packaging/man/${_page} ${_staged}/man/${_page} COPYONLY)
  execute_process(COMMAND gzip -9nf ${_staged}/man/${_page} COMMAND_ERROR_IS_FATAL ANY)
  install(FILES ${_staged}/man/${_page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${_section})
endforeach()
file(CREATE_LINK norv.1.gz ${_staged}/man/Norv.1.gz SYMBOLIC)
install(FILES ${_staged}/man/Norv.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The models folder: a note beside the keypoint model (NorvKeypointModel.cmake installs it).
install(FILES ${PROJECT_SOURCE_DIR}/packaging/models-README DESTINATION ${NORV_MODELS_INSTALL_DIR} RENAME README)

# The package's version is the changelog's (kept with `dch` in debian/): a new version needs its
# changelog entry first.
file(STRINGS ${PROJECT_SOURCE_DIR}/debian/changelog _changelog_top LIMIT_COUNT 1)
if(NOT _changelog_top MATCHES "^norv \\(${PROJECT_VERSION}(-[0-9]+)?\\) ")
  message(FATAL_ERROR "debian/changelog does not begin with version ${PROJECT_VERSION}: "
                      "add its entry with `dch -v ${PROJECT_VERSION}-1`")
endif()

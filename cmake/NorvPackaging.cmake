# The Debian packages: norv, the app with its desktop entry and icon, the daemon with its system
# unit (installed, not enabled: the app's approval flow enables it), the agent with its user unit and
# autostart entry and the policy files; norv-models (Architecture: all, which norv depends on), the
# keypoint model for posture and exercises. Build both with
# `cmake --build --preset release --target package` (see README).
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
install(FILES ${PROJECT_SOURCE_DIR}/packaging/debian/models-README DESTINATION ${NORV_MODELS_INSTALL_DIR}
        RENAME README COMPONENT models)

# Policy files: copyright, the changelog (kept with `dch` in debian/) compressed as Debian wants it,
# and the README the daemon's unit names as its documentation. A new version needs its changelog
# entry. In a build from the source package (NORV_DEBIAN_SOURCE_BUILD) debhelper installs them.
file(STRINGS ${PROJECT_SOURCE_DIR}/debian/changelog _changelog_top LIMIT_COUNT 1)
if(NOT _changelog_top MATCHES "^norv \\(${PROJECT_VERSION}(-[0-9]+)?\\) ")
  message(FATAL_ERROR "debian/changelog does not begin with version ${PROJECT_VERSION}: "
                      "add its entry with `dch -v ${PROJECT_VERSION}-1`")
endif()
# The Debian revision, so that both ways of building give the package the changelog's version.
set(_debian_revision "${CMAKE_MATCH_1}")
set(NORV_DEBIAN_VERSION ${PROJECT_VERSION}${_debian_revision})
option(NORV_DEBIAN_SOURCE_BUILD "Built by debian/rules: debhelper installs the policy files" OFF)
if(NOT NORV_DEBIAN_SOURCE_BUILD)
  # A Debian revision in the version makes it Debian's changelog, named so.
  configure_file(${PROJECT_SOURCE_DIR}/debian/changelog ${_staged}/changelog.Debian COPYONLY)
  execute_process(COMMAND gzip -9nf ${_staged}/changelog.Debian COMMAND_ERROR_IS_FATAL ANY)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/debian/copyright ${_staged}/changelog.Debian.gz
                ${PROJECT_SOURCE_DIR}/README.md
          DESTINATION ${NORV_DOC_DIR})
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/debian/copyright ${_staged}/changelog.Debian.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/norv-models COMPONENT models)
  install(FILES ${PROJECT_SOURCE_DIR}/debian/norv.lintian-overrides
          DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME norv)
  install(FILES ${PROJECT_SOURCE_DIR}/debian/norv-models.lintian-overrides
          DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME norv-models COMPONENT models)
endif()

# Maintainer scripts: the units are never enabled or started here; removal stops the daemon and
# lifts its blocks; purge forgets the enable links.
set(NORV_DAEMON_EXECUTABLE ${CMAKE_INSTALL_FULL_LIBEXECDIR}/com.brindlelabs.norv.daemon)
# debhelper's token stays out of a prerm that debhelper does not fill.
file(READ ${PROJECT_SOURCE_DIR}/debian/norv.prerm _prerm)
string(REPLACE "#DEBHELPER#\n\n" "" _prerm "${_prerm}")
file(WRITE ${_staged}/debian/prerm "${_prerm}")
file(CHMOD ${_staged}/debian/prerm PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
configure_file(${PROJECT_SOURCE_DIR}/packaging/debian/postinst ${_staged}/debian/postinst COPYONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/debian/postrm ${_staged}/debian/postrm COPYONLY)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME norv)
set(CPACK_PACKAGE_VENDOR "Brindle Labs")
set(CPACK_PACKAGE_CONTACT "Norv maintainers <maintainers@brindlelabs.com>")
# Each package's summary, then its extended description (CPack indents the lines). No package-wide
# summary: CPack would put it above both.
set(CPACK_DEBIAN_MAIN_DESCRIPTION "focus and digital well-being app in the system tray
Norv helps one person keep their attention. It blocks distracting websites
and applications, runs deep work sessions by hand or on a weekly schedule,
interrupts long stretches of work with breaks, watches posture through the
camera, grants daily time allowances for chosen websites and can shut the
computer down for an evening curfew.

Website blocking at system level is done by a root daemon (hosts file and an
nftables table), which runs only once it is enabled through the app, with an
administrator's approval. A login agent can reopen the app whenever it is
not running. The package enables neither; removing it lifts every block.")
# The units inside name the programs where this build installs them.
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
if(_debian_revision)
  string(SUBSTRING "${_debian_revision}" 1 -1 CPACK_DEBIAN_PACKAGE_RELEASE)
endif()
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beyond the linked libraries: systemd runs the units and shuts down; polkit asks for the
# approval that enables the daemon; deb-systemd-helper --user (the maintainer scripts); the Haar
# face cascade; the camera source (v4l2src) and the demonstration clip's decoder; the app font;
# nft, with which the removal lifts the packet filter table when the daemon's --clear cannot.
# Two packages from one build: the programs (norv) and the keypoint model (norv-models), the same
# for every architecture; norv depends on the model of its own version.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL main models)
set(CPACK_DEBIAN_MAIN_PACKAGE_NAME norv)
set(CPACK_DEBIAN_MODELS_PACKAGE_NAME norv-models)
set(CPACK_DEBIAN_MODELS_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_MODELS_PACKAGE_SHLIBDEPS OFF)
set(CPACK_DEBIAN_MODELS_PACKAGE_DEPENDS "")
set(CPACK_DEBIAN_MODELS_PACKAGE_RECOMMENDS "")
set(CPACK_DEBIAN_MODELS_PACKAGE_SUGGESTS "")
set(CPACK_DEBIAN_MODELS_DESCRIPTION "pose model for Norv's posture monitoring and exercise breaks
Norv scores posture and exercises from camera frames with a keypoint model
(MoveNet single-pose Thunder, ONNX). This package holds the model; it is the
same on every architecture.")
set(CPACK_DEBIAN_MAIN_PACKAGE_DEPENDS
    "norv-models (= ${NORV_DEBIAN_VERSION}), systemd, polkitd, init-system-helpers (>= 1.52), opencv-data, gstreamer1.0-plugins-good, fonts-inter, nftables")
# Qt's SVG icon engine is a package of its own on Debian 13 (on 12 it comes with libqt6svg6): the
# package built there depends on it.
execute_process(COMMAND dpkg-query -W qt6-svg-plugins RESULT_VARIABLE _no_svg_plugins
                OUTPUT_QUIET ERROR_QUIET)
if(_no_svg_plugins EQUAL 0)
  string(APPEND CPACK_DEBIAN_MAIN_PACKAGE_DEPENDS ", qt6-svg-plugins")
endif()
# Without the emoji font the emoji in break texts show as boxes. Nothing that brings a desktop in:
# GNOME shows status icons only with its AppIndicator extension, which the app names itself where
# no status area runs; every other desktop has its own.
set(CPACK_DEBIAN_MAIN_PACKAGE_RECOMMENDS "fonts-noto-color-emoji")
set(CPACK_DEBIAN_MAIN_PACKAGE_SUGGESTS "gnome-shell-extension-appindicator")
set(CPACK_DEBIAN_MAIN_PACKAGE_CONTROL_EXTRA
    "${_staged}/debian/postinst;${_staged}/debian/prerm;${_staged}/debian/postrm;${_staged}/debian/conffiles")
set(CPACK_NORV_CONFFILES ${_staged}/debian/conffiles)
file(WRITE ${CPACK_NORV_CONFFILES} "")
# The compilers' identification (.comment) goes from every program, as dh_strip does.
set(CPACK_NORV_OBJCOPY ${CMAKE_OBJCOPY})
set(CPACK_NORV_KEYPOINT_MODEL ${CMAKE_INSTALL_PREFIX}/${NORV_MODELS_INSTALL_DIR}/MoveNetSinglePoseThunder.onnx)
string(REGEX REPLACE "^/" "" CPACK_NORV_KEYPOINT_MODEL ${CPACK_NORV_KEYPOINT_MODEL})
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/NorvPackageModel.cmake
                            ${PROJECT_SOURCE_DIR}/cmake/NorvConffiles.cmake
                            ${PROJECT_SOURCE_DIR}/cmake/NorvStripComments.cmake)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
# Stripped programs; their debug information goes to a separate norv-dbgsym .ddeb.
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)

# The Debian package: the app with its desktop entry and icon, the daemon with its system unit
# (installed, not enabled: the app's approval flow enables it), the agent with its user unit and
# autostart entry, the keypoint model for posture and exercises, and the policy files. Build it with
# `cmake --build --preset release --target package` (see README).
include(GNUInstallDirs)

set(NORV_APP_EXECUTABLE ${CMAKE_INSTALL_FULL_BINDIR}/Norv)
set(_staged ${CMAKE_BINARY_DIR}/packaging-install)
configure_file(${PROJECT_SOURCE_DIR}/packaging/com.brindlelabs.norv.desktop.in
               ${_staged}/com.brindlelabs.norv.desktop @ONLY)
install(FILES ${_staged}/com.brindlelabs.norv.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/src/ui/resources/images/ApplicationIcon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME com.brindlelabs.norv.svg)
# The models folder: a note beside the keypoint model (NorvKeypointModel.cmake installs it).
install(FILES ${PROJECT_SOURCE_DIR}/packaging/debian/models-README DESTINATION ${NORV_MODELS_INSTALL_DIR}
        RENAME README)

# Policy files: copyright, the changelog compressed as Debian wants it (-9, no name or time
# stamp), and the README the daemon's unit names as its documentation.
configure_file(${PROJECT_SOURCE_DIR}/packaging/debian/changelog.in ${_staged}/changelog @ONLY)
execute_process(COMMAND gzip -9nf ${_staged}/changelog COMMAND_ERROR_IS_FATAL ANY)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/debian/copyright ${_staged}/changelog.gz
              ${PROJECT_SOURCE_DIR}/README.md
        DESTINATION ${NORV_DOC_DIR})

install(FILES ${PROJECT_SOURCE_DIR}/packaging/debian/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME norv)

# Maintainer scripts: the units are never enabled or started here; removal stops the daemon and
# lifts its blocks; purge forgets the enable links.
set(NORV_DAEMON_EXECUTABLE ${CMAKE_INSTALL_FULL_LIBEXECDIR}/com.brindlelabs.norv.daemon)
configure_file(${PROJECT_SOURCE_DIR}/packaging/debian/prerm.in ${_staged}/debian/prerm @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/debian/postinst ${_staged}/debian/postinst COPYONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/debian/postrm ${_staged}/debian/postrm COPYONLY)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME norv)
set(CPACK_PACKAGE_VENDOR "Brindle Labs")
set(CPACK_PACKAGE_CONTACT "Norv maintainers <maintainers@brindlelabs.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "focus and digital well-being app in the system tray")
# The extended description (CPack puts the summary above it and indents the lines).
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Norv helps one person keep their attention. It blocks distracting websites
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
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beyond the linked libraries: systemd runs the units and shuts down; polkit asks for the
# approval that enables the daemon; deb-systemd-helper --user (the maintainer scripts); the Haar
# face cascade; the camera source (v4l2src) and the demonstration clip's decoder; the app font.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "systemd, polkitd, init-system-helpers (>= 1.52), opencv-data, gstreamer1.0-plugins-good, fonts-inter")
# Without it the emoji in break texts show as boxes.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-color-emoji")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    "${_staged}/debian/postinst;${_staged}/debian/prerm;${_staged}/debian/postrm;${_staged}/debian/conffiles")
set(CPACK_NORV_CONFFILES ${_staged}/debian/conffiles)
file(WRITE ${CPACK_NORV_CONFFILES} "")
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/NorvConffiles.cmake)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
# Stripped programs; their debug information goes to a separate norv-dbgsym .ddeb.
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)

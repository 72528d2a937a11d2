# The Debian package: the app with its desktop entry and icon, the daemon with its system unit
# (installed, not enabled: the app's approval flow enables it), the agent with its user unit and
# autostart entry. Build it with `cpack -G DEB` in a build folder (see README).
include(GNUInstallDirs)

set(NORV_APP_EXECUTABLE ${CMAKE_INSTALL_FULL_BINDIR}/Norv)
configure_file(${PROJECT_SOURCE_DIR}/packaging/com.brindlelabs.norv.desktop.in
               ${CMAKE_BINARY_DIR}/packaging-install/com.brindlelabs.norv.desktop @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging-install/com.brindlelabs.norv.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/src/ui/resources/images/ApplicationIcon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME com.brindlelabs.norv.svg)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME norv)
set(CPACK_PACKAGE_VENDOR "Brindle Labs")
set(CPACK_PACKAGE_CONTACT "Norv maintainers <maintainers@brindlelabs.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Focus and digital well-being in the status area")
# The units inside name the programs where this build installs them.
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "systemd")
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
include(CPack)

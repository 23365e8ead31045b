# The Windows zip: `cpack --preset windows` in the windows build, or
# scripts/windows.sh. One folder, CombiPerm-<version>-win64, that runs where
# it is unpacked. Also the installer's script, WindowsInstaller.nsi in the
# build, from which scripts/windows.sh makes the installer of that folder.

set(CPACK_PACKAGE_NAME CombiPerm)
set(CPACK_PACKAGE_VENDOR ${COMBIPERM_COPYRIGHT_HOLDER})
set(CPACK_PACKAGE_FILE_NAME CombiPerm-${PROJECT_VERSION}-win64)
set(CPACK_GENERATOR ZIP)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
# The program; the libraries beside it are stripped as they are built.
set(CPACK_STRIP_FILES ON)

include(CPack)

set(installer_icon ${CMAKE_BINARY_DIR}/app/win64/combiperm.ico)
configure_file(${CMAKE_CURRENT_LIST_DIR}/WindowsInstaller.nsi.in WindowsInstaller.nsi @ONLY)

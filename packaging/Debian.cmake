# The Debian package: `cpack -G DEB` in a release build, or
# `cmake --workflow --preset package`.

set(CPACK_PACKAGE_NAME combiperm)
set(CPACK_PACKAGE_VENDOR "The CombiPerm authors")
set(CPACK_PACKAGE_CONTACT "The CombiPerm authors <combiperm@example.org>")
set(package_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})

# The licence text from LICENSE, indented as the copyright file's format
# wants it: its lines by one space, its blank lines as " .".
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license)
string(REGEX REPLACE "^MIT License\n\nCopyright[^\n]*\n\n" "" license "${license}")
string(REGEX REPLACE "\n$" "" license "${license}")
string(REGEX REPLACE "\n\n" "\n.\n" license "${license}")
string(REGEX REPLACE "\n" "\n " COMBIPERM_LICENSE_TEXT " ${license}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in copyright @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright DESTINATION ${package_doc_dir})

# A native package's changelog, gzipped without name or time stamp.
execute_process(COMMAND date -u -R -d ${COMBIPERM_RELEASE_DATE}
  OUTPUT_VARIABLE release_date_rfc2822 OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in changelog @ONLY)
add_gzipped(package_changelog changelog)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION ${package_doc_dir})

set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
# The long description: CPack puts PROJECT_DESCRIPTION above it as the summary
# and indents it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "\
CombiPerm lists every permutation or every combination of R things taken
from N things, N and R each from 1 to 10, one selection per line in
lexicographic order, and reports how many there were and how long the
listing took in milliseconds.

It times two generators against each other, the window's own and a
reusable selection engine, and can show names of the user's choice instead
of numbers, or only the summary for timing studies.")
# The libraries come from the binary itself; what it loads at run time does not
# show there: the toolkit's platform plugins and the window's font.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
# The native window in a Wayland session; without it the session runs the
# program through its X server.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)

include(CPack)

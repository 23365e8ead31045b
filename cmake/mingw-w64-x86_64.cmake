# Cross-compiles for 64-bit Windows with Debian's mingw-w64 (posix threads, for
# std::thread and winpthreads' clock_gettime). It serves both builds that
# scripts/windows.sh makes: Qt for Windows, and the program against that Qt.
#
# The program's build finds that Qt at COMBIPERM_WINDOWS_QT (a cache or
# environment variable), else in the cache that scripts/windows.sh builds it
# into, as cmake/WindowsQtCache.cmake decides for both. Qt's own build sets
# it empty, so that it sees no Qt already built.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triple}-windres)

# Tests and helpers built for Windows run under wine (64-bit).
set(CMAKE_CROSSCOMPILING_EMULATOR wine)

# The host's Qt provides the tools that run during the build (moc, uic, rcc),
# from the host's own library folder (x86_64-linux-gnu on amd64).
if(NOT DEFINED COMBIPERM_HOST_MULTIARCH)
  execute_process(COMMAND dpkg-architecture -qDEB_HOST_MULTIARCH
    OUTPUT_VARIABLE COMBIPERM_HOST_MULTIARCH OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
endif()
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${COMBIPERM_HOST_MULTIARCH}/cmake)

if(NOT DEFINED COMBIPERM_WINDOWS_QT AND DEFINED ENV{COMBIPERM_WINDOWS_QT})
  set(COMBIPERM_WINDOWS_QT "$ENV{COMBIPERM_WINDOWS_QT}")
endif()
if(NOT DEFINED COMBIPERM_WINDOWS_QT)
  include(${CMAKE_CURRENT_LIST_DIR}/WindowsQtCache.cmake)
  set(COMBIPERM_WINDOWS_QT "${combiperm_windows_qt}")
endif()
set(COMBIPERM_WINDOWS_QT "${COMBIPERM_WINDOWS_QT}" CACHE PATH "Qt built for Windows")
# The toolchain is read again by each try_compile, which must find Qt the
# same way, and need not ask the host again.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES COMBIPERM_WINDOWS_QT COMBIPERM_HOST_MULTIARCH)

# Libraries, headers and packages only from the mingw-w64 runtime and that Qt;
# programs (the compilers, the host's Qt tools) from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triple} ${COMBIPERM_WINDOWS_QT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

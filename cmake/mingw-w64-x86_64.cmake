# Cross-compiles for 64-bit Windows with Debian's mingw-w64 (posix threads, for
# std::thread and winpthreads' clock_gettime). It serves both builds that
# scripts/windows.sh makes: Qt for Windows, and the program against that Qt.
#
# The program's build finds that Qt at COMBIPERM_WINDOWS_QT (a cache or
# environment variable), else in the cache scripts/windows.sh builds it into.
# Qt's own build sets it empty, so that it sees no Qt already built.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triple}-windres)

# Tests and helpers built for Windows run under wine (64-bit).
set(CMAKE_CROSSCOMPILING_EMULATOR wine)

# The host's Qt provides the tools that run during the build (moc, uic, rcc).
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)

if(NOT DEFINED COMBIPERM_WINDOWS_QT AND DEFINED ENV{COMBIPERM_WINDOWS_QT})
  set(COMBIPERM_WINDOWS_QT "$ENV{COMBIPERM_WINDOWS_QT}")
endif()
if(NOT DEFINED COMBIPERM_WINDOWS_QT)
  if(DEFINED ENV{XDG_CACHE_HOME})
    set(user_cache "$ENV{XDG_CACHE_HOME}")
  else()
    set(user_cache "$ENV{HOME}/.cache")
  endif()
  foreach(cache /var/cache/combiperm "${user_cache}/combiperm")
    if(EXISTS "${cache}/qt-win64/combiperm.stamp")
      set(COMBIPERM_WINDOWS_QT "${cache}/qt-win64")
      break()
    endif()
  endforeach()
endif()
set(COMBIPERM_WINDOWS_QT "${COMBIPERM_WINDOWS_QT}" CACHE PATH "Qt built for Windows")
# The toolchain is read again by each try_compile, which must find Qt the same way.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES COMBIPERM_WINDOWS_QT)

# Libraries, headers and packages only from the mingw-w64 runtime and that Qt;
# programs (the compilers, the host's Qt tools) from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triple} ${COMBIPERM_WINDOWS_QT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

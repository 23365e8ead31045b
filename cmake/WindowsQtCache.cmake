# Where Qt for Windows is cached, outside the clone: COMBIPERM_CACHE, else
# /var/cache/combiperm for root and the user's cache folder for anyone else.
# scripts/windows.sh builds Qt into <cache>/qt-win64 and the toolchain finds
# it there; both ask this file, so that they cannot disagree.
#   include(): sets combiperm_cache and combiperm_windows_qt;
#   cmake -P cmake/WindowsQtCache.cmake: prints the cache folder.
if(NOT "$ENV{COMBIPERM_CACHE}" STREQUAL "")
  set(combiperm_cache "$ENV{COMBIPERM_CACHE}")
else()
  execute_process(COMMAND id -u OUTPUT_VARIABLE user_id OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
  if(user_id STREQUAL "0")
    set(combiperm_cache /var/cache/combiperm)
  elseif(NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
    set(combiperm_cache "$ENV{XDG_CACHE_HOME}/combiperm")
  else()
    set(combiperm_cache "$ENV{HOME}/.cache/combiperm")
  endif()
endif()
set(combiperm_windows_qt "${combiperm_cache}/qt-win64")

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${combiperm_cache}")
endif()

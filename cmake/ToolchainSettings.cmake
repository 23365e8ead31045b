# Prints what a toolchain file sets, one NAME=value a line in name order:
# what a build made with it depends on, and nothing of its comments or
# layout. scripts/windows.sh keeps it in the stamp of the Qt it caches.
#   cmake -DTOOLCHAIN=<file> [-D<name>=<value>...] -P cmake/ToolchainSettings.cmake
get_cmake_property(before VARIABLES)
include(${TOOLCHAIN})
get_cmake_property(after VARIABLES)
# The include itself sets CMAKE_PARENT_LIST_FILE, the path of this file.
list(REMOVE_ITEM after ${before} before CMAKE_PARENT_LIST_FILE)
list(SORT after)
set(settings "")
foreach(name IN LISTS after)
  string(APPEND settings "${name}=${${name}}\n")
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E echo_append "${settings}")

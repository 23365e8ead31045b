# Which face each test runs under. Every test either runs under one of the
# faces of tests/fonts/ or is named as drawing nothing; once the whole tree
# is read, configuring fails on a test that is neither, as a test of a folder
# that forgot its set_default_face would be, instead of drawing in the
# machine's fonts.

# set_test_face(<test> <face>): the test runs under that face as the default,
# with no other font of the machine's; in a Windows build, through wine.
function(set_test_face test face)
  set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT_MODIFICATION
    FONTCONFIG_FILE=set:${PROJECT_BINARY_DIR}/tests/fonts/${face}.conf)
  set_property(TEST ${test} APPEND PROPERTY FIXTURES_REQUIRED fonts)
  set_property(TEST ${test} PROPERTY COMBIPERM_FACE ${face})
  set_property(GLOBAL APPEND PROPERTY COMBIPERM_TESTS_WITH_FACE ${test})
endfunction()
define_property(TEST PROPERTY COMBIPERM_FACE BRIEF_DOCS "The test's default face, none where it draws nothing")

# draws_nothing(<test>...): the tests read no font (they parse, count or
# build a cache), so they need no face.
function(draws_nothing)
  foreach(test ${ARGN})
    set_property(TEST ${test} PROPERTY COMBIPERM_FACE none)
    set_property(GLOBAL APPEND PROPERTY COMBIPERM_TESTS_WITH_FACE ${test})
  endforeach()
endfunction()

# add_face_variants(<test> <command>...): for a test that reads the default
# face, which runs under DejaVu Sans, the same command once more under each
# other face, named <test>.<face>; a picture it writes, <name>.png, is then
# <name>.<face>.png. Called once the test's own properties are set: the
# variants take them over.
function(add_face_variants test)
  set_test_face(${test} dejavu)
  # Every property CMake documents for tests: CMake cannot list those a test
  # has, and a variant keeps each (its working folder, its processors, its
  # order), whatever this CMake's version adds.
  file(GLOB documented RELATIVE ${CMAKE_ROOT}/Help/prop_test ${CMAKE_ROOT}/Help/prop_test/*.rst)
  list(TRANSFORM documented REPLACE "\\.rst$" "")
  if(NOT "WORKING_DIRECTORY" IN_LIST documented)
    message(FATAL_ERROR "No documentation of the test properties in ${CMAKE_ROOT}/Help/prop_test")
  endif()
  set(properties)
  foreach(property ${documented})
    get_property(is_set TEST ${test} PROPERTY ${property} SET)
    if(is_set)
      get_property(value_${property} TEST ${test} PROPERTY ${property})
      list(APPEND properties ${property})
    endif()
  endforeach()
  list(REMOVE_ITEM value_ENVIRONMENT_MODIFICATION
    FONTCONFIG_FILE=set:${PROJECT_BINARY_DIR}/tests/fonts/dejavu.conf)
  list(REMOVE_ITEM value_FIXTURES_REQUIRED fonts)
  foreach(face nimbus liberation)
    set(command ${ARGN})
    list(TRANSFORM command REPLACE "\\.png$" ".${face}.png")
    add_test(NAME ${test}.${face} COMMAND ${command})
    foreach(property ${properties})
      set_property(TEST ${test}.${face} PROPERTY ${property} ${value_${property}})
    endforeach()
    set_test_face(${test}.${face} ${face})
  endforeach()
endfunction()

# set_default_face(): each test of the calling folder that has no face yet
# runs under DejaVu Sans. Every folder of tests that draw defers a call to
# its end:
#   cmake_language(DEFER CALL set_default_face)
function(set_default_face)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test ${tests})
    get_test_property(${test} COMBIPERM_FACE face)
    if(NOT face)
      set_test_face(${test} dejavu)
    endif()
  endforeach()
endfunction()

# Every test of every folder has a face or draws nothing.
function(check_test_faces)
  get_property(with_face GLOBAL PROPERTY COMBIPERM_TESTS_WITH_FACE)
  set(folders ${CMAKE_SOURCE_DIR})
  set(faceless)
  while(folders)
    list(POP_FRONT folders folder)
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${subfolders})
    get_property(tests DIRECTORY ${folder} PROPERTY TESTS)
    foreach(test ${tests})
      if(NOT test IN_LIST with_face)
        list(APPEND faceless "${test} (${folder})")
      endif()
    endforeach()
  endwhile()
  if(faceless)
    list(JOIN faceless "\n  " faceless)
    message(FATAL_ERROR "These tests have no face, so they would draw in the machine's fonts:\n  ${faceless}\n"
      "Give their folder cmake_language(DEFER CALL set_default_face), or name a test that reads no font with draws_nothing().")
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL check_test_faces)

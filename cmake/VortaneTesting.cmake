find_package(GTest REQUIRED)
include(GoogleTest)

# vortane_add_test(NAME KIND kind SOURCES file... [LIBS lib...] [QT] [MAIN file] [SERVERS]
#                  [TIMEOUT seconds])
# A GoogleTest executable, named kind_what_tests, whose cases CTest discovers one by one, named
# KIND.Suite.Case and labelled with their kind, the folder of the tests:
#   core      the game core, headless
#   settings  the settings file on disk
#   ui        the widgets, on the offscreen platform
#   desktop   the desktop library, on servers of its own where it needs them
#   program   the built program on servers of its own; the program is built first
# SERVERS: the cases start servers of their own (X, a window manager, weston, PulseAudio) and
# are also labelled "server". QT tests use the shared main that gives the run a user of its own
# and puts Qt on the offscreen platform before the application object exists; MAIN gives a Qt
# test a main of its own, for a set-up that must also come before the application. A case may
# take 60 seconds, or TIMEOUT where it waits for something as slow as speech, but never more than
# two minutes: a longer one is split into parts that run side by side.
set(VORTANE_LONGEST_TEST 120)
function(vortane_add_test name)
  cmake_parse_arguments(ARG "QT;SERVERS" "KIND;MAIN;TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 60)
  endif()
  if(ARG_TIMEOUT GREATER VORTANE_LONGEST_TEST)
    message(FATAL_ERROR "vortane_add_test(${name}): TIMEOUT ${ARG_TIMEOUT} is beyond the "
                        "${VORTANE_LONGEST_TEST} seconds a case may take")
  endif()
  set(kinds core settings ui desktop program)
  if(NOT ARG_KIND IN_LIST kinds)
    message(FATAL_ERROR "vortane_add_test(${name}): KIND must be one of ${kinds}")
  endif()
  if(NOT name MATCHES "^${ARG_KIND}_")
    message(FATAL_ERROR "vortane_add_test(${name}): the name must begin with its kind, ${ARG_KIND}_")
  endif()
  add_executable(${name} ${ARG_SOURCES} ${ARG_MAIN})
  target_compile_options(${name} PRIVATE ${VORTANE_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  if(ARG_MAIN)
    target_link_libraries(${name} PRIVATE Qt6::Widgets Qt6::Test GTest::gtest)
  elseif(ARG_QT)
    target_link_libraries(${name} PRIVATE vortane_qt_test_main GTest::gtest)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main GTest::gmock)
  endif()
  if(ARG_KIND STREQUAL "program")
    target_link_libraries(${name} PRIVATE vortane_server_fixture)
    add_dependencies(${name} vortane)
  endif()
  # The cases allowed the longest start first, so that a run side by side does not end on them.
  gtest_discover_tests(${name} TEST_PREFIX "${ARG_KIND}." DISCOVERY_TIMEOUT 60
                       PROPERTIES TIMEOUT ${ARG_TIMEOUT} COST ${ARG_TIMEOUT})
  # The labels go on once CTest has read the cases that discovery found: a list of labels given
  # to the discovery itself would not reach them whole.
  set(labels ${ARG_KIND})
  if(ARG_SERVERS)
    list(APPEND labels server)
  endif()
  set(label_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_labels.cmake")
  file(WRITE "${label_file}"
       "if(${name}_TESTS)\n"
       "  set_tests_properties(\${${name}_TESTS} PROPERTIES LABELS \"${labels}\")\n"
       "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${label_file}")
endfunction()

find_package(GTest REQUIRED)
include(GoogleTest)

# vortane_add_test(NAME SOURCES file... LIBS lib... [QT] [MAIN file])
# A GoogleTest executable whose cases CTest discovers one by one. QT tests use the shared main
# that puts Qt on the offscreen platform before the application object exists; MAIN gives a Qt
# test a main of its own, for a set-up that must also come before the application.
function(vortane_add_test name)
  cmake_parse_arguments(ARG "QT" "MAIN" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES} ${ARG_MAIN})
  target_compile_options(${name} PRIVATE ${VORTANE_WARNINGS})
  if(ARG_MAIN)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Widgets Qt6::Test GTest::gtest)
  elseif(ARG_QT)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} vortane_qt_test_main GTest::gtest)
  else()
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest_main GTest::gmock)
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 60)
endfunction()

# vortane_add_desktop_test(NAME SOURCES file... [LIBS lib...])
# A GoogleTest executable over the real program; its cases are listed in CTest as desktop.*.
function(vortane_add_desktop_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${VORTANE_WARNINGS})
  target_link_libraries(${name} PRIVATE vortane_desktop_fixture ${ARG_LIBS} GTest::gtest_main)
  add_dependencies(${name} vortane)
  gtest_discover_tests(${name} TEST_PREFIX "desktop." DISCOVERY_TIMEOUT 60
                       PROPERTIES TIMEOUT 60 LABELS desktop)
endfunction()

# Read by cpack before it makes a package. Without dpkg-shlibdeps CPack would quietly make a .deb
# that does not depend on the Qt libraries the program links, and that then cannot start.
if(CPACK_GENERATOR STREQUAL "DEB")
  execute_process(COMMAND dpkg-shlibdeps --version RESULT_VARIABLE shlibdeps_result
                  OUTPUT_QUIET ERROR_QUIET)
  execute_process(COMMAND file --version RESULT_VARIABLE file_result OUTPUT_QUIET ERROR_QUIET)
  if(NOT shlibdeps_result EQUAL 0 OR NOT file_result EQUAL 0)
    message(FATAL_ERROR "dpkg-shlibdeps and file are needed: apt-get install dpkg-dev file")
  endif()
endif()

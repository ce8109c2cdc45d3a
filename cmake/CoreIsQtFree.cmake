# The game core must stay plain standard C++: it runs headless and is tested without a window.
# Fail the configure step if Qt ever reaches its include path or link line.
function(vortane_require_qt_free target)
  foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES INCLUDE_DIRECTORIES
                   INTERFACE_INCLUDE_DIRECTORIES COMPILE_DEFINITIONS)
    get_target_property(value ${target} ${property})
    if(value AND value MATCHES "Qt")
      message(FATAL_ERROR "${target} must not depend on Qt, but its ${property} is: ${value}")
    endif()
  endforeach()
  get_target_property(automoc ${target} AUTOMOC)
  if(automoc)
    message(FATAL_ERROR "${target} must not run Qt's moc")
  endif()
endfunction()

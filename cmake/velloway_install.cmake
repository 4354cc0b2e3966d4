# velloway_install_program(TARGET): installs a program into bin/ and records it in the global
# property VELLOWAY_INSTALLED_PROGRAMS, from which packaging/ makes the package's target build
# every program the package holds, and its test check each of them.
function(velloway_install_program target)
  install(TARGETS ${target} RUNTIME DESTINATION bin)
  set_property(GLOBAL APPEND PROPERTY VELLOWAY_INSTALLED_PROGRAMS ${target})
endfunction()

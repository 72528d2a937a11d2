# Debian's hardening flags for every program: those dpkg-buildflags adds when every hardening
# feature is on (stack protector, format-string checks, fortified functions, full RELRO with
# immediate binding). Fortified functions need an optimising build: glibc only warns at -O0.
find_program(NORV_DPKG_BUILDFLAGS dpkg-buildflags)
if(NORV_DPKG_BUILDFLAGS)
  function(norv_hardening_flags kind out)
    foreach(mode on off)
      set(features +all)
      if(mode STREQUAL off)
        set(features -all)
      endif()
      execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=${features} ${NORV_DPKG_BUILDFLAGS}
                --get ${kind}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE)
      separate_arguments(flags_${mode} UNIX_COMMAND "${flags}")
    endforeach()
    if(flags_off)
      list(REMOVE_ITEM flags_on ${flags_off})
    endif()
    set(${out} ${flags_on} PARENT_SCOPE)
  endfunction()
  norv_hardening_flags(CPPFLAGS norv_hardening_cpp)
  norv_hardening_flags(CXXFLAGS norv_hardening_cxx)
  norv_hardening_flags(LDFLAGS norv_hardening_ld)
  foreach(flag IN LISTS norv_hardening_cpp)
    add_compile_options($<$<NOT:$<CONFIG:Debug>>:${flag}>)
  endforeach()
  add_compile_options(${norv_hardening_cxx})
  add_link_options(${norv_hardening_ld})
  message(STATUS "Hardening: ${norv_hardening_cpp} ${norv_hardening_cxx} ${norv_hardening_ld}")
endif()

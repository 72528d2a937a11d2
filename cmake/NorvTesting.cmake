# norv_add_test(<name> SOURCES ... [LIBS ...] [KIND plain|qt|widgets] [TIMEOUT s] [PCH OFF])
#
# Every test binary links one of the shared mains in tests/support: each run gets
# its own temporary HOME and XDG folders, so nothing reaches the real user's files.
#
# A sanitizer build (the asan and tsan presets) names the test binaries it runs by a
# pattern; they join the target norv_sanitized_tests and carry the label "sanitized",
# so such a build compiles and runs those alone.
#
# A test of Qt reuses the precompiled headers of its kind (tests/CMakeLists.txt); PCH OFF leaves
# them out, for a test whose flags differ from its kind's or whose code Qt's keyword macros
# (slots, signals, emit) would break.
set(NORV_SANITIZED_TESTS "" CACHE STRING "Pattern of the test binaries a sanitizer build runs")

function(norv_add_test name)
  cmake_parse_arguments(T "" "KIND;TIMEOUT;PCH" "SOURCES;LIBS" ${ARGN})
  if(NOT T_KIND)
    set(T_KIND plain)
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE norv_test_main_${T_KIND} GTest::gtest GTest::gmock norv_warnings ${T_LIBS})
  if(NOT T_KIND STREQUAL "plain" AND NOT T_PCH STREQUAL "OFF")
    norv_reuse_precompiled(${name} norv_test_pch_${T_KIND})
  endif()
  set(labels)
  if(NORV_SANITIZED_TESTS AND name MATCHES "${NORV_SANITIZED_TESTS}")
    set_property(GLOBAL APPEND PROPERTY NORV_SANITIZED_TEST_TARGETS ${name})
    set(labels LABELS sanitized)
    # Sanitized code runs several times slower.
    math(EXPR T_TIMEOUT "${T_TIMEOUT} * 3")
  endif()
  # Listing a binary's tests is a process start too: a loaded machine may be slow to run it.
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 300
    PROPERTIES TIMEOUT ${T_TIMEOUT} ${labels}
               # One entry only: gtest_discover_tests splits a list into separate
               # properties. The shared mains set QT_QPA_PLATFORM themselves.
               ENVIRONMENT "NORV_TEST_OUTPUT_DIR=${CMAKE_BINARY_DIR}/test-output")
endfunction()

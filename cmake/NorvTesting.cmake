# norv_add_test(<name> SOURCES ... [LIBS ...] [KIND plain|qt|widgets] [TIMEOUT s])
#
# Every test binary links one of the shared mains in tests/support: each run gets
# its own temporary HOME and XDG folders, so nothing reaches the real user's files.
function(norv_add_test name)
  cmake_parse_arguments(T "" "KIND;TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT T_KIND)
    set(T_KIND plain)
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE norv_test_main_${T_KIND} GTest::gtest GTest::gmock norv_warnings ${T_LIBS})
  # Listing a binary's tests is a process start too: a loaded machine may be slow to run it.
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 300
    PROPERTIES TIMEOUT ${T_TIMEOUT}
               # One entry only: gtest_discover_tests splits a list into separate
               # properties. The shared mains set QT_QPA_PLATFORM themselves.
               ENVIRONMENT "NORV_TEST_OUTPUT_DIR=${CMAKE_BINARY_DIR}/test-output")
endfunction()

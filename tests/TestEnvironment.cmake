# The environment every test runs in: the locale and the time zone the
# tests' expected texts and times are written for. The tests of a test
# program are declared with it by quenvar_discover_tests;
# tests/harness/check-discovered-tests.sh names the same two itself.
set(QUENVAR_TEST_ENV "LC_ALL=C.UTF-8;TZ=Asia/Tokyo")

# Sanitizer builds run the tests several times slower.
set(QUENVAR_TEST_TIME_FACTOR 1 CACHE STRING "What the discovered tests' time limits are multiplied by")

# Each test of `target` its own CTest entry, run in QUENVAR_TEST_ENV within
# `timeout` seconds and labelled with its program's name. The discovery
# hands its PROPERTIES on split at every ";", which would cut the
# environment down to its first variable: the properties are set instead
# by a script CTest reads after the discovered tests, over their list.
function(quenvar_discover_tests target timeout)
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
    TEST_LIST ${target}_TESTS
    DISCOVERY_TIMEOUT 60)
  math(EXPR limit "${timeout} * ${QUENVAR_TEST_TIME_FACTOR}")
  set(script "${CMAKE_CURRENT_BINARY_DIR}/${target}_properties.cmake")
  file(WRITE "${script}"
    "if(${target}_TESTS)\n"
    "  set_tests_properties(\${${target}_TESTS} PROPERTIES\n"
    "    ENVIRONMENT [==[${QUENVAR_TEST_ENV}]==] TIMEOUT ${limit} LABELS ${target})\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${script}")
endfunction()

# orvo_test(NAME LABEL... SOURCES... [LIBS ...]): one GoogleTest executable registered with ctest under
# every LABEL given.
function(orvo_test name label)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock Threads::Threads)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${name} COMMAND ${name})
  set(labels ${label} ${T_UNPARSED_ARGUMENTS})
  set_tests_properties(${name} PROPERTIES LABELS "${labels}" TIMEOUT 300
    ENVIRONMENT "ORVO_ARTIFACTS=${CMAKE_BINARY_DIR}/artifacts")
endfunction()

find_package(Threads REQUIRED)
if(NOT WIN32)
  find_package(GTest REQUIRED)
endif()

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

# orvo_fuzz(NAME SOURCES... [LIBS ...] [REPLAY ...]): a fuzz target over the corpus/ folder beside it, labelled
# fuzz. With ORVO_LIBFUZZER (the fuzz preset) it is a libFuzzer binary whose test replays the corpus once;
# otherwise the plain driver replays the corpus, then runs the REPLAY arguments' fixed stream of inputs.
function(orvo_fuzz name)
  cmake_parse_arguments(F "" "" "SOURCES;LIBS;REPLAY" ${ARGN})
  set(corpus ${CMAKE_CURRENT_SOURCE_DIR}/corpus)
  if(ORVO_LIBFUZZER)
    add_executable(${name} ${F_SOURCES})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    add_test(NAME ${name} COMMAND ${name} -runs=0 ${corpus})
  else()
    add_executable(${name} ${F_SOURCES} ${PROJECT_SOURCE_DIR}/tests/fuzz/FuzzMain.cpp)
    add_test(NAME ${name} COMMAND ${name} ${corpus} ${F_REPLAY})
  endif()
  target_link_libraries(${name} PRIVATE ${F_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  set_tests_properties(${name} PROPERTIES LABELS fuzz TIMEOUT 300)
endfunction()

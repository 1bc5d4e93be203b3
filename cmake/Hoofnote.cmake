# Shared build rules: warnings as errors, the fast linker, sanitizers, and helpers for libraries and tests.

find_program(HOOFNOTE_MOLD mold)
if(HOOFNOTE_MOLD)
  add_link_options(-fuse-ld=mold)
endif()

if(HOOFNOTE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

set(HOOFNOTE_WARNINGS -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
# GCC 12 warns falsely inside its own std::string at -O3 (overlapping memcpy that cannot happen).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND HOOFNOTE_WARNINGS -Wno-restrict)
endif()

# hoofnote_library(NAME SOURCES ... [DEPS ...]): a static library of one src/ folder.
function(hoofnote_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_compile_options(${name} PRIVATE ${HOOFNOTE_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# hoofnote_test(NAME SOURCES ... [DEPS ...]): one GoogleTest binary, registered with ctest.
function(hoofnote_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${HOOFNOTE_WARNINGS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} hoofnote_test_doubles GTest::gtest GTest::gtest_main)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS "${ARG_LABELS}")
endfunction()

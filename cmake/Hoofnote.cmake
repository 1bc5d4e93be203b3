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

# hoofnote_journey_head(FILE PREFIX): what a journey's first lines ask for. PREFIX_args: the options
# of "# args: ..."; PREFIX_sizes: the window sizes of "# sizes: ...", or "default". One with
# "# display: xvfb" (3D draws only under X) runs under xvfb-run (PREFIX_wrap) on xcb (PREFIX_platform,
# otherwise offscreen), holding the lock PREFIX_lock, since xvfb-run finds a free display by looking
# and two started at once can take the same one; PREFIX_env adds to the environment what web pages need under X; PREFIX_skip is true when there
# is no xvfb-run.
function(hoofnote_journey_head journey prefix)
  file(STRINGS ${journey} head LIMIT_COUNT 3)
  list(GET head 0 first)
  set(args "")
  if(first MATCHES "^# args: (.*)$")
    separate_arguments(args UNIX_COMMAND "${CMAKE_MATCH_1}")
  endif()
  set(wrap "")
  set(platform offscreen)
  set(lock "")
  set(env "")
  set(skip FALSE)
  if("${head}" MATCHES "# display: xvfb")
    if(XVFB_RUN)
      set(wrap ${XVFB_RUN} -a -s "-screen 0 1280x1024x24")
      set(platform xcb)
      set(lock xvfb)
      # Web pages under X, run as root in CI. The web engine's own code frees some objects through a
      # base of another size, which the address sanitizer would stop on; that is not this project's.
      set(env ";QTWEBENGINE_DISABLE_SANDBOX=1;ASAN_OPTIONS=detect_leaks=0:new_delete_type_mismatch=0")
    else()
      set(skip TRUE)
    endif()
  endif()
  set(sizes default)
  if("${head}" MATCHES "# sizes: ([0-9x ]+)")
    separate_arguments(sizes UNIX_COMMAND "${CMAKE_MATCH_1}")
  endif()
  foreach(part args wrap platform lock env skip sizes)
    set(${prefix}_${part} "${${part}}" PARENT_SCOPE)
  endforeach()
endfunction()

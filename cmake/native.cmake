# Native tree: the portable logic, its unit tests under sanitizers, the fuzz
# targets, the benchmarks and the command-line tools.
set(ZANTU_SANITIZE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
set(ZANTU_WARNINGS -Wall -Wextra -Wpedantic -Werror)

add_library(zantu_portable_san STATIC ${ZANTU_PORTABLE_SOURCES})
target_include_directories(zantu_portable_san PUBLIC ${ZANTU_INCLUDE_DIRS})
target_compile_options(zantu_portable_san PRIVATE ${ZANTU_WARNINGS} PUBLIC ${ZANTU_SANITIZE} -g)
target_link_options(zantu_portable_san PUBLIC ${ZANTU_SANITIZE})

add_library(zantu_portable STATIC ${ZANTU_PORTABLE_SOURCES})
target_include_directories(zantu_portable PUBLIC ${ZANTU_INCLUDE_DIRS})
target_compile_options(zantu_portable PRIVATE ${ZANTU_WARNINGS} -O2)

# GoogleTest from the Debian sources.
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

file(GLOB ZANTU_UNIT_TESTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/unit/*.cpp)
if(ZANTU_ONLY)
  list(FILTER ZANTU_UNIT_TESTS INCLUDE REGEX "${ZANTU_ONLY}")
endif()
add_executable(unit_tests ${ZANTU_UNIT_TESTS})
target_include_directories(unit_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/unit)
target_link_libraries(unit_tests PRIVATE zantu_portable_san gtest gtest_main)
target_compile_options(unit_tests PRIVATE ${ZANTU_WARNINGS} -g)
include(GoogleTest)
gtest_discover_tests(unit_tests DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)

# Fuzz targets need clang's libFuzzer.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  file(GLOB ZANTU_FUZZERS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/fuzz/*_fuzz.cpp)
  if(ZANTU_ONLY)
    list(FILTER ZANTU_FUZZERS INCLUDE REGEX "${ZANTU_ONLY}")
  endif()
  foreach(src ${ZANTU_FUZZERS})
    get_filename_component(name ${src} NAME_WE)
    add_executable(${name} ${src})
    target_compile_options(${name} PRIVATE ${ZANTU_WARNINGS} -fsanitize=fuzzer -g)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${name} PRIVATE zantu_portable_san)
  endforeach()
  # The PNG fuzzer compiles the decoder and the inflater into itself, so that
  # their branches guide it: the shared library is built without coverage.
  if(TARGET png_decoder_fuzz)
    target_sources(png_decoder_fuzz PRIVATE ${CMAKE_SOURCE_DIR}/src/controls/png_decoder.cpp
      ${CMAKE_SOURCE_DIR}/src/platform/inflate.cpp)
  endif()
endif()

find_package(benchmark QUIET)
if(benchmark_FOUND)
  file(GLOB ZANTU_BENCHES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*_bench.cpp)
  if(ZANTU_ONLY)
    list(FILTER ZANTU_BENCHES INCLUDE REGEX "${ZANTU_ONLY}")
  endif()
  foreach(src ${ZANTU_BENCHES})
    get_filename_component(name ${src} NAME_WE)
    add_executable(${name} ${src})
    target_compile_options(${name} PRIVATE ${ZANTU_WARNINGS} -O2)
    target_link_libraries(${name} PRIVATE zantu_portable benchmark::benchmark)
  endforeach()
endif()

file(GLOB ZANTU_TOOLS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/native/*.cpp)
foreach(src ${ZANTU_TOOLS})
  get_filename_component(name ${src} NAME_WE)
  string(REPLACE "_" "-" exe ${name})
  add_executable(${exe} ${src})
  target_compile_options(${exe} PRIVATE ${ZANTU_WARNINGS} -O2)
  target_link_libraries(${exe} PRIVATE zantu_portable)
endforeach()

# The folders' layering: no include may climb from a folder to one above it.
add_test(NAME include_layering COMMAND bash ${CMAKE_SOURCE_DIR}/tests/tools/include_layering_test.sh ${CMAKE_SOURCE_DIR}/src)

# The dialog registers with the language manager and never unregisters: only
# the dialog, while it lives, may switch the language.
add_test(NAME language_switch_callers
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/tools/language_switch_callers_test.sh ${CMAKE_SOURCE_DIR}/src)

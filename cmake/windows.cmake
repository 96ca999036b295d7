# Windows tree (cross-built with MinGW-w64): the installer, the Windows-side
# test programs run under Wine, and the test fixtures.
# -Wno-restrict: MinGW's GCC 12 reports a false overlap inside libstdc++ for
# `"text" + std::string&&` at -O2 and above (GCC bug 105329).
set(ZANTU_WARNINGS -Wall -Wextra -Werror -Wno-restrict)
# Source paths from the project's root wherever the compiler writes one (the
# place of a trace line): the build machine's folders stay out of the files.
add_compile_options(-fmacro-prefix-map=${CMAKE_SOURCE_DIR}/=)
set(ZANTU_WIN_DEFS UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601 WINVER=0x0601 _WIN32_IE=0x0800)

add_library(zantu_portable STATIC ${ZANTU_PORTABLE_SOURCES})
target_include_directories(zantu_portable PUBLIC ${ZANTU_INCLUDE_DIRS})
target_compile_options(zantu_portable PRIVATE ${ZANTU_WARNINGS} -O2)

# The Windows adapters, shared by the installer and the Windows test programs.
set(ZANTU_ADAPTER_SOURCES ${ZANTU_WINDOWS_SOURCES})
list(FILTER ZANTU_ADAPTER_SOURCES EXCLUDE REGEX "/src/platform/win/(delay_load|system_library)_win\\.cpp$")
list(FILTER ZANTU_ADAPTER_SOURCES EXCLUDE REGEX "/src/app/(main|load_config)_win\\.cpp$")
add_library(zantu_win STATIC ${ZANTU_ADAPTER_SOURCES})
target_include_directories(zantu_win PUBLIC ${ZANTU_INCLUDE_DIRS})
target_compile_definitions(zantu_win PUBLIC ${ZANTU_WIN_DEFS})
target_compile_options(zantu_win PRIVATE ${ZANTU_WARNINGS} -O2)
target_link_libraries(zantu_win PUBLIC zantu_portable)
include(cmake/windows_imports.cmake)

add_executable(ZantuSetup WIN32 src/app/main_win.cpp src/app/load_config_win.cpp src/res/installer.rc)
target_compile_definitions(ZantuSetup PRIVATE ${ZANTU_WIN_DEFS})
target_compile_options(ZantuSetup PRIVATE ${ZANTU_WARNINGS} -O2)
target_link_options(ZantuSetup PRIVATE -municode -mwindows -static -s -Wl,-Map=${CMAKE_BINARY_DIR}/ZantuSetup.map)
# The load configuration (DependentLoadFlags), pointed at after the link.
add_custom_command(TARGET ZantuSetup POST_BUILD
  COMMAND bash ${CMAKE_SOURCE_DIR}/cmake/set_load_config.sh $<TARGET_FILE:ZantuSetup> ${CMAKE_BINARY_DIR}/ZantuSetup.map 72
  COMMENT "Load configuration directory of ZantuSetup.exe")
target_link_libraries(ZantuSetup PRIVATE zantu_win ${ZANTU_WIN_LIBS})
set_target_properties(ZantuSetup PROPERTIES OUTPUT_NAME ZantuSetup RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
file(GLOB ZANTU_RESOURCE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/res/png/*.png ${CMAKE_SOURCE_DIR}/src/res/rtf/*.rtf
  ${CMAKE_SOURCE_DIR}/src/res/icon/*.ico ${CMAKE_SOURCE_DIR}/src/res/*.rc)
set_property(SOURCE src/res/installer.rc APPEND PROPERTY OBJECT_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/res/installer.manifest ${CMAKE_SOURCE_DIR}/src/res/resource.h ${ZANTU_RESOURCE_FILES})
set(CMAKE_RC_FLAGS "${CMAKE_RC_FLAGS} -O coff -I${CMAKE_SOURCE_DIR}/src/res -I${CMAKE_SOURCE_DIR}/src")

# GoogleTest for MinGW from the Debian sources.
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

# Test fixtures: small programs of ours that the system tests start.
file(GLOB ZANTU_FIXTURE_PROGRAMS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/fixtures/programs/*.cpp)
foreach(src ${ZANTU_FIXTURE_PROGRAMS})
  get_filename_component(name ${src} NAME_WE)
  add_executable(${name} ${src})
  target_compile_definitions(${name} PRIVATE ${ZANTU_WIN_DEFS})
  target_compile_options(${name} PRIVATE ${ZANTU_WARNINGS})
  target_link_options(${name} PRIVATE -municode -static)
  # Programs with a wWinMain are GUI programs: no console window on Windows.
  file(READ ${src} fixture_text)
  if(fixture_text MATCHES "wWinMain")
    set_target_properties(${name} PROPERTIES WIN32_EXECUTABLE ON)
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fixtures)
endforeach()
# The start-up benchmark's floor with the platform parts: the empty dialog
# program again, with the installer's manifest and its system imports, so
# the loader maps the same DLLs and the same Common Controls 6.0 before the
# first line, as it does for the installer.
add_executable(platform_dialog WIN32 tests/fixtures/programs/minimal_dialog.cpp tests/fixtures/platform_dialog.rc)
target_compile_definitions(platform_dialog PRIVATE ${ZANTU_WIN_DEFS} ZANTU_PLATFORM_IMPORTS)
target_link_libraries(platform_dialog PRIVATE ${ZANTU_STATIC_SYSTEM_LIBS})
target_compile_options(platform_dialog PRIVATE ${ZANTU_WARNINGS})
target_link_options(platform_dialog PRIVATE -municode -static)
set_target_properties(platform_dialog PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fixtures)
set_property(SOURCE tests/fixtures/platform_dialog.rc APPEND PROPERTY OBJECT_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/res/installer.manifest)
# The hardening test's control imports what the installer imports and, like
# it, uses Common Controls 6.0.
target_link_libraries(hardened_window PRIVATE ${ZANTU_STATIC_SYSTEM_LIBS})
target_sources(hardened_window PRIVATE tests/fixtures/hardened_window.rc)
set_property(SOURCE tests/fixtures/hardened_window.rc APPEND PROPERTY OBJECT_DEPENDS
  ${CMAKE_SOURCE_DIR}/tests/fixtures/hardened_window.manifest)

# Test hosts: programs of ours built on the installer's own code (and, with an
# .rc of the same name, resources of their own) that put it in a state the
# installer cannot be brought to from outside.
file(GLOB ZANTU_TEST_HOSTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/fixtures/hosts/*.cpp)
foreach(src ${ZANTU_TEST_HOSTS})
  get_filename_component(name ${src} NAME_WE)
  get_filename_component(dir ${src} DIRECTORY)
  set(resources)
  if(EXISTS ${dir}/${name}.rc)
    set(resources ${dir}/${name}.rc)
  endif()
  add_executable(${name} WIN32 ${src} ${resources})
  target_compile_options(${name} PRIVATE ${ZANTU_WARNINGS})
  target_link_options(${name} PRIVATE -municode -mwindows -static)
  target_link_libraries(${name} PRIVATE zantu_win ${ZANTU_WIN_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fixtures)
endforeach()
# The refused-rights host carries the installer's resources.
target_sources(refused_rights_host PRIVATE src/res/installer.rc)
set_property(SOURCE src/res/installer.rc APPEND PROPERTY OBJECT_DEPENDS ${ZANTU_RESOURCE_FILES})

# System tests: one Windows GoogleTest program per file, each one ctest test,
# run under Wine through the cross-compiling emulator.
file(GLOB ZANTU_SYSTEM_SUPPORT CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/system/support/*.cpp)
add_library(system_support STATIC ${ZANTU_SYSTEM_SUPPORT})
target_include_directories(system_support PUBLIC ${CMAKE_SOURCE_DIR}/tests/system ${ZANTU_INCLUDE_DIRS})
target_compile_definitions(system_support PUBLIC ${ZANTU_WIN_DEFS}
  ZANTU_BUILD_DIR="${CMAKE_BINARY_DIR}" ZANTU_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
target_compile_options(system_support PRIVATE ${ZANTU_WARNINGS})
target_link_libraries(system_support PUBLIC zantu_win gtest ${ZANTU_WIN_LIBS} ws2_32)

# Every test program starts with the keyboard preference and the screen
# reader flag off: objects of their own, so the environment's registration is
# linked in although nothing refers to it.
add_library(system_environment OBJECT ${CMAKE_SOURCE_DIR}/tests/system/environment/assistive_settings_off.cpp)
target_compile_options(system_environment PRIVATE ${ZANTU_WARNINGS})
target_link_libraries(system_environment PUBLIC system_support)

file(GLOB ZANTU_SYSTEM_TESTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/system/*_test.cpp)
foreach(src ${ZANTU_SYSTEM_TESTS})
  get_filename_component(name ${src} NAME_WE)
  add_executable(${name} ${src})
  target_compile_options(${name} PRIVATE ${ZANTU_WARNINGS})
  target_link_options(${name} PRIVATE -static)
  target_link_libraries(${name} PRIVATE system_environment system_support gtest_main)
  # Benchmarks are built here but run by their scripts in bench/, not by ctest.
  if(NOT name MATCHES "_bench_test$")
    add_test(NAME ${name} COMMAND ${name} --gtest_color=no)
    set_tests_properties(${name} PROPERTIES TIMEOUT 600)
  endif()
endforeach()

# The native stamping tool against the installer's build mode.
set(ZANTU_NATIVE_BUILD_DIR "${CMAKE_BINARY_DIR}/../native" CACHE PATH "Build folder of the native tree")
add_test(NAME zantu_distblock_tool
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/tools/zantu_distblock_test.sh
    ${ZANTU_NATIVE_BUILD_DIR}/zantu-distblock ${CMAKE_BINARY_DIR}/ZantuSetup.exe
    ${CMAKE_BINARY_DIR}/scratch/zantu-distblock ${CMAKE_BINARY_DIR}/fixtures-gen/stamped-signed.exe
    ${CMAKE_BINARY_DIR}/fixtures-gen/attack-signed-grown.exe)

find_program(ZANTU_OBJDUMP NAMES i686-w64-mingw32-objdump REQUIRED)
add_test(NAME installer_import_table
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/tools/import_table_test.sh ${ZANTU_OBJDUMP} ${CMAKE_BINARY_DIR}/ZantuSetup.exe)
add_test(NAME installer_load_config
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/tools/load_config_test.sh ${ZANTU_OBJDUMP} ${CMAKE_BINARY_DIR}/ZantuSetup.exe)

# The demo's page walker (tools/demo.sh), built on the system tests' driver.
add_executable(demo_walker tools/demo/demo_walker.cpp)
target_compile_options(demo_walker PRIVATE ${ZANTU_WARNINGS})
target_link_options(demo_walker PRIVATE -municode -static)
target_link_libraries(demo_walker PRIVATE system_support)
# The demo prefix's http handler.
add_executable(demo_browser WIN32 tools/demo/demo_browser.cpp)
target_compile_definitions(demo_browser PRIVATE ${ZANTU_WIN_DEFS})
target_compile_options(demo_browser PRIVATE ${ZANTU_WARNINGS})
target_link_options(demo_browser PRIVATE -municode -static)

# DLLs planted beside a copy of the installer by the hardening test: the
# system DLLs the installer and the DLLs it uses load by name, that are not
# known DLLs, and the names elevated installers have been caught loading from
# the download folder.
set(ZANTU_PLANTED_DLLS wininet wintrust crypt32 version msftedit riched20 msxml3 msxml6 uxtheme dwmapi
  cryptbase userenv profapi secur32 winhttp urlmon iertutil msi oleacc apphelp
  windowscodecs propsys msimg32 usp10 cryptsp sspicli dbghelp)
foreach(dll ${ZANTU_PLANTED_DLLS})
  add_library(planted_${dll} SHARED tests/fixtures/planted/planted_dll.cpp)
  target_compile_definitions(planted_${dll} PRIVATE ${ZANTU_WIN_DEFS})
  target_compile_options(planted_${dll} PRIVATE ${ZANTU_WARNINGS})
  target_link_options(planted_${dll} PRIVATE -static)
  set_target_properties(planted_${dll} PROPERTIES PREFIX "" OUTPUT_NAME ${dll}
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/planted)
endforeach()
# A name that exists nowhere on the system, which the test packages and the
# stand-in product load by bare name: planted in the installer's folder, no
# program the installer starts may find it there.
add_library(planted_zphantom SHARED tests/fixtures/planted/planted_dll.cpp)
target_compile_definitions(planted_zphantom PRIVATE ${ZANTU_WIN_DEFS})
target_compile_options(planted_zphantom PRIVATE ${ZANTU_WARNINGS})
target_link_options(planted_zphantom PRIVATE -static)
set_target_properties(planted_zphantom PROPERTIES PREFIX "" OUTPUT_NAME zphantom
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/planted)
string(REPLACE ";" "," ZANTU_PLANTED_LIST "${ZANTU_PLANTED_DLLS}")
target_compile_definitions(system_support PUBLIC ZANTU_PLANTED_DLLS="${ZANTU_PLANTED_LIST}")

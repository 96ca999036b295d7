# How the installer links against system DLLs.
#
# The installer runs elevated from wherever it was saved, usually the download
# folder, where a web page can drop a file named like a system DLL. Windows
# looks beside the program first for every DLL that is not a "known DLL", so
# only kernel32 and known DLLs are imported statically. Every other system DLL
# is delay-loaded: the first call loads it with LoadLibrary, which by then
# searches only the system folder (the program calls SetDefaultDllDirectories
# first thing). The common controls come through the manifest's side-by-side
# assembly.
set(ZANTU_STATIC_SYSTEM_LIBS user32 gdi32 advapi32 shell32 ole32 oleaut32 shlwapi comdlg32 gdiplus comctl32 uuid)
set(ZANTU_DELAY_LOADED_DLLS wininet wintrust crypt32 version oleacc)

set(ZANTU_DELAY_DIR ${CMAKE_BINARY_DIR}/delayimp)
file(MAKE_DIRECTORY ${ZANTU_DELAY_DIR})
find_program(ZANTU_NM NAMES i686-w64-mingw32-nm REQUIRED)
enable_language(ASM)

# One generated assembly file per DLL defines the import slots the compiler
# calls through, resolved on first use by src/platform/win/delay_load_win.cpp.
set(ZANTU_DELAY_SOURCES)
foreach(dll ${ZANTU_DELAY_LOADED_DLLS})
  set(import_lib /usr/i686-w64-mingw32/lib/lib${dll}.a)
  set(asm ${ZANTU_DELAY_DIR}/${dll}_delay.S)
  add_custom_command(OUTPUT ${asm}
    COMMAND bash ${CMAKE_SOURCE_DIR}/cmake/make_delay_import.sh ${ZANTU_NM} ${import_lib} ${dll}.dll ${asm}
      ${ZANTU_DELAY_SOURCES}
    DEPENDS ${import_lib} ${CMAKE_SOURCE_DIR}/cmake/make_delay_import.sh ${ZANTU_DELAY_SOURCES}
    COMMENT "Delay imports for ${dll}.dll")
  list(APPEND ZANTU_DELAY_SOURCES ${asm})
endforeach()
# The resolver and the system-folder loader it shares with the rest of the
# program (which reaches it through this library, linked after its own).
add_library(zantu_delay_imports STATIC ${ZANTU_DELAY_SOURCES} ${CMAKE_SOURCE_DIR}/src/platform/win/delay_load_win.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/win/system_library_win.cpp)
target_include_directories(zantu_delay_imports PRIVATE ${ZANTU_INCLUDE_DIRS})
target_compile_definitions(zantu_delay_imports PRIVATE ${ZANTU_WIN_DEFS})
set_source_files_properties(${CMAKE_SOURCE_DIR}/src/platform/win/delay_load_win.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/win/system_library_win.cpp PROPERTIES COMPILE_OPTIONS "${ZANTU_WARNINGS}")

set(ZANTU_WIN_LIBS zantu_delay_imports ${ZANTU_STATIC_SYSTEM_LIBS})

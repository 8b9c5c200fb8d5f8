# The Windows release folder as windeployqt lays it out, for the MinGW build
# (tools/qt-mingw.sh): the program, the Qt DLLs it uses, the platform, GIF
# and style plugins, and the MinGW runtime DLLs, so that it runs on a Windows
# machine without Qt. `cmake --install` lays out the folder; `cpack` packs it
# as Tintwright-<version>-win64.zip.
foreach(module Core Gui Widgets)
  install(FILES $<TARGET_FILE:Qt6::${module}> DESTINATION .)
endforeach()
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES $<TARGET_FILE:Qt6::QGifPlugin> DESTINATION imageformats)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)

# The compiler's own runtime, wherever this compiler keeps it.
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=${dll}
                  OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${found}")
    find_file(found_${dll} ${dll} PATHS "${CMAKE_FIND_ROOT_PATH}" PATH_SUFFIXES lib bin NO_DEFAULT_PATH)
    set(found "${found_${dll}}")
  endif()
  if(NOT EXISTS "${found}")
    message(FATAL_ERROR "The MinGW runtime DLL ${dll} was not found")
  endif()
  install(FILES "${found}" DESTINATION .)
endforeach()

# wixl shows no licence page, so the terms travel beside the program, under a
# name that Windows opens with a text editor.
install(FILES "${PROJECT_SOURCE_DIR}/LICENSE" DESTINATION . RENAME LICENSE.txt)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME Tintwright)
set(CPACK_PACKAGE_VENDOR Tintwright)
set(CPACK_PACKAGE_FILE_NAME "Tintwright-${PROJECT_VERSION}-win64")
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
include(CPack)

# Fails when a source file includes a header from a layer above its own
#   platform < io < theme < ui < app
# or when a window's folder under ui/ includes another window's folder (each
# may include its own folder and ui/common/, which includes only itself).
# Windows meet only in app/, through signals.
#   cmake -DSOURCE_DIR=<src folder> -P check_layers.cmake
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "Set SOURCE_DIR to the folder of the sources")
endif()

set(layers platform io theme ui app)
file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
set(faults "")
foreach(source IN LISTS sources)
  string(REGEX MATCH "^[^/]+" layer "${source}")
  list(FIND layers "${layer}" rank)
  if(rank EQUAL -1)
    # main.cpp and anything else at the top may include every layer.
    list(LENGTH layers rank)
  endif()
  set(folder "")
  if(layer STREQUAL "ui")
    string(REGEX MATCH "^ui/[^/]+" folder "${source}")
  endif()

  file(STRINGS "${SOURCE_DIR}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" included "${line}")
    string(REGEX MATCH "^[^/]+" included_layer "${included}")
    list(FIND layers "${included_layer}" included_rank)
    if(included_rank GREATER rank)
      string(APPEND faults "  ${source} includes ${included}, a layer above its own\n")
    elseif(folder AND included_layer STREQUAL "ui")
      string(REGEX MATCH "^ui/[^/]+" included_folder "${included}")
      if(NOT included_folder STREQUAL folder AND NOT included_folder STREQUAL "ui/common")
        string(APPEND faults "  ${source} includes ${included}, another window's folder\n")
      elseif(folder STREQUAL "ui/common" AND NOT included_folder STREQUAL "ui/common")
        string(APPEND faults "  ${source} includes ${included}: ui/common serves every window\n")
      endif()
    endif()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Includes that cross the layers:\n${faults}")
endif()
list(LENGTH sources count)
message(STATUS "${count} files, every include within its layer or below")

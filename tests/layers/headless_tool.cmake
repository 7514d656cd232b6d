# The command-line tool runs on a machine without a desktop: the libraries it is linked with
# (read from the binary, as the loader sees them) hold no Qt Widgets, WebEngine, Quick, QML or
# Charts.
#   cmake -DPROGRAM=path/to/zorvex-league -P headless_tool.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT EXISTS "${PROGRAM}")
  message(FATAL_ERROR "no program at '${PROGRAM}'")
endif()

find_program(READELF readelf)
find_program(LDD ldd)
if(NOT READELF AND NOT LDD)
  message(FATAL_ERROR "neither readelf nor ldd is there to read the program's libraries")
endif()

set(libraries)
if(READELF)
  # The libraries the program names itself.
  execute_process(COMMAND ${READELF} -d ${PROGRAM} OUTPUT_VARIABLE dynamic RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "readelf -d ${PROGRAM} failed")
  endif()
  string(REGEX MATCHALL "Shared library: \\[[^]]+\\]" needed "${dynamic}")
  foreach(entry ${needed})
    string(REGEX REPLACE "Shared library: \\[([^]]+)\\]" "\\1" name "${entry}")
    list(APPEND libraries ${name})
  endforeach()
endif()
if(LDD)
  # And every library those pull in.
  execute_process(COMMAND ${LDD} ${PROGRAM} OUTPUT_VARIABLE resolved RESULT_VARIABLE status)
  if(status EQUAL 0)
    string(REGEX MATCHALL "[^ \t\n]+\\.so[^ \t\n]*" names "${resolved}")
    foreach(name ${names})
      get_filename_component(name ${name} NAME)
      list(APPEND libraries ${name})
    endforeach()
  endif()
endif()
list(REMOVE_DUPLICATES libraries)

# A reading that found no Qt at all read nothing useful.
if(NOT libraries MATCHES "libQt6Core")
  message(FATAL_ERROR "the libraries of ${PROGRAM} were not read (no Qt6Core among: ${libraries})")
endif()

set(forbidden)
foreach(name ${libraries})
  if(name MATCHES "^libQt6(Widgets|WebEngine[A-Za-z]*|Quick[A-Za-z]*|Qml[A-Za-z]*|Charts[A-Za-z]*)\\.so")
    list(APPEND forbidden ${name})
  endif()
endforeach()
if(forbidden)
  message(FATAL_ERROR "${PROGRAM} is linked with desktop libraries: ${forbidden}")
endif()
list(JOIN libraries " " shown)
message(STATUS "${PROGRAM}: ${shown}")

# Fails when a source outside its layer reaches what the layers keep to themselves: the XML parser outside
# the platform, Qt outside the service implementations, the widgets and the windows. The include paths
# already stop most of it (a layer sees only its own folders and those of the layers it links); the
# parser's header sits in a system folder, and a quoted name with a folder in it ("../", "windows/") is
# looked up from the including file's folder past the include paths, so both are checked here.
# cmake -DSRC=<src folder> -P CheckLayers.cmake
file(GLOB_RECURSE sources RELATIVE ${SRC} ${SRC}/*.h ${SRC}/*.cpp)
set(faults)
foreach(f ${sources})
  file(STRINGS ${SRC}/${f} includes REGEX "^[ \t]*#[ \t]*include")
  foreach(line ${includes})
    if(line MATCHES "pugixml\\.hpp|Plat\\.XmlDocument\\.Native\\.h" AND NOT f MATCHES "^platform/[^/]+$|^platform/private/")
      list(APPEND faults "${f}: ${line}")
    endif()
    if(line MATCHES "include[ \t]*\"[^\"]*/")
      list(APPEND faults "${f}: ${line}")
    endif()
    if(line MATCHES "<Q[A-Za-z]+>|<Qt[A-Za-z]+/" AND NOT f MATCHES "^platform/qt/|^widgets/|^submission/windows/|^main\\.cpp$")
      list(APPEND faults "${f}: ${line}")
    endif()
  endforeach()
endforeach()
if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Inclusions hors de leur couche :\n  ${text}")
endif()
message(STATUS "Couches respectées (${SRC})")

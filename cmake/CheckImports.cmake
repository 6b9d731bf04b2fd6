# Fails when a source in FOLDER includes a game header from outside the game folders it may
# stand on, so a layer's imports run one way only.
#   cmake -DFOLDER=<dir> -DALLOWED=ads,core -P CheckImports.cmake
# Engine, kit and system headers are always allowed; a relative include ("../x.h") is not, as it
# could reach any folder. __has_include counts as an include.
if(NOT FOLDER OR NOT IS_DIRECTORY "${FOLDER}")
  message(FATAL_ERROR "CheckImports: FOLDER '${FOLDER}' is not a folder")
endif()
string(REPLACE "," ";" ALLOWED "${ALLOWED}")
file(GLOB_RECURSE sources "${FOLDER}/*.h" "${FOLDER}/*.cpp")
set(faults "")
foreach(source ${sources})
  file(STRINGS "${source}" lines REGEX "#[ \t]*include|__has_include")
  foreach(line IN LISTS lines)
    if(line MATCHES "[\"<](game/([^/\">]+)/[^\">]*)[\">]")
      list(FIND ALLOWED "${CMAKE_MATCH_2}" allowed)
      if(allowed EQUAL -1)
        list(APPEND faults "${source}: ${CMAKE_MATCH_1}")
      endif()
    elseif(line MATCHES "[\"<](\\.\\.?/[^\">]*)[\">]")
      list(APPEND faults "${source}: ${CMAKE_MATCH_1} (relative)")
    endif()
  endforeach()
endforeach()
if(faults)
  list(JOIN faults "\n  " listed)
  message(FATAL_ERROR "CheckImports: ${FOLDER} may include game headers only from these game folders: ${ALLOWED}:\n  ${listed}")
endif()

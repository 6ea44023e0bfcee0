# Links the system's lame beside the program. It runs at every build, not at
# configure time, so a lame installed after the first configure is found too.
#   cmake -DLINK=<bin>/lame -P LinkEncoder.cmake
find_program(lame_program lame)
if(lame_program)
  file(CREATE_LINK "${lame_program}" "${LINK}" SYMBOLIC)
else()
  file(REMOVE "${LINK}")
  message(WARNING "lame was not found; install Debian's lame package to convert files")
endif()

# Run by CPack once the package's files are staged: removes the .comment section (the compilers'
# identification, no use at run time) from every ELF file, as Debian's dh_strip does.
# Links are listed, not followed (CMake 3.31 warns in script mode unless told).
cmake_policy(SET CMP0009 NEW)
file(GLOB_RECURSE _files LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(_file IN LISTS _files)
  if(IS_SYMLINK "${_file}")
    continue()
  endif()
  file(READ "${_file}" _magic LIMIT 4 HEX)
  if(_magic STREQUAL "7f454c46")
    execute_process(COMMAND "${CPACK_NORV_OBJCOPY}" --remove-section=.comment "${_file}" COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()

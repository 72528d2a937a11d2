# Run by CPack once the package's files are staged: every file under /etc is a conffile, so dpkg
# keeps an administrator's changes and removes it only on purge.
file(GLOB_RECURSE _etc_files LIST_DIRECTORIES false RELATIVE "${CPACK_TEMPORARY_DIRECTORY}"
     "${CPACK_TEMPORARY_DIRECTORY}/etc/*")
list(SORT _etc_files)
set(_conffiles "")
foreach(_file IN LISTS _etc_files)
  string(APPEND _conffiles "/${_file}\n")
endforeach()
file(WRITE "${CPACK_NORV_CONFFILES}" "${_conffiles}")

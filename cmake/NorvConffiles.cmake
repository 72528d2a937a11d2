# Run by CPack once the package's files are staged: every file under /etc is a conffile, so dpkg
# keeps an administrator's changes and removes it only on purge; links under /etc are not.
# The main package's files are staged in their component's folder.
set(_stage "${CPACK_TEMPORARY_DIRECTORY}")
if(IS_DIRECTORY "${_stage}/main")
  set(_stage "${_stage}/main")
endif()
file(GLOB_RECURSE _etc_files LIST_DIRECTORIES false RELATIVE "${_stage}" "${_stage}/etc/*")
list(SORT _etc_files)
set(_conffiles "")
# A link is no conffile: dpkg removes it with the package (the browsers' files under /etc).
foreach(_file IN LISTS _etc_files)
  if(NOT IS_SYMLINK "${_stage}/${_file}")
    string(APPEND _conffiles "/${_file}\n")
  endif()
endforeach()
# None at all: no conffiles file (dpkg wants none rather than an empty one).
if(_conffiles STREQUAL "")
  file(REMOVE "${CPACK_NORV_CONFFILES}")
else()
  file(WRITE "${CPACK_NORV_CONFFILES}" "${_conffiles}")
endif()

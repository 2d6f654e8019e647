# Run by `cmake --install` after the files are in place: the program folder
# writable by its owner alone and, for a group of learners, the shared
# register in a data folder of its own with a link to it beside the program.
set(_group "$ENV{TUTOR_SHARED_GROUP}")
if(_group STREQUAL "")
  set(_group "${TUTOR_SHARED_GROUP_DEFAULT}")
endif()
set(_app "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${TUTOR_APP_DIR}")

function(_tutor_run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE _r)
  if(_r)
    message(FATAL_ERROR "install: '${ARGN}' failed")
  endif()
endfunction()

if(NOT _group STREQUAL "")
  set(_data "$ENV{TUTOR_REGISTER_DIR}")
  if(_data STREQUAL "")
    set(_data "${TUTOR_REGISTER_DIR_DEFAULT}")
  endif()
  if(_data STREQUAL "")
    string(REGEX REPLACE "(.)/+$" "\\1" _prefix "${CMAKE_INSTALL_PREFIX}")
    if(_prefix STREQUAL "/usr")
      set(_data "/var/lib/vostrel")
    else()
      set(_data "${_prefix}/var/lib/vostrel")
    endif()
  endif()
  set(_ddata "$ENV{DESTDIR}${_data}")
  file(MAKE_DIRECTORY "${_ddata}")

  # An earlier install kept the register in the program folder: it moves
  # to the data folder (or, when that has one already, beside it).
  if(EXISTS "${_app}/vostrel.inf" AND NOT IS_SYMLINK "${_app}/vostrel.inf")
    if(EXISTS "${_ddata}/vostrel.inf")
      file(RENAME "${_app}/vostrel.inf" "${_ddata}/vostrel.inf.old")
    else()
      file(RENAME "${_app}/vostrel.inf" "${_ddata}/vostrel.inf")
    endif()
  endif()
  foreach(_f vostrel.inf .vostrel.inf.lock)
    if(NOT EXISTS "${_ddata}/${_f}")
      file(WRITE "${_ddata}/${_f}" "")
    endif()
  endforeach()
  _tutor_run(chgrp ${_group} "${_ddata}" "${_ddata}/vostrel.inf" "${_ddata}/.vostrel.inf.lock")
  _tutor_run(chmod 2770 "${_ddata}")
  _tutor_run(chmod 0660 "${_ddata}/vostrel.inf" "${_ddata}/.vostrel.inf.lock")
  file(CREATE_LINK "${_data}/vostrel.inf" "${_app}/vostrel.inf" SYMBOLIC)
  message(STATUS "Shared register: ${_ddata}/vostrel.inf (group ${_group})")
endif()

# Nobody but the owner may change the program, the course or the help, also
# where an earlier install had made the folder writable by a group.
if(EXISTS "${_app}")
  _tutor_run(chmod 0755 "${_app}")
  _tutor_run(chmod g-s "${_app}")
endif()

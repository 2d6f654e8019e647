# Run by CPack on the staged tree, before the package is made: the layout of
# a system-wide install. The program's directory holds a root-owned link to
# the register in the data directory /var/lib/vostrel, and nothing of the
# program may be written by its group or by others.
set(_root ${CPACK_TEMPORARY_INSTALL_DIRECTORY})
set(_app ${_root}/usr/lib/vostrel)
set(_data ${_root}/var/lib/vostrel)
if(NOT IS_DIRECTORY ${_app})
  message(FATAL_ERROR "no program directory in ${_root}")
endif()
file(MAKE_DIRECTORY ${_data})
if(NOT IS_SYMLINK ${_app}/vostrel.inf)
  file(REMOVE ${_app}/vostrel.inf)
  file(CREATE_LINK /var/lib/vostrel/vostrel.inf ${_app}/vostrel.inf SYMBOLIC)
endif()
file(MAKE_DIRECTORY ${_root}/usr/share/lintian/overrides)
file(COPY_FILE ${CMAKE_CURRENT_LIST_DIR}/debian/lintian-overrides ${_root}/usr/share/lintian/overrides/vostrel)
execute_process(COMMAND chmod -R u+rwX,go-w,go+rX,ug-s ${_root} RESULT_VARIABLE _rc)
if(_rc)
  message(FATAL_ERROR "cannot set the permissions of ${_root}")
endif()

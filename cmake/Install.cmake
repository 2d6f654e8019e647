# Installation: the program with its course and help in a directory of its
# own (lib/vostrel), a launcher on the PATH, a desktop entry with the icon and
# AppStream metadata. The default prefix is the user's own ~/.local.
#
# For all users of a lab machine:
#   sudo cmake --install build --prefix /opt/vostrel -DTUTOR_SHARED_GROUP=learners
# which makes lib/vostrel group-writable (setgid) for that group and creates
# the shared register writable by the group.
set(TUTOR_APP_DIR lib/vostrel)
set(TUTOR_SHARED_GROUP "" CACHE STRING "Group whose members share the player register of a system-wide install")

install(TARGETS vostrel RUNTIME DESTINATION ${TUTOR_APP_DIR})
install(FILES ${TUTOR_BIN_DIR}/vostrel.dat ${TUTOR_BIN_DIR}/vostrel.hlp DESTINATION ${TUTOR_APP_DIR} OPTIONAL)
install(CODE "
  file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
  file(CREATE_LINK ../${TUTOR_APP_DIR}/vostrel \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/vostrel\" SYMBOLIC)
")

set(_desktop ${PROJECT_SOURCE_DIR}/src/res/${TUTOR_APP_ID}.desktop)
if(EXISTS ${_desktop})
  install(CODE "
    file(READ \"${_desktop}\" _d)
    string(REGEX REPLACE \"\\nExec=[^\\n]*\" \"\\nExec=\${CMAKE_INSTALL_PREFIX}/bin/vostrel\" _d \"\${_d}\")
    file(WRITE \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/${TUTOR_APP_ID}.desktop\" \"\${_d}\")
  ")
endif()
set(_metainfo ${PROJECT_SOURCE_DIR}/src/res/${TUTOR_APP_ID}.metainfo.xml)
if(EXISTS ${_metainfo})
  install(FILES ${_metainfo} DESTINATION share/metainfo)
endif()
foreach(size 32 48 64 128)
  if(EXISTS ${CMAKE_BINARY_DIR}/res/icons/vostrel-${size}.png OR TARGET tutor_pictures)
    install(FILES ${CMAKE_BINARY_DIR}/res/icons/vostrel-${size}.png
      DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME vostrel.png OPTIONAL)
  endif()
endforeach()

if(TUTOR_SHARED_GROUP)
  install(CODE "
    set(_dir \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${TUTOR_APP_DIR}\")
    if(NOT EXISTS \"\${_dir}/vostrel.inf\")
      file(WRITE \"\${_dir}/vostrel.inf\" \"\")
    endif()
    execute_process(COMMAND chgrp ${TUTOR_SHARED_GROUP} \"\${_dir}\" \"\${_dir}/vostrel.inf\" RESULT_VARIABLE _r1)
    execute_process(COMMAND chmod 2775 \"\${_dir}\" RESULT_VARIABLE _r2)
    execute_process(COMMAND chmod 0664 \"\${_dir}/vostrel.inf\" RESULT_VARIABLE _r3)
    if(_r1 OR _r2 OR _r3)
      message(FATAL_ERROR \"could not give the group ${TUTOR_SHARED_GROUP} the register directory\")
    endif()
  ")
endif()

# Installation: the program with its course and help in a directory of its
# own (lib/vostrel), a launcher on the PATH, a desktop entry with the icon and
# AppStream metadata. The default prefix is the user's own ~/.local, where
# the player register is made beside the program at its first save.
#
# For all learners of a lab machine, name the group whose members share the
# register (at configure time, or in the environment of the install):
#   sudo TUTOR_SHARED_GROUP=learners cmake --install build --prefix /opt/vostrel
# The program, course and help are then owned by the installer (root) and
# writable by nobody else; the register lives in a data folder of its own
# (/var/lib/vostrel for the prefix /usr, else <prefix>/var/lib/vostrel, or
# TUTOR_REGISTER_DIR), set-group-id and writable by the group, and a link
# beside the program leads the program to it.
set(TUTOR_APP_DIR lib/vostrel)
set(TUTOR_SHARED_GROUP "" CACHE STRING "Group whose members share the player register of a system-wide install")
set(TUTOR_REGISTER_DIR "" CACHE PATH "Folder of the shared register (default /var/lib/vostrel or <prefix>/var/lib/vostrel)")
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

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

install(CODE "
  set(TUTOR_APP_DIR \"${TUTOR_APP_DIR}\")
  set(TUTOR_SHARED_GROUP_DEFAULT \"${TUTOR_SHARED_GROUP}\")
  set(TUTOR_REGISTER_DIR_DEFAULT \"${TUTOR_REGISTER_DIR}\")
")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/InstallShared.cmake)

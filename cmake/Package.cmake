# The Debian package, built from the install rules with
#   cpack -G DEB
# in the build directory. It installs the program system-wide under /usr,
# with the player register in /var/lib/vostrel, the manual page, the
# copyright and the changelog; its dependencies come from the shared
# libraries the program links (dpkg-shlibdeps). The group that shares the
# register is made by the package's postinst, and only when the
# administrator names one (debconf question vostrel/shared-group).
set(TUTOR_DEB_DIR ${CMAKE_CURRENT_LIST_DIR}/debian)
set(TUTOR_DEB_RELEASE 1)
set(TUTOR_DEB_VERSION ${PROJECT_VERSION}-${TUTOR_DEB_RELEASE})

# The manual page and the changelog, compressed as Debian keeps them.
find_program(GZIP_EXE gzip)
if(GZIP_EXE)
  set(_doc ${CMAKE_BINARY_DIR}/doc)
  set(DEB_VERSION ${TUTOR_DEB_VERSION})
  configure_file(${TUTOR_DEB_DIR}/changelog.in ${_doc}/changelog.Debian @ONLY)
  add_custom_command(
    OUTPUT ${_doc}/vostrel.1.gz ${_doc}/changelog.Debian.gz
    COMMAND ${GZIP_EXE} -9nc ${PROJECT_SOURCE_DIR}/docs/vostrel.1 > ${_doc}/vostrel.1.gz
    COMMAND ${GZIP_EXE} -9nc ${_doc}/changelog.Debian > ${_doc}/changelog.Debian.gz
    DEPENDS ${PROJECT_SOURCE_DIR}/docs/vostrel.1 ${_doc}/changelog.Debian
    COMMENT "Compressing the manual page and the changelog"
    VERBATIM)
  add_custom_target(tutor_docs ALL DEPENDS ${_doc}/vostrel.1.gz ${_doc}/changelog.Debian.gz)
  install(FILES ${_doc}/vostrel.1.gz DESTINATION share/man/man1)
  install(FILES ${_doc}/changelog.Debian.gz ${TUTOR_DEB_DIR}/copyright DESTINATION share/doc/vostrel)
endif()

set(CPACK_PACKAGE_NAME vostrel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Vostrel project")
set(CPACK_PACKAGE_CONTACT "The Vostrel project <vostrel@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Greek touch-typing tutor")
set(CPACK_PACKAGE_DESCRIPTION
  "Lessons of letter drills and lines to copy on the Greek keyboard, every key
judged at once, with live time, accuracy and speed beside the learner's goals,
pictures of the hands and of the keyboard, an exam and a ranking of all
players. The learners of a lab machine can share one player register.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/PackageLayout.cmake)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${TUTOR_DEB_RELEASE})
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/vostrel/vostrel)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the shared libraries do not tell: the platform plugins, the face of
# the windows, and what the maintainer scripts run.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qt6-qpa-plugins, fonts-dejavu-core, adduser, debconf (>= 0.5) | debconf-2.0")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, sound-theme-freedesktop")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
  ${TUTOR_DEB_DIR}/config ${TUTOR_DEB_DIR}/templates ${TUTOR_DEB_DIR}/postinst ${TUTOR_DEB_DIR}/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_GENERATOR DEB)
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/build/;/\\\\.git/")
include(CPack)

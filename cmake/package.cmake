# A Debian package of what cmake --install puts in place (scripts/package.sh). Its dependencies
# on Debian's Qt libraries are read off the program by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vekforge)
set(CPACK_PACKAGE_VENDOR "Vek Planeforge")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching aid for the plane sections of solids")
set(CPACK_PACKAGE_DESCRIPTION "Vek Planeforge draws prisms, pyramids, the regular polyhedra, cones and
cylinders, and constructs their plane sections through three points step by step, as the
school textbook does. It comes with example lessons and speaks English, German and Russian.")
set(CPACK_PACKAGE_CONTACT "Vek Planeforge developers <dev@vekplaneforge.org>")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts (the buttons of its dialogs) in the pupils' language, when the system has them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
include(CPack)

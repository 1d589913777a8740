# `cpack -G DEB` in a build folder: the installed game as a Debian package (scripts/package.sh builds and
# checks it). Its library dependencies are read off the binary by dpkg-shlibdeps; the font is a package
# of its own that no library names.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillory)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Quillory developers")
set(CPACK_PACKAGE_CONTACT "The Quillory developers <quillory@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "casual drawing game: drag the pens onto their paths")
set(CPACK_PACKAGE_DESCRIPTION
    "Each level lays a sheet on a desk: the grey outline of a picture under a
film, and a rack with one coloured pen for each path. Drag the pens onto
their paths; they run along them and paint the sheet. Then paste the sheet
on an item, tear the film off and sell the item at auction.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/quillory/quillory)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
include(CPack)

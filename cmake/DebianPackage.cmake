# The Debian package, made by `cpack -G DEB` in a Release build folder
# (tools/package-deb.sh does both): tintwright_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tintwright)
set(CPACK_PACKAGE_VENDOR "Tintwright developers")
set(CPACK_PACKAGE_CONTACT "Tintwright developers <tintwright@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "theme designer for the Orvane file-sharing client")
set(CPACK_PACKAGE_DESCRIPTION
    "Tintwright designs a colour-and-font theme for the Orvane client: 29
colours and six font groups, a colour finder with sliders and random
colours, and one of six startup pictures. It writes the theme as Theme.txt
and can archive a theme project folder with zip.")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Directories the package creates are 0755 whatever the builder's umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Depends comes from the libraries the binary links (dpkg-shlibdeps). zip is
# only the project packager's archiver: without it everything else works.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS zip)

include(CPack)

# Installing the game in the standard places under the prefix, and a Debian package of it.
#
#   bin/schitalka
#   share/schitalka/...                               the content (build/assets)
#   share/applications/schitalka.desktop              the desktop entry
#   share/icons/hicolor/scalable/apps/schitalka.svg   its icon
#   share/doc/schitalka/README.md
#
#   cmake --install BUILD --prefix DIR
#   cd BUILD && cpack -G DEB                          schitalka_<version>_<arch>.deb, for /usr
#
# The program finds its content beside it (a build) or, installed, in share/schitalka taken
# from its own folder, so the installed tree can be moved as a whole.
include_guard(GLOBAL)
include(GNUInstallDirs)

# The content folder as seen from the program's.
file(RELATIVE_PATH _installed_assets "/prefix/${CMAKE_INSTALL_BINDIR}" "/prefix/${CMAKE_INSTALL_DATADIR}/schitalka")
target_compile_definitions(schitalka PRIVATE SCHITALKA_INSTALLED_ASSETS="${_installed_assets}")

install(TARGETS schitalka RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
if(SCHITALKA_CONTENT)
    install(DIRECTORY "${CMAKE_BINARY_DIR}/assets/" DESTINATION "${CMAKE_INSTALL_DATADIR}/schitalka")
    install(FILES "${CMAKE_BINARY_DIR}/assets/art/app_icon.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps" RENAME schitalka.svg)
endif()
install(FILES "${CMAKE_SOURCE_DIR}/tools/desktop/schitalka.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${CMAKE_SOURCE_DIR}/README.md" DESTINATION "${CMAKE_INSTALL_DOCDIR}")

# ---- the Debian package -----------------------------------------------------

file(STRINGS "${CMAKE_SOURCE_DIR}/app/cli.h" _version_line REGEX "kVersion = \"[0-9.]+\"")
string(REGEX REPLACE ".*\"([0-9.]+)\".*" "\\1" SCHITALKA_VERSION "${_version_line}")
if(NOT SCHITALKA_VERSION)
    message(FATAL_ERROR "no version found in app/cli.h")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME schitalka)
set(CPACK_PACKAGE_VERSION "${SCHITALKA_VERSION}")
set(CPACK_PACKAGE_VENDOR "Schitalka")
set(CPACK_PACKAGE_CONTACT "Schitalka developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "counting game for small children")
set(CPACK_PACKAGE_DESCRIPTION "Schitalka teaches the numbers one to ten, in Russian and in English:
counting games, number scenes, a copybook for tracing digits and
colour-by-number pictures, with voices, music, praise and balloons.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The libraries the program links (SDL2, SDL2_image, SDL2_ttf, Box2D, opusfile...) become
# the package's dependencies, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)

# Installing the game in the standard places under the prefix, and a Debian package of it.
#
#   bin/schitalka  (games/schitalka with SCHITALKA_DEBIAN)
#   share/schitalka/...                               the content (build/assets)
#   share/applications/schitalka.desktop              the desktop entry
#   share/metainfo/org.schitalka.game.metainfo.xml    what software centres show of it
#   share/icons/hicolor/{scalable,48x48,...}/apps/    its icon, SVG and PNG
#   share/man/man6/schitalka.6.gz                     the manual, made from --help
#   share/doc/schitalka/                              README, copyright, changelog
#
#   cmake --install BUILD --prefix DIR
#   cd BUILD && cpack -G DEB                          schitalka_<version>_<arch>.deb, for /usr
#
# The program finds its content beside it (a build) or, installed, in share/schitalka taken
# from its own folder, so the installed tree can be moved as a whole.
#
# SCHITALKA_DEBIAN=ON lays it out as Debian wants a game: the program in games/, and the
# font a link to the one of the package fonts-sil-andika, which becomes a dependency.
include_guard(GLOBAL)
option(SCHITALKA_DEBIAN "Install as a Debian game: games/ and the font from fonts-sil-andika" OFF)
if(SCHITALKA_DEBIAN)
    set(CMAKE_INSTALL_BINDIR games CACHE PATH "" FORCE)
endif()
include(GNUInstallDirs)

set(_desktop "${CMAKE_SOURCE_DIR}/tools/desktop")
set(_andika /usr/share/fonts/truetype/andika/Andika-Bold.ttf)

# The content folder as seen from the program's.
file(RELATIVE_PATH _installed_assets "/prefix/${CMAKE_INSTALL_BINDIR}" "/prefix/${CMAKE_INSTALL_DATADIR}/schitalka")
target_compile_definitions(schitalka PRIVATE SCHITALKA_INSTALLED_ASSETS="${_installed_assets}")

install(TARGETS schitalka RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
if(SCHITALKA_CONTENT)
    # The licence texts of the content are in the copyright file.
    set(_content_excludes PATTERN "NOTICE.txt" EXCLUDE PATTERN "*LICENSE*" EXCLUDE)
    if(SCHITALKA_DEBIAN)
        list(APPEND _content_excludes PATTERN "main.ttf" EXCLUDE)
    endif()
    install(DIRECTORY "${CMAKE_BINARY_DIR}/assets/" DESTINATION "${CMAKE_INSTALL_DATADIR}/schitalka"
        ${_content_excludes})
    if(SCHITALKA_DEBIAN)
        # Installed for /usr (the package) the link is relative, within /usr; elsewhere it
        # names the system's font.
        set(_font_dir "${CMAKE_INSTALL_DATADIR}/schitalka/fonts")
        file(RELATIVE_PATH _font_link "/usr/${_font_dir}" "${_andika}")
        install(CODE "
            set(_dir \"\${CMAKE_INSTALL_PREFIX}/${_font_dir}\")
            set(_link \"${_andika}\")
            if(CMAKE_INSTALL_PREFIX STREQUAL \"/usr\")
                set(_link \"${_font_link}\")
            endif()
            file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${_dir}\")
            file(CREATE_LINK \"\${_link}\" \"\$ENV{DESTDIR}\${_dir}/main.ttf\" SYMBOLIC)")
    endif()
    install(FILES "${CMAKE_BINARY_DIR}/assets/art/app_icon.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps" RENAME schitalka.svg)

    # PNG icons beside the SVG, and the manual from the program's own --help.
    set(_icons "${CMAKE_BINARY_DIR}/icons")
    add_custom_command(OUTPUT "${_icons}/hicolor/256x256/apps/schitalka.png"
        COMMAND "${_desktop}/icons.sh" "${CMAKE_BINARY_DIR}/assets/art/app_icon.svg" "${_icons}"
        DEPENDS "${_desktop}/icons.sh" content
        COMMENT "Writing the icons" VERBATIM)
    add_custom_target(icons ALL DEPENDS "${_icons}/hicolor/256x256/apps/schitalka.png")
    install(DIRECTORY "${_icons}/hicolor/" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor")
endif()
set(_man "${CMAKE_BINARY_DIR}/man/schitalka.6")
add_custom_command(OUTPUT "${_man}.gz"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${CMAKE_BINARY_DIR}/man"
    COMMAND "${_desktop}/manpage.sh" "$<TARGET_FILE:schitalka>" "${_man}"
    COMMAND gzip -9nf "${_man}"
    DEPENDS schitalka "${_desktop}/manpage.sh"
    COMMENT "Writing the manual page" VERBATIM)
add_custom_target(manpage ALL DEPENDS "${_man}.gz")
install(FILES "${_man}.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")

install(FILES "${_desktop}/schitalka.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${_desktop}/org.schitalka.game.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${CMAKE_SOURCE_DIR}/README.md" "${_desktop}/copyright" DESTINATION "${CMAKE_INSTALL_DOCDIR}")
if(EXISTS "${CMAKE_SOURCE_DIR}/assets/voice/NOTICE")
    install(FILES "${CMAKE_SOURCE_DIR}/assets/voice/NOTICE" DESTINATION "${CMAKE_INSTALL_DOCDIR}" RENAME NOTICE.voice)
endif()
set(_changelog "${CMAKE_BINARY_DIR}/doc/changelog.gz")
add_custom_command(OUTPUT "${_changelog}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${CMAKE_BINARY_DIR}/doc"
    COMMAND sh -c "gzip -9n < \"$0\" > \"$1\"" "${_desktop}/changelog" "${_changelog}"
    DEPENDS "${_desktop}/changelog"
    COMMENT "Compressing the changelog" VERBATIM)
add_custom_target(changelog ALL DEPENDS "${_changelog}")
install(FILES "${_changelog}" DESTINATION "${CMAKE_INSTALL_DOCDIR}")

# ---- the Debian package -----------------------------------------------------

file(STRINGS "${CMAKE_SOURCE_DIR}/app/cli.h" _version_line REGEX "kVersion = \"[0-9.]+\"")
string(REGEX REPLACE ".*\"([0-9.]+)\".*" "\\1" SCHITALKA_VERSION "${_version_line}")
if(NOT SCHITALKA_VERSION)
    message(FATAL_ERROR "no version found in app/cli.h")
endif()
file(STRINGS "${_desktop}/changelog" _changelog_top LIMIT_COUNT 1)
if(NOT _changelog_top MATCHES "^schitalka \\(${SCHITALKA_VERSION}\\) ")
    message(FATAL_ERROR "tools/desktop/changelog does not start with version ${SCHITALKA_VERSION} (app/cli.h)")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME schitalka)
set(CPACK_PACKAGE_VERSION "${SCHITALKA_VERSION}")
set(CPACK_PACKAGE_VENDOR "Schitalka")
set(CPACK_PACKAGE_CONTACT "Schitalka developers <dev@schitalka.org>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Schitalka developers <dev@schitalka.org>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://schitalka.org/")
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
if(SCHITALKA_DEBIAN)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-sil-andika)
endif()
include(CPack)

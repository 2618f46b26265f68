# Installing Brelquin as a desktop application (cmake --install), and its Debian package (cpack,
# see scripts/package).
include(GNUInstallDirs)

# The reverse-DNS name under which desktops know the program: its menu entry, icon and metainfo.
set(BRELQUIN_APP_ID io.brelquin.Brelquin)
set(BRELQUIN_HOMEPAGE https://brelquin.io/)

install(TARGETS brelquin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES resources/${BRELQUIN_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The metainfo and the manual page carry the version of project().
configure_file(${PROJECT_SOURCE_DIR}/resources/${BRELQUIN_APP_ID}.metainfo.xml.in
               ${BRELQUIN_APP_ID}.metainfo.xml @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/docs/brelquin.1.in brelquin.1 @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${BRELQUIN_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The manual page and, in the package's documentation folder, the licence in Debian's
# machine-readable copyright format and the changelog, compressed as Debian's policy asks
# (gzip -9n: the best compression, no time stamp).
set(BRELQUIN_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/brelquin)
set(copyright ${CMAKE_CURRENT_BINARY_DIR}/copyright)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
string(REGEX REPLACE "^MIT License\n\n(Copyright \\(c\\) )?([^\n]*)\n\n" "" licence_text
       "${licence}")
string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)" _ "${licence}")
set(licence_holder "${CMAKE_MATCH_1}")
string(REGEX REPLACE "\n\n" "\n.\n" licence_text "${licence_text}")
string(REGEX REPLACE "\n([^\n])" "\n \\1" licence_text " ${licence_text}")
file(WRITE ${copyright}
     "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
     "Upstream-Name: Brelquin\n"
     "Upstream-Contact: Brelquin developers <dev@brelquin.io>\n"
     "Source: ${BRELQUIN_HOMEPAGE}\n\n"
     "Files: *\n"
     "Copyright: ${licence_holder}\n"
     "License: Expat\n${licence_text}")
add_custom_command(OUTPUT brelquin.1.gz changelog.gz
    COMMAND gzip -9n -c ${CMAKE_CURRENT_BINARY_DIR}/brelquin.1 > brelquin.1.gz
    COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/packaging/debian/changelog > changelog.gz
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/brelquin.1 ${PROJECT_SOURCE_DIR}/packaging/debian/changelog
    VERBATIM)
add_custom_target(brelquin_docs ALL DEPENDS brelquin.1.gz changelog.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/brelquin.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${copyright} ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION ${BRELQUIN_DOCDIR})
foreach(size IN ITEMS 16 32 48 64 128)
    install(FILES resources/icons/${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${BRELQUIN_APP_ID}.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brelquin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Brelquin developers")
set(CPACK_PACKAGE_CONTACT "Brelquin developers <dev@brelquin.io>")
set(CPACK_PACKAGE_HOMEPAGE_URL ${BRELQUIN_HOMEPAGE})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "renumber the files of a folder")
# Debian's control file wants lines of at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION
    "Brelquin gives the picked files of one folder whole numbers as their names,\n"
    "counted up from a start number, while each file keeps its folder and\n"
    "extension. A preview shows the new names first, and no existing file is ever\n"
    "replaced. Its texts are Chinese.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_STRIP_FILES ON)
# Folders 755 and files 644/755 whatever the umask of the one who packs: the install commands give
# the files their modes, and this script the folders that CPack makes.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/package_folder_modes.cmake)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# The libraries (Qt 6 with its X11 platform plugin, which libqt6gui6 ships) come from
# dpkg-shlibdeps; what the program loads by name is added here: a CJK font for its Chinese texts
# and Qt's Chinese translations for the texts of its dialogs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk, qt6-translations-l10n")
# The free look-alikes of the Kai and Song faces that some labels ask for, and the GTK platform
# theme, through which Qt shows the desktop's own file dialog: Qt's own dialog grows with the
# square of the number of selected files.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-arphic-ukai, fonts-arphic-uming, qt6-gtk-platformtheme")
# The portal's dialog, which Qt shows only when asked (QT_QPA_PLATFORMTHEME=xdgdesktopportal) or
# in a sandbox.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qt6-xdgdesktopportal-platformtheme")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)

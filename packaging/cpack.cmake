# The Debian package, made by CPack from the install rules:
#   cpack --config build/CPackConfig.cmake   (./dev package)
# gives kemaris_<version>_<arch>.deb in the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_SOURCE_GENERATOR "")
set(CPACK_PACKAGE_NAME kemaris)
set(CPACK_PACKAGE_VENDOR "${KEMARIS_MAKER}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "find your sign in Egyptian astrology")
set(CPACK_PACKAGE_DESCRIPTION [=[
Kemaris tells you your sign in Egyptian astrology. Type your name and
pick your birth date: it shows the portrait of the deity who rules your
sign and a report on the sign, with its sacred animal, lucky colours,
compatible signs and the character of the people born under it.
.
The report can be saved as a Rich Text Format file, which any word
processor opens, or printed. The program runs on X11 and Wayland
desktops.]=])

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${KEMARIS_HOMEPAGE}")
# The shared libraries the binary really links, from dpkg-shlibdeps; and
# besides them the font the windows are laid out with where Verdana is
# missing, which has the Arabic letters too, and Qt's own translations, so
# that the file and print dialogs speak the program's language.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, qt6-translations-l10n")
# Qt's Wayland platform plugin: without it the program runs through
# XWayland on a Wayland session.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

include(CPack)

# A Debian package of the installed tree. Its Depends come from dpkg-shlibdeps on the binary,
# plus the font packages that carry the glyphs of the window's Persian text and Qt's own
# translations, which give the error report's buttons and the context menus in Persian.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME beam-deflection)
set(CPACK_PACKAGE_VENDOR "The Beam Deflection developers")
set(CPACK_PACKAGE_CONTACT "The Beam Deflection developers <beam-deflection@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "deflection of a steel beam beside the permitted deflections")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "A desktop calculator for structural engineers: from the dead, live and self-weight loads,
the moment of inertia, the span and the support condition (simply supported, fixed at
both ends, cantilever) it shows the maximum deflection under the whole load and under the
live load beside the permitted deflections span/240, span/360 and 2.5 cm. Its captions are
in Persian.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-core, fonts-dejavu-core, qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_INSTALL_DIRECTORY beam-deflection)
include(CPack)

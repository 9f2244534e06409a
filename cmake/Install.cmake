# The installed game: `cmake --install build [--prefix P]` lays out
#   P/bin/vqblackjack                      the program
#   P/lib/ARCH/vqblackjack/vqblackjack-sound.so  the sound module, loaded at the first sound
#   P/share/vqblackjack/                   Cardsets/, Skins/, translations/, README.md
#   P/share/applications/ID.desktop        the launcher
#   P/share/icons/hicolor/*/apps/ID.*      the icon, scalable and at each size
#   P/share/metainfo/ID.metainfo.xml       the software centre's description
#   P/share/man/man6/vqblackjack.6.gz      the manual page
#   P/share/doc/vqblackjack/               the copyright and change log
# and `cpack -G DEB` in the build folder packs the same files as a Debian package.
set(VQ_SCREENSHOT_URL "https://vqblackjack.org/screenshots/table.png" CACHE STRING
    "The screenshot the AppStream metadata shows")
set(desktop_out ${CMAKE_BINARY_DIR}/desktop)
configure_file(${PROJECT_SOURCE_DIR}/data/desktop/vqblackjack.desktop.in
    ${desktop_out}/${VQ_APPLICATION_ID}.desktop @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/data/desktop/vqblackjack.metainfo.xml.in
    ${desktop_out}/${VQ_APPLICATION_ID}.metainfo.xml @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/data/desktop/vqblackjack.6 ${desktop_out}/vqblackjack.6 @ONLY)

# Debian wants manual pages and change logs compressed, and reproducibly so.
find_program(GZIP_PROGRAM gzip REQUIRED)
file(WRITE ${desktop_out}/changelog
    "vqblackjack (${PROJECT_VERSION}) unstable; urgency=low\n\n"
    "  * Installable game: launcher, icon, metadata and the player's own folders.\n\n"
    " -- VQBlackJack developers <developers@vqblackjack.org>  Mon, 21 Dec 2026 00:00:00 +0000\n")
foreach(plain vqblackjack.6 changelog)
    add_custom_command(
        OUTPUT ${desktop_out}/${plain}.gz
        COMMAND ${GZIP_PROGRAM} -9nc ${desktop_out}/${plain} > ${desktop_out}/${plain}.gz
        DEPENDS ${desktop_out}/${plain}
        VERBATIM)
endforeach()
add_custom_target(vq_desktop_files ALL
    DEPENDS ${desktop_out}/vqblackjack.6.gz ${desktop_out}/changelog.gz)

# Everything the rules below install, built by one target: scripts/play.sh
# builds it, so that `cmake --install` works after it (the game target alone
# leaves out the installed program's name and the deck importer).
add_custom_target(vq_installed)
add_dependencies(vq_installed vq_game vqblackjack vq_sound_output vqblackjack-import-deck
    vq_desktop_files vq_icon)

install(TARGETS vqblackjack RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS vq_sound_output LIBRARY DESTINATION ${VQ_INSTALL_MODULEDIR})
install(DIRECTORY ${VQ_PROGRAM_DIR}/Cardsets ${VQ_PROGRAM_DIR}/Skins
    DESTINATION ${CMAKE_INSTALL_DATADIR}/vqblackjack)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/vqblackjack)
install(FILES ${desktop_out}/${VQ_APPLICATION_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${desktop_out}/${VQ_APPLICATION_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${VQ_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor
    FILES_MATCHING PATTERN "*.png" PATTERN "*.svg")
install(FILES ${desktop_out}/vqblackjack.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/copyright ${desktop_out}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vqblackjack)

set(CPACK_PACKAGE_NAME vqblackjack)
set(CPACK_PACKAGE_VENDOR "The VQBlackJack developers")
set(CPACK_PACKAGE_CONTACT "VQBlackJack developers <developers@vqblackjack.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "single-player blackjack against the dealer")
set(CPACK_PACKAGE_DESCRIPTION "Play rounds of blackjack against the dealer (deal, hit, hold,
double down) while the cards slide and flip on the felt; pick decks, card
backs, skins, table colours and card speed, and compete for a top-5 list.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY vqblackjack)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The runtime dependencies come from the binary itself (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The desktop's card themes show up in Select Deck when installed.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS kdegames-card-data-kf5)
# The toolkit's own words (its dialogs' buttons) in the player's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The game installs into bin/ like any program of a prefix, where Debian's own
# games use /usr/games; the override says that this is meant.
install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/lintian-overrides
    DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME vqblackjack)
include(CPack)

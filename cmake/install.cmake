# The game looks for its content at ../share/halfdozen/content from its program, so an installed tree can be moved.
install(TARGETS halfdozen DESTINATION bin)
install(DIRECTORY content DESTINATION share/halfdozen PATTERN README.md EXCLUDE)
install(FILES packaging/halfdozen.desktop DESTINATION share/applications)
install(FILES content/art/icons/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME halfdozen.svg)
install(FILES content/fonts/Dosis-LICENSE.txt content/fonts/Quicksand-LICENSE.txt DESTINATION share/doc/halfdozen)

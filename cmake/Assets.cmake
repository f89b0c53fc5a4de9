# Programs look for their assets in ../share/tessivar, in the build tree as in an installation.
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/share)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/share/tessivar SYMBOLIC)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION share/tessivar
    REGEX "/assets/(node_modules|\\.npmrc|package(-lock)?\\.json)$" EXCLUDE)

# Of the icon package an installation needs the figures, and the note of their author and licence.
set(figures node_modules/@iconify-json/game-icons)
install(FILES ${PROJECT_SOURCE_DIR}/assets/${figures}/icons.json ${PROJECT_SOURCE_DIR}/assets/${figures}/info.json
    DESTINATION share/tessivar/${figures})

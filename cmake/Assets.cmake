# Programs look for their assets in ../share/tessivar, in the build tree as in an installation.
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/share)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/share/tessivar SYMBOLIC)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION share/tessivar)

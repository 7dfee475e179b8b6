# `cmake --install build/release --prefix DIR` lays the game out as the program expects to find it (FindAssetsFolder):
# DIR/bin beside DIR/share/vaskholm/assets. The developer tools stay in the build folder.

install(TARGETS vaskholm vaskholm-server RUNTIME DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets/ DESTINATION share/vaskholm/assets PATTERN .cooked EXCLUDE)
install(FILES ${PROJECT_BINARY_DIR}/assets/sprites/Title/icon.png
    DESTINATION share/icons/hicolor/256x256/apps RENAME vaskholm.png)

# The entry names the program and icon by their full paths, so that it works from a prefix outside PATH as well.
# Those are known only when installing, since --prefix may differ from the configured prefix.
set(desktop_entry ${PROJECT_BINARY_DIR}/vaskholm.desktop)
install(CODE "
    set(VASK_INSTALLED_BIN \"\${CMAKE_INSTALL_PREFIX}/bin\")
    set(VASK_INSTALLED_ICON \"\${CMAKE_INSTALL_PREFIX}/share/icons/hicolor/256x256/apps/vaskholm.png\")
    configure_file(${CMAKE_CURRENT_LIST_DIR}/install/vaskholm.desktop.in ${desktop_entry} @ONLY)
")
install(FILES ${desktop_entry} DESTINATION share/applications)

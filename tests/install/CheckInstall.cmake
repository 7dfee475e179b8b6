# cmake -DBUILD=DIR -DPREFIX=DIR -P CheckInstall.cmake: installs the build into PREFIX and checks what a player gets.

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} OUTPUT_QUIET RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "the install failed")
endif()

set(entry ${PREFIX}/share/applications/vaskholm.desktop)
foreach(file bin/vaskholm bin/vaskholm-server share/vaskholm/assets/settings.json share/vaskholm/assets/sprites/index.json
        share/icons/hicolor/256x256/apps/vaskholm.png share/applications/vaskholm.desktop)
    if(NOT EXISTS ${PREFIX}/${file})
        message(SEND_ERROR "the install has no ${file}")
    endif()
endforeach()
foreach(file bin/vaskholm-playtest bin/vaskholm-bench bin/vaskholm-fuzz bin/vaskholm-cook share/vaskholm/assets/.cooked)
    if(EXISTS ${PREFIX}/${file})
        message(SEND_ERROR "the install should not hold ${file}")
    endif()
endforeach()

# The entry must start the installed program and show the installed icon, wherever the prefix is.
file(READ ${entry} text)
foreach(line "Exec=${PREFIX}/bin/vaskholm" "Icon=${PREFIX}/share/icons/hicolor/256x256/apps/vaskholm.png")
    string(FIND "${text}" "${line}\n" at)
    if(at EQUAL -1)
        message(SEND_ERROR "the desktop entry lacks the line ${line}")
    endif()
endforeach()
execute_process(COMMAND desktop-file-validate ${entry} RESULT_VARIABLE invalid)
if(invalid)
    message(SEND_ERROR "desktop-file-validate rejects the entry")
endif()

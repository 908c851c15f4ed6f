# cmake --install: the program folder under lib/listrel (the program keeps
# its data next to itself), a command in bin, and the desktop entry and
# file type that let a double-click on a grocery list open it.

include(GNUInstallDirs)
set(LISTREL_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/listrel)

install(TARGETS listrel listrel-tool RUNTIME DESTINATION ${LISTREL_INSTALL_DIR})
install(FILES ${LISTREL_LANGUAGE_FILE} DESTINATION ${LISTREL_INSTALL_DIR})
install(FILES ${LISTREL_FOOD_TABLE_FILE} DESTINATION ${LISTREL_INSTALL_DIR})
install(DIRECTORY ${LISTREL_PROGRAM_DIR}/help DESTINATION ${LISTREL_INSTALL_DIR})
install(FILES data/listrel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/listrel-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME listrel.xml)
install(FILES data/listrel.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps)

install(CODE "
    set(dir \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
    # The starter catalogue, unless a database is there already.
    if(NOT EXISTS \"\${dir}/${LISTREL_INSTALL_DIR}/database.dat\")
        execute_process(COMMAND \"$<TARGET_FILE:listrel-tool>\" make-database
            \"${CMAKE_CURRENT_SOURCE_DIR}/data/starter_catalogue.txt\" \"\${dir}/${LISTREL_INSTALL_DIR}/database.dat\"
            COMMAND_ERROR_IS_FATAL ANY)
    endif()
    file(MAKE_DIRECTORY \"\${dir}/${CMAKE_INSTALL_BINDIR}\")
    file(CREATE_LINK \"../${LISTREL_INSTALL_DIR}/listrel\" \"\${dir}/${CMAKE_INSTALL_BINDIR}/listrel\" SYMBOLIC)
    file(CREATE_LINK \"../${LISTREL_INSTALL_DIR}/listrel-tool\" \"\${dir}/${CMAKE_INSTALL_BINDIR}/listrel-tool\" SYMBOLIC)
    find_program(update_mime update-mime-database)
    if(update_mime AND NOT \"\$ENV{DESTDIR}\")
        execute_process(COMMAND \"\${update_mime}\" \"\${dir}/${CMAKE_INSTALL_DATADIR}/mime\")
    endif()
    find_program(update_desktop update-desktop-database)
    if(update_desktop AND NOT \"\$ENV{DESTDIR}\")
        execute_process(COMMAND \"\${update_desktop}\" \"\${dir}/${CMAKE_INSTALL_DATADIR}/applications\")
    endif()
")

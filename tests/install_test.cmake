# Installs into a fresh prefix twice and checks what a desktop needs to open
# a grocery list with a double-click, and that a reinstall keeps the database.
set(prefix "${WORK_DIR}/prefix")
file(REMOVE_RECURSE "${prefix}")

function(install_once)
    execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}"
        RESULT_VARIABLE failed OUTPUT_QUIET ERROR_QUIET)
    if(failed)
        message(FATAL_ERROR "cmake --install failed")
    endif()
endfunction()

install_once()
foreach(file lib/listrel/listrel lib/listrel/language.lng lib/listrel/table.dat lib/listrel/help/index.html lib/listrel/database.dat
             bin/listrel share/applications/listrel.desktop share/mime/packages/listrel.xml)
    if(NOT EXISTS "${prefix}/${file}")
        message(FATAL_ERROR "missing after install: ${file}")
    endif()
endforeach()
file(READ "${prefix}/share/applications/listrel.desktop" desktop)
if(NOT desktop MATCHES "MimeType=application/x-listrel-grocery-list;" OR NOT desktop MATCHES "Exec=listrel %f")
    message(FATAL_ERROR "the desktop entry does not open grocery lists")
endif()
file(READ "${prefix}/share/mime/packages/listrel.xml" mime)
if(NOT mime MATCHES "pattern=\"\\*\\.glx\" case-sensitive=\"true\"")
    message(FATAL_ERROR "the file type does not claim *.glx")
endif()

file(WRITE "${prefix}/lib/listrel/database.dat" "the user's own data")
install_once()
file(READ "${prefix}/lib/listrel/database.dat" kept)
if(NOT kept STREQUAL "the user's own data")
    message(FATAL_ERROR "a reinstall replaced the database")
endif()
message(STATUS "install layout ok")

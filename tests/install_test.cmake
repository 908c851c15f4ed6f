# SPDX-License-Identifier: GPL-3.0-or-later
# Installs into a fresh prefix and checks the layout the program looks for
# (the programs in bin, the shipped files in share/listrel) and what a
# desktop needs to open a grocery list with a double-click and to describe
# the program in a software centre. The user's own files are never part of
# an install.
set(prefix "${WORK_DIR}/prefix")
set(app_id io.github.tolmalistrel.Listrel)
file(REMOVE_RECURSE "${prefix}")

execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}"
    RESULT_VARIABLE failed OUTPUT_QUIET ERROR_QUIET)
if(failed)
    message(FATAL_ERROR "cmake --install failed")
endif()
foreach(file bin/listrel bin/listrel-tool
             share/listrel/language.lng share/listrel/starter.dat share/listrel/table.dat share/listrel/help/index.html
             share/listrel/help/style.css share/listrel/help/en/index.html share/listrel/help/de/index.html
             share/listrel/help/en/images/main-grocery.png share/man/man1/listrel-tool.1.gz
             share/applications/${app_id}.desktop share/metainfo/${app_id}.metainfo.xml
             share/mime/packages/listrel.xml
             share/icons/hicolor/48x48/apps/listrel.png share/icons/hicolor/64x64/apps/listrel.png
             share/icons/hicolor/128x128/apps/listrel.png share/icons/hicolor/scalable/apps/listrel.svg
             share/man/man1/listrel.1.gz share/doc/listrel/copyright)
    if(NOT EXISTS "${prefix}/${file}")
        message(FATAL_ERROR "missing after install: ${file}")
    endif()
endforeach()
file(GLOB_RECURSE databases "${prefix}/*database.dat")
if(databases)
    message(FATAL_ERROR "an install holds a user's database: ${databases}")
endif()
file(READ "${prefix}/share/applications/${app_id}.desktop" desktop)
if(NOT desktop MATCHES "MimeType=application/x-listrel-grocery-list;" OR NOT desktop MATCHES "Exec=listrel %f")
    message(FATAL_ERROR "the desktop entry does not open grocery lists")
endif()
if(NOT desktop MATCHES "MimeType=[^\n]*application/x-listrel-recipes;" OR NOT desktop MATCHES "MimeType=[^\n]*text/x-mealmaster;")
    message(FATAL_ERROR "the desktop entry does not open recipe files")
endif()
# The program reads recipes from web pages, but every browser opens them: the desktop is not told.
if(desktop MATCHES "text/html|application/xhtml")
    message(FATAL_ERROR "the desktop entry claims web pages")
endif()
file(READ "${prefix}/share/mime/packages/listrel.xml" mime)
# The program takes its files in any letter case; so does the desktop.
if(NOT mime MATCHES "pattern=\"\\*\\.glx\"" OR mime MATCHES "case-sensitive=\"true\"")
    message(FATAL_ERROR "the file type does not claim *.glx in any letter case")
endif()
if(NOT mime MATCHES "pattern=\"\\*\\.rdat\"" OR NOT mime MATCHES "pattern=\"\\*\\.mmf\"")
    message(FATAL_ERROR "the file types do not claim *.rdat and *.mmf")
endif()
file(READ "${prefix}/share/metainfo/${app_id}.metainfo.xml" metainfo)
if(NOT metainfo MATCHES "<id>${app_id}</id>"
   OR NOT metainfo MATCHES "<launchable type=\"desktop-id\">${app_id}.desktop</launchable>")
    message(FATAL_ERROR "the metainfo does not name the program's id and its menu entry")
endif()
foreach(type application/x-listrel-grocery-list application/x-listrel-recipes text/x-mealmaster)
    if(NOT metainfo MATCHES "<mediatype>${type}</mediatype>")
        message(FATAL_ERROR "the metainfo does not name the file type ${type}")
    endif()
endforeach()
if(metainfo MATCHES "text/html|application/xhtml" OR mime MATCHES "text/html|\\*\\.html?\"")
    message(FATAL_ERROR "the metainfo or the file types claim web pages")
endif()
message(STATUS "install layout ok")

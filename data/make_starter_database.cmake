# Run with cmake -P. Creates DATABASE from CATALOGUE with LISTREL_TOOL unless
# DATABASE exists; an existing database is left alone.
if(EXISTS "${DATABASE}")
    return()
endif()
execute_process(
    COMMAND "${LISTREL_TOOL}" make-database "${CATALOGUE}" "${DATABASE}"
    RESULT_VARIABLE result
)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "Could not build the starter database ${DATABASE}")
endif()
message(STATUS "Created the starter database ${DATABASE}")

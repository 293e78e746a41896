# Run by `cmake --install` once the desktop files are in place: a file manager finds the types
# of files in the prefix's MIME database and the program that opens them in the applications
# cache, so both are made afresh from what is installed. A staged install (DESTDIR) leaves that
# to the system's packaging, whose triggers do it.
if(NOT "$ENV{DESTDIR}" STREQUAL "")
    return()
endif()
set(data "${CMAKE_INSTALL_PREFIX}/${BM_DESKTOP_DATADIR}")

function(bm_update_database tool)
    find_program(program ${tool} NO_CACHE)
    if(NOT program)
        message(STATUS "${tool} is not installed: file managers see the program's types once "
                       "it has run on ${ARGN}")
        return()
    endif()
    execute_process(COMMAND ${program} ${ARGN} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${tool} ${ARGN} failed (${result})")
    endif()
endfunction()

bm_update_database(update-mime-database "${data}/mime")
bm_update_database(update-desktop-database "${data}/applications")

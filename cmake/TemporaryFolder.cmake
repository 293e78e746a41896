# The tests' temporary folder, run as a test of its own (cmake -D MODE=... -D FOLDER=... -P):
#   MODE=empty  makes FOLDER afresh, empty, before every other test;
#   MODE=check  fails, naming what is in FOLDER, unless the tests left it empty.
# What a check finds stays there to be looked at; the next run's first test removes it.
if(NOT FOLDER)
    message(FATAL_ERROR "FOLDER is not set")
endif()
if(MODE STREQUAL "empty")
    # A folder a test made unwritable and left behind must not stop the next run.
    if(IS_DIRECTORY "${FOLDER}")
        file(CHMOD_RECURSE "${FOLDER}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    endif()
    file(REMOVE_RECURSE "${FOLDER}")
    file(MAKE_DIRECTORY "${FOLDER}")
elseif(MODE STREQUAL "check")
    if(NOT IS_DIRECTORY "${FOLDER}")
        message(FATAL_ERROR "${FOLDER} is gone: a test removed the tests' temporary folder")
    endif()
    # Hidden names, sockets and dangling links are matched too.
    file(GLOB left LIST_DIRECTORIES true RELATIVE "${FOLDER}" "${FOLDER}/*")
    if(left)
        list(LENGTH left count)
        list(JOIN left "\n  " names)
        message(FATAL_ERROR "the tests left ${count} item(s) in ${FOLDER}:\n  ${names}")
    endif()
else()
    message(FATAL_ERROR "MODE must be empty or check, not \"${MODE}\"")
endif()

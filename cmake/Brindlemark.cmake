# Common settings of every target, written once.

# The folder of the program in the build tree: the executable, the dialog bundle and the data
# folder lie side by side there, as they do under the install prefix.
set(BM_PROGRAM_DIR ${CMAKE_BINARY_DIR}/bin)

# Every test runs with one temporary folder (TMPDIR) under the build tree, which a first test
# empties and a last one must find empty (tests/CMakeLists.txt): a test that leaves a scratch
# file behind fails the run. Every add_test and bm_test gives its tests these properties; they
# hold no list, so that gtest_discover_tests passes them on whole.
set(BM_TEST_TMPDIR ${CMAKE_BINARY_DIR}/tmp)
set(BM_TEST_PROPERTIES ENVIRONMENT_MODIFICATION "TMPDIR=set:${BM_TEST_TMPDIR}"
    FIXTURES_REQUIRED TemporaryFolder)

if(BM_SANITIZE)
    set(BM_SANITIZER_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
endif()

function(bm_settings target)
    # __FILE__ names sources from src/, as the error log reports them.
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-multichar
                           -fmacro-prefix-map=${CMAKE_SOURCE_DIR}/src/=)
    if(BM_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
    if(BM_SANITIZE)
        target_compile_options(${target} PRIVATE ${BM_SANITIZER_FLAGS})
        target_link_options(${target} PRIVATE ${BM_SANITIZER_FLAGS})
    endif()
endfunction()

# bm_library(Name SOURCES a.cpp ... [LINKS dep ...])
# A static library whose includes are rooted at src/.
function(bm_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
    bm_settings(${name})
    if(BM_SANITIZE)
        target_link_options(${name} INTERFACE ${BM_SANITIZER_FLAGS})
    endif()
endfunction()

# bm_header_library(Name [LINKS dep ...]): a folder of headers only.
function(bm_header_library name)
    cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_LINKS})
endfunction()

# bm_test(Name SOURCES a.cpp ... [LINKS dep ...] [DISPLAY])
# One GoogleTest executable; DISPLAY runs it under a virtual X server of its own (each test
# process gets one, whatever display the caller has), with the CTest label "display".
function(bm_test name)
    cmake_parse_arguments(ARG "DISPLAY" "" "SOURCES;LINKS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${ARG_LINKS} GTest::gtest GTest::gtest_main GTest::gmock)
    target_compile_definitions(${name} PRIVATE BM_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data")
    bm_settings(${name})
    # One variable only: a list here would be split into separate test properties. The test
    # command sets UBSAN_OPTIONS for every test it runs.
    set(environment "ASAN_OPTIONS=detect_leaks=1")
    if(ARG_DISPLAY)
        set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR
                              "${CMAKE_SOURCE_DIR}/tools/with-xvfb.sh")
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                             PROPERTIES LABELS display ENVIRONMENT "${environment}"
                             ${BM_TEST_PROPERTIES})
    else()
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                             PROPERTIES ENVIRONMENT "${environment}" ${BM_TEST_PROPERTIES})
    endif()
endfunction()

# bm_test_layouts(Name SOURCE file.r MACRO NAME COMMENT text TESTS test ...)
# Compiles a test's resources from their text form (SOURCE, under tests/data) with the resource
# compiler into Name.rsrc in the build folder, and gives each test its path as the macro.
function(bm_test_layouts name)
    cmake_parse_arguments(ARG "" "SOURCE;MACRO;COMMENT" "TESTS" ${ARGN})
    set(output ${CMAKE_CURRENT_BINARY_DIR}/${name}.rsrc)
    set(source ${CMAKE_SOURCE_DIR}/tests/data/${ARG_SOURCE})
    add_custom_command(OUTPUT ${output}
        COMMAND rescompile -o ${output} ${source}
        DEPENDS rescompile ${source}
        COMMENT "Compiling ${ARG_COMMENT}"
        VERBATIM)
    add_custom_target(${name} DEPENDS ${output})
    foreach(test ${ARG_TESTS})
        target_compile_definitions(${test} PRIVATE ${ARG_MACRO}="${output}")
        add_dependencies(${test} ${name})
    endforeach()
endfunction()

# Adds each listed folder; a listed folder without a CMakeLists.txt stops the configuration, so
# a misspelled or missing folder cannot drop out of the build unseen. List folders as they come.
function(bm_subdirectories)
    foreach(dir ${ARGN})
        if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
            message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}/${dir} is listed but has no CMakeLists.txt")
        endif()
        add_subdirectory(${dir})
    endforeach()
endfunction()

# The sanitizer build: every target of the tree, C and C++, checked by AddressSanitizer
# (with LeakSanitizer) and UndefinedBehaviorSanitizer; undefined behaviour ends the process
# like a memory error does. scripts/test.sh builds this way; the run command and the
# benchmarks build without it.
option(VALKORN_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer (tests abort on a finding)" OFF)

# valkorn_test_sanitizer_options(<test> [ASAN options] [UBSAN options] [LSAN options])
#
# Options of one test on top of the common ones (a later option of the same name wins),
# for a test that needs the runtime to behave differently, such as one whose child
# processes crash on purpose; called where the test is registered, with a comment that
# says why. Nothing unless VALKORN_SANITIZE is on.
function(valkorn_test_sanitizer_options test)
    cmake_parse_arguments(arg "" "ASAN;UBSAN;LSAN" "" ${ARGN})
    if(NOT VALKORN_SANITIZE)
        return()
    endif()
    foreach(tool ASAN UBSAN LSAN)
        if(arg_${tool})
            set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT
                         "${tool}_OPTIONS=${VALKORN_${tool}_OPTIONS}:${arg_${tool}}")
        endif()
    endforeach()
endfunction()

set(VALKORN_SANITIZER_ENVIRONMENT "")
if(NOT VALKORN_SANITIZE)
    return()
endif()
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    message(FATAL_ERROR "VALKORN_SANITIZE is made for GCC; the fuzz targets have their own clang tree")
endif()

add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)

# Processes that are not instrumented themselves but load one of our libraries (the
# simulated control unit's Python loads libcanlib.so) need the runtime loaded first.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libasan.so
                OUTPUT_VARIABLE VALKORN_ASAN_RUNTIME OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(VALKORN_ASAN_RUNTIME "${VALKORN_ASAN_RUNTIME}" REALPATH)
set(VALKORN_ASAN_RUNTIME "${VALKORN_ASAN_RUNTIME}" CACHE INTERNAL "")

# Leaks of the platform's libraries at exit (fonts, GL drivers) are theirs, listed in the
# suppressions file; everything else that leaks fails the test.
set(VALKORN_ASAN_OPTIONS "detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1")
set(VALKORN_UBSAN_OPTIONS "print_stacktrace=1:halt_on_error=1")
set(VALKORN_LSAN_OPTIONS "suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp:print_suppressions=0")
set(VALKORN_SANITIZER_ENVIRONMENT
    "ASAN_OPTIONS=${VALKORN_ASAN_OPTIONS}"
    "UBSAN_OPTIONS=${VALKORN_UBSAN_OPTIONS}"
    "LSAN_OPTIONS=${VALKORN_LSAN_OPTIONS}"
)

# Shared build settings and helpers for every target of the tree.

set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTORCC ON)

add_compile_options(
    "$<$<COMPILE_LANGUAGE:CXX>:-Wall;-Wextra>"
    "$<$<COMPILE_LANGUAGE:C>:-Wall;-Wextra>"
)
if(VALKORN_WERROR)
    add_compile_options(-Werror)
endif()
add_compile_definitions(
    QT_NO_MESSAGELOGCONTEXT
    QT_DISABLE_DEPRECATED_BEFORE=0x050F00
    QT_USE_QSTRINGBUILDER
)

# LLVM's linker links a library or test in a third of the time of binutils' ld.bfd (the
# core library under the sanitizers: 2.1 s against 7.2 s), and the tree links some 150
# times. Where it is missing, the default linker does the same job.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld VALKORN_HAVE_LLD)
if(VALKORN_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
endif()

# The test case build folder is baked into every test object and defeats the compiler
# cache across clones; only QFINDTESTDATA uses it, and our tests locate their data
# through VALKORN_TEST_DATA instead.
if(TARGET Qt5::Test)
    get_target_property(_valkorn_test_defs Qt5::Test INTERFACE_COMPILE_DEFINITIONS)
    if(_valkorn_test_defs)
        list(FILTER _valkorn_test_defs EXCLUDE REGEX "^QT_TESTCASE_BUILDDIR")
        set_target_properties(Qt5::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS "${_valkorn_test_defs}")
    endif()
endif()

# valkorn_add_test(<name> SOURCES ... [LIBRARIES ...] [GUI] [HEAVY] [RELEASE] [TIMEOUT s] [DATA dir] [ARGS ...])
#
# One Qt Test executable registered with CTest. Pure-logic tests run on the offscreen
# platform; GUI tests each under a virtual X server of their own (cmake/xserver.sh), so
# that they run side by side without taking each other's keyboard focus. Every test gets
# a home and XDG folders of its own below the build folder, so nothing touches the user's
# files. A test that computes most of its time (every GUI test, and those marked HEAVY)
# claims one of the places for such tests that scripts/test.sh gives CTest (docs/ci.md).
# RELEASE marks a check of the build that ships (valkorn_release_check).
function(valkorn_add_test name)
    # WRAPPER: a command that runs the test program, given its path and arguments after its own.
    cmake_parse_arguments(arg "GUI;HEAVY;RELEASE" "TIMEOUT;DATA" "SOURCES;LIBRARIES;ARGS;WRAPPER" ${ARGN})
    add_executable(${name} ${arg_SOURCES})
    # Qt Test's private side: the check of QML warnings (tests/support/qmlwarnings.h).
    target_link_libraries(${name} PRIVATE Qt5::Test Qt5::TestPrivate ${arg_LIBRARIES})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
    if(arg_DATA)
        target_compile_definitions(${name} PRIVATE VALKORN_TEST_DATA="${arg_DATA}")
    endif()
    # Qt Test stops logging after 2,000 warnings; the window tests' programs log that many
    # (network errors of the maker's unreachable services, parameter notes at every language
    # switch) long before their last functions, whose failures then came without a word.
    set(log_arguments -maxwarnings 100000)
    if(arg_GUI)
        # Window tests wait for the QML animations to run out and the window to come to rest
        # (tests/support/qmlanimations.h, screenaudit.h).
        target_link_libraries(${name} PRIVATE Qt5::QmlPrivate Qt5::QuickPrivate)
        # Their QTRY macros wait longer than Qt Test's 5 s (tests/support/windowwaits.h).
        target_compile_options(${name} PRIVATE
            "$<$<COMPILE_LANGUAGE:CXX>:SHELL:-include ${PROJECT_SOURCE_DIR}/tests/support/windowwaits.h>")
        add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/cmake/xserver.sh ${arg_WRAPPER} $<TARGET_FILE:${name}>
                 ${log_arguments} ${arg_ARGS})
    else()
        add_test(NAME ${name} COMMAND ${arg_WRAPPER} $<TARGET_FILE:${name}> ${log_arguments} ${arg_ARGS})
    endif()
    valkorn_test_environment(${name} ${arg_GUI})
    if(arg_TIMEOUT)
        valkorn_test_timeout(${name} ${arg_TIMEOUT})
    endif()
    if(arg_HEAVY)
        set_tests_properties(${name} PROPERTIES RESOURCE_GROUPS "heavy:1")
    endif()
    if(arg_RELEASE)
        valkorn_release_check(${name} ${name})
    endif()
endfunction()

# valkorn_test_folder(<target> <folder>): a test run from a folder of its own below bin/,
# where it puts the stand-in tools it starts. The program starts its document host from its
# own folder, so the real one goes there too: any test may meet a downloaded provider or
# structure model.
function(valkorn_test_folder target folder)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin/${folder})
    add_dependencies(${target} valkorn-documenthost)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:valkorn-documenthost> $<TARGET_FILE_DIR:${target}>)
endfunction()

# valkorn_release_check(<test> [<target> ...]): a test whose result can differ in the build
# that ships (optimised, without the sanitizers' checks and instrumentation): the program
# itself as it starts and runs, and the fuzz target that only the plain tree builds. It
# gets the CTest label "release", and the targets it needs join valkorn-release-checks, all
# that CI's Release half builds on a machine with three cores (.ci/run, docs/ci.md; with
# two or fewer it has no Release half); every other test there repeats one of the
# sanitizer half.
function(valkorn_release_check test)
    set_property(TEST ${test} APPEND PROPERTY LABELS release)
    set_property(GLOBAL APPEND PROPERTY VALKORN_RELEASE_CHECK_TARGETS ${ARGN})
endfunction()

# CTest's limit for a test is what ends one that hangs; a test that passes never comes near
# it on the machine it runs on. A machine with few cores runs the same tests with less of a
# core each (scripts/test.sh runs two to three per core), so scripts/test.sh scales every
# limit with VALKORN_TEST_TIME_SCALE there. valkorn_test_timeout(<test> <seconds>) sets a
# test's limit at this machine's scale.
set(VALKORN_TEST_TIME_SCALE 1 CACHE STRING "Factor for every test's CTest limit (scripts/test.sh sets it from the cores)")
function(valkorn_test_timeout test seconds)
    math(EXPR scaled "${seconds} * ${VALKORN_TEST_TIME_SCALE}")
    set_tests_properties(${test} PROPERTIES TIMEOUT ${scaled})
endfunction()

# Each test gets a virtual CAN bus of its own, named after the build folder and the test, so
# that tests running side by side, two trees' runs at once, or the program beside a test run
# never see each other's frames.
string(MD5 _valkorn_canbus_prefix "${CMAKE_BINARY_DIR}")
string(SUBSTRING "${_valkorn_canbus_prefix}" 0 8 _valkorn_canbus_prefix)

# valkorn_test_environment(<test> <gui>): the environment every registered test runs in.
function(valkorn_test_environment test gui)
    set(home ${CMAKE_BINARY_DIR}/testhome/${test})
    # Temporary files and the runtime folder (which must be the user's alone) stay there too.
    file(MAKE_DIRECTORY ${home}/tmp ${home}/runtime)
    file(CHMOD ${home}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    set(env
        HOME=${home}
        XDG_CONFIG_HOME=${home}/config
        XDG_DATA_HOME=${home}/data
        XDG_CACHE_HOME=${home}/cache
        XDG_RUNTIME_DIR=${home}/runtime
        TMPDIR=${home}/tmp
        QML_DISABLE_DISK_CACHE=1
        VALKORN_CANBUS=${_valkorn_canbus_prefix}-${test}
        # Qt Test ends a test function after 300 s of its own; a window test's function that
        # walks several rows on a busy machine has passed that. CTest's limit (below, or the
        # test's own) is what ends a hung test.
        QTEST_FUNCTION_TIMEOUT=1800000
    )
    if(NOT gui)
        # The offscreen platform draws with OpenGL through GLX wherever an X display is named
        # (CTest runs under xvfb-run), which loads Mesa's driver, and Mesa unloads it before
        # the process ends: what the driver keeps then has no module name that a suppression
        # could match, and the leak check at exit fails the test on the memory of whichever
        # driver the machine has. Without GLX these tests draw with Qt Quick's software
        # renderer, load no driver, and keep LeakSanitizer for our own code, as do the
        # programs they start, which inherit the environment (tests/leakcheck.sh).
        list(APPEND env QT_QPA_PLATFORM=offscreen QT_QPA_OFFSCREEN_NO_GLX=1)
    else()
        # Mesa's software renderer starts a thread per core for every window; a dozen window
        # tests side by side then kept far more threads running than there are cores, and
        # each test's own threads (the program's, its tools', its simulated units') waited
        # behind them. Two each draw a test's window in time.
        list(APPEND env LP_NUM_THREADS=2)
    endif()
    list(APPEND env ${VALKORN_SANITIZER_ENVIRONMENT})
    set_tests_properties(${test} PROPERTIES ENVIRONMENT "${env}")
    valkorn_test_timeout(${test} 600)
    # Tests that draw through Mesa: Mesa unloads its LLVM before the process ends, so
    # LeakSanitizer can no longer name what LLVM keeps, and the exit code would carry Mesa's
    # leftovers. Every other check stays on; leaks are looked for in the other tests.
    if(gui)
        valkorn_test_sanitizer_options(${test} ASAN detect_leaks=0)
        # A window test computes most of its time (Qt Quick, Mesa's software renderer): it
        # claims one of the places for heavy tests that scripts/test.sh gives CTest, so that
        # no more of them run at once than the cores carry. A plain ctest without that
        # resource file ignores the claim.
        set_tests_properties(${test} PROPERTIES RESOURCE_GROUPS "heavy:1")
    endif()
    valkorn_test_schedule(${test})
endfunction()

# The order in which CTest starts the tests. scripts/test.sh runs several tests per
# processor, since most of them spend their time waiting: for a control unit's or a link's
# time-outs, for a peer, for a window to settle. The long ones start first, longest first
# (their seconds in the sanitizer build, as measured), so that none of them begins at the
# end of a run and goes on alone; the others follow in their order. No test claims more
# than one of CTest's places: CTest fills a freed place with the next test that fits, so a
# test that needs two would wait behind every short one until the end of the run.
set(VALKORN_TEST_COSTS
    tst_demowalk 400 tst_parameterupload 280 tst_diagnosticsshell 192 tst_firmwareupdateservice 158
    tst_dtsclient 143
    tst_parameterwriteflow 126 tst_parameterscreen 87 tst_diagnosticsreport 81 tst_toolkitqml 81
    tst_bodymodels 81 tst_diagnosticsscreens 74 tst_dtswrites 67 tst_vehicleselectionwindow 65
    tst_kvaserdiscovery 58 tst_parameterwrites 56 tst_ecuinfotool 55 tst_languages 54
    tst_firmwarescreen 50 tst_profilesettings 48 tst_testerlibrary 46 tst_profileservice 44
    tst_controlunitviews 43 tst_canviewerscreens 35 tst_keptfiles 33
    tst_parameterdialogs 39 tst_parameteridentification 32 tst_ecuflashertool 27 tst_requestfailures 21
    tst_orvocontrolitem 20 tst_pendingrequests 20 tst_canmonitortool 19 tst_toolkitcloudqml 18
    tst_vehiclemodelparameters 16 tst_truckcandecoders 14 tst_vehicleselection 14
    tst_shellcontrols 13 tst_eventloggerservice 11 tst_signin 11 tst_kvaservehicles 10
    tst_desktopprogram 10
)

function(valkorn_test_schedule test)
    list(FIND VALKORN_TEST_COSTS ${test} index)
    if(index GREATER -1)
        math(EXPR index "${index} + 1")
        list(GET VALKORN_TEST_COSTS ${index} cost)
        set_tests_properties(${test} PROPERTIES COST ${cost})
    endif()
endfunction()

# Fuzz targets (libFuzzer) build only in a tree of their own, configured with clang and
# VALKORN_BUILD_FUZZERS=ON (scripts/fuzz.sh); every target there is instrumented for
# coverage and checked by AddressSanitizer and UndefinedBehaviorSanitizer.
option(VALKORN_BUILD_FUZZERS "Build the libFuzzer targets (clang only)" OFF)
if(VALKORN_BUILD_FUZZERS)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "VALKORN_BUILD_FUZZERS needs clang (CC=clang-16 CXX=clang++-16)")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# valkorn_add_fuzzer(<name> SOURCES ... [LIBRARIES ...] [SEEDS folder]): a libFuzzer
# executable, nothing unless VALKORN_BUILD_FUZZERS is on. Not registered with CTest: fuzzing
# runs for a bounded time by hand or from scripts/fuzz.sh, which starts from the inputs of
# the SEEDS folder (linked as seeds/<name> in the build folder) besides its own corpus.
function(valkorn_add_fuzzer name)
    if(NOT VALKORN_BUILD_FUZZERS)
        return()
    endif()
    cmake_parse_arguments(arg "" "SEEDS" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/libraries/orvocontrol/tests/fuzz
        ${PROJECT_SOURCE_DIR}/tests/support)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    set_property(GLOBAL APPEND PROPERTY VALKORN_FUZZERS ${name})
    if(arg_SEEDS)
        file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/seeds)
        file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${arg_SEEDS} ${CMAKE_BINARY_DIR}/seeds/${name} SYMBOLIC)
    endif()
endfunction()

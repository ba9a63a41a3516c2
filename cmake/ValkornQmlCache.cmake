# valkorn_compile_qml(<target> <name> QRC <qrc>... [INTERFACE])
#
# Compiles the QML and JavaScript documents that the .qrc files list ahead of time
# (qmlcachegen, Qt's Quick compiler) and registers the compiled units with the QML engine,
# which then takes a document loaded from the resources in its compiled form instead of
# parsing and compiling its text at every start of the program: Qt 5.15 keeps no cache of
# its own for documents loaded from the resources. The documents stay in the resources, so
# a folder's listing still finds them. The units register when the code holding them
# loads; INTERFACE puts the registration into every target that links <target>, which a
# static library needs, as the linker would leave the unreferenced code out.
function(valkorn_compile_qml target name)
    cmake_parse_arguments(arg "INTERFACE" "" "QRC" ${ARGN})
    get_target_property(rcc Qt5::rcc IMPORTED_LOCATION)
    set(qmlcachegen ${_qt5Core_install_prefix}/lib/qt5/bin/qmlcachegen)
    if(NOT EXISTS ${qmlcachegen})
        message(FATAL_ERROR "qmlcachegen not found at ${qmlcachegen} (Debian: qtdeclarative5-dev-tools)")
    endif()
    set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/qmlcache_${name})
    set(units)
    foreach(qrc IN LISTS arg_QRC)
        get_filename_component(qrc ${qrc} ABSOLUTE)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${qrc})
        execute_process(COMMAND ${rcc} -list ${qrc} OUTPUT_VARIABLE listed RESULT_VARIABLE failed)
        if(failed)
            message(FATAL_ERROR "rcc cannot list ${qrc}")
        endif()
        string(REGEX REPLACE "[\r\n]+" ";" listed "${listed}")
        foreach(document IN LISTS listed)
            if(NOT document MATCHES "\\.(qml|js|mjs)$")
                continue()
            endif()
            file(RELATIVE_PATH relative ${CMAKE_CURRENT_SOURCE_DIR} ${document})
            string(REGEX REPLACE "[^A-Za-z0-9_]" "_" unit_name ${relative})
            set(unit ${out_dir}/${unit_name}.cpp)
            add_custom_command(OUTPUT ${unit}
                COMMAND ${qmlcachegen} --resource=${qrc} ${document} -o ${unit}
                DEPENDS ${document} ${qrc}
                COMMENT "Compiling ${relative}"
                VERBATIM)
            list(APPEND units ${unit})
        endforeach()
    endforeach()
    set(loader ${out_dir}/qmlcache_${name}_loader.cpp)
    add_custom_command(OUTPUT ${loader}
        COMMAND ${CMAKE_COMMAND} -DLOADER=${loader} "-DUNITS=${units}"
            -P ${VALKORN_QML_CACHE_LOADER_SCRIPT}
        DEPENDS ${units} ${VALKORN_QML_CACHE_LOADER_SCRIPT}
        COMMENT "Writing the registration of the compiled QML of ${name}"
        VERBATIM)
    set_source_files_properties(${units} ${loader} PROPERTIES SKIP_AUTOGEN ON)
    target_sources(${target} PRIVATE ${units})
    if(arg_INTERFACE)
        target_sources(${target} INTERFACE ${loader})
    else()
        target_sources(${target} PRIVATE ${loader})
    endif()
endfunction()

set(VALKORN_QML_CACHE_LOADER_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/qmlcacheloader.cmake)

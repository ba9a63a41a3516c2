# Pictures of our own, kept as SVG drawings and rendered to PNG at build time.
#
# valkorn_add_pictures(<target> <resource name> <svg folder> <resource prefix>)
# renders every <svg folder>/<path>.svg to <path>.png and compiles the PNGs into <target>
# as the resource tree <resource name> (Q_INIT_RESOURCE(<resource name>)), each under
# <resource prefix>/<path>.png. The drawings are found when CMake configures; a new
# drawing is picked up by the next build, as the folder is watched.
# With QRC <variable> the pictures are not compiled on their own: the variable receives
# the pictures' .qrc and <variable>_FILES the rendered pictures, for
# valkorn_add_resource_tree to compile them into a larger tree.
find_program(VALKORN_RSVG_CONVERT rsvg-convert REQUIRED)

function(valkorn_add_pictures target name source_dir prefix)
    cmake_parse_arguments(arg "" "QRC" "" ${ARGN})
    file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${source_dir} ${source_dir}/*.svg)
    list(SORT drawings)
    set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/${name})
    set(pictures)
    set(entries)
    foreach(drawing IN LISTS drawings)
        string(REGEX REPLACE "\\.svg$" ".png" picture ${drawing})
        get_filename_component(picture_dir ${out_dir}/${picture} DIRECTORY)
        add_custom_command(OUTPUT ${out_dir}/${picture}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${picture_dir}
            COMMAND ${VALKORN_RSVG_CONVERT} --format=png --output=${out_dir}/${picture} ${source_dir}/${drawing}
            DEPENDS ${source_dir}/${drawing}
            VERBATIM)
        list(APPEND pictures ${out_dir}/${picture})
        string(APPEND entries "        <file>${picture}</file>\n")
    endforeach()

    # Written only when the list changed, so that a new configure run rebuilds nothing.
    file(CONFIGURE OUTPUT ${out_dir}/${name}.qrc
        CONTENT "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n    <qresource prefix=\"${prefix}\">\n${entries}    </qresource>\n</RCC>\n"
        @ONLY)
    if(arg_QRC)
        set(${arg_QRC} ${out_dir}/${name}.qrc PARENT_SCOPE)
        set(${arg_QRC}_FILES ${pictures} PARENT_SCOPE)
        return()
    endif()
    valkorn_add_resource_tree(${target} ${name} QRC ${out_dir}/${name}.qrc DEPENDS ${pictures})
endfunction()

# valkorn_add_resource_tree(<target> <resource name> QRC <qrc>... [DEPENDS <file>...])
# compiles several .qrc files into <target> as the one resource tree <resource name>
# (Q_INIT_RESOURCE(<resource name>)); each file's paths stay relative to its own folder.
# DEPENDS names the files the .qrc files list, which a change of must rebuild the tree.
function(valkorn_add_resource_tree target name)
    cmake_parse_arguments(arg "" "" "QRC;DEPENDS" ${ARGN})
    set(source ${CMAKE_CURRENT_BINARY_DIR}/qrc_${name}.cpp)
    add_custom_command(OUTPUT ${source}
        COMMAND Qt5::rcc -name ${name} ${arg_QRC} -o ${source}
        DEPENDS ${arg_QRC} ${arg_DEPENDS}
        COMMENT "Compiling the resource tree ${name}"
        VERBATIM)
    set_source_files_properties(${source} PROPERTIES SKIP_AUTOGEN ON)
    foreach(qrc IN LISTS arg_QRC)
        set_source_files_properties(${qrc} PROPERTIES SKIP_AUTORCC ON)
    endforeach()
    target_sources(${target} PRIVATE ${source})
endfunction()

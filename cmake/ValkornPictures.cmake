# Pictures of our own, kept as SVG drawings and rendered to PNG at build time.
#
# valkorn_add_pictures(<target> <resource name> <svg folder> <resource prefix>)
# renders every <svg folder>/<path>.svg to <path>.png and compiles the PNGs into <target>
# as the resource tree <resource name> (Q_INIT_RESOURCE(<resource name>)), each under
# <resource prefix>/<path>.png. The drawings are found when CMake configures; a new
# drawing is picked up by the next build, as the folder is watched.
find_program(VALKORN_RSVG_CONVERT rsvg-convert REQUIRED)

function(valkorn_add_pictures target name source_dir prefix)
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
    set(source ${CMAKE_CURRENT_BINARY_DIR}/qrc_${name}.cpp)
    add_custom_command(OUTPUT ${source}
        COMMAND Qt5::rcc -name ${name} ${out_dir}/${name}.qrc -o ${source}
        DEPENDS ${pictures} ${out_dir}/${name}.qrc
        COMMENT "Compiling the pictures of ${name}"
        VERBATIM)
    set_source_files_properties(${source} PROPERTIES SKIP_AUTOGEN ON)
    target_sources(${target} PRIVATE ${source})
endfunction()

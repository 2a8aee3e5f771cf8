# velkor_add_version_info(target DESCRIPTION text [ICON program]): embeds the version information
# Explorer shows in a file's properties (the project version, the suite's company and product
# names, the description given, the file's own name) into a program or library target and, with
# ICON, the group icon drawn for that program (make_icons.py) as icon 1, which its windows use.
set(VELKOR_RESOURCES_DIR ${CMAKE_CURRENT_LIST_DIR})
set(VELKOR_COMPANY_NAME "Velkor")
set(VELKOR_PRODUCT_NAME "Tabvero")
set(VELKOR_ICONS_DIR ${PROJECT_BINARY_DIR}/icons)
set(VELKOR_ICONS Hexamoor Lanmore UnInstall_ZORVATEK)

if(WIN32)
    find_package(Python3 REQUIRED COMPONENTS Interpreter)
    set(drawn_icons ${VELKOR_ICONS})
    list(TRANSFORM drawn_icons PREPEND ${VELKOR_ICONS_DIR}/)
    list(TRANSFORM drawn_icons APPEND .ico)
    add_custom_command(OUTPUT ${drawn_icons}
        COMMAND Python3::Interpreter ${VELKOR_RESOURCES_DIR}/make_icons.py ${VELKOR_ICONS_DIR}
        DEPENDS ${VELKOR_RESOURCES_DIR}/make_icons.py
            ${PROJECT_SOURCE_DIR}/payloads/pictures/make_pictures.py
        COMMENT "Drawing the program icons"
        VERBATIM)
    add_custom_target(program_icons DEPENDS ${drawn_icons})
endif()

function(velkor_add_version_info target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "DESCRIPTION;ICON" "")
    if(NOT arg_DESCRIPTION)
        message(FATAL_ERROR "velkor_add_version_info(${target}): DESCRIPTION text")
    endif()
    get_target_property(kind ${target} TYPE)
    if(kind STREQUAL "EXECUTABLE")
        set(file_type VFT_APP)
    else()
        set(file_type VFT_DLL)
    endif()
    set(description ${arg_DESCRIPTION})
    # The four parts Windows shows: the project's three and 0.
    set(file_version ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0)
    string(REPLACE "." "," version_parts ${file_version})
    set(icon_line)
    if(arg_ICON)
        if(NOT arg_ICON IN_LIST VELKOR_ICONS)
            message(FATAL_ERROR "velkor_add_version_info(${target}): no icon ${arg_ICON}")
        endif()
        set(icon ${VELKOR_ICONS_DIR}/${arg_ICON}.ico)
        set(icon_line "1 ICON \"${icon}\"")
        add_dependencies(${target} program_icons)
    endif()
    set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}.version.rc)
    # The file's name is known once the target's properties are final.
    configure_file(${VELKOR_RESOURCES_DIR}/Version.rc.in ${script}.in @ONLY)
    file(GENERATE OUTPUT ${script} INPUT ${script}.in TARGET ${target})
    if(arg_ICON)
        set_source_files_properties(${script} PROPERTIES OBJECT_DEPENDS ${icon})
    endif()
    target_sources(${target} PRIVATE ${script})
endfunction()

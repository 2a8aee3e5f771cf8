# Writes the links of every target of the build into VELKOR_LINKS_FILE once the whole build is
# configured, one line per direct link to another target of ours: "TARGET FOLDER LINKED
# LINKED_FOLDER", the folders relative to the tree and ending in "/". layering.py --links checks
# them. Imported targets (the system's libraries) are not ours; a private link of a static
# library ($<LINK_ONLY:...>) counts as a link.
set(VELKOR_LINKS_FILE ${CMAKE_BINARY_DIR}/layering/links.txt)

function(velkor_folder_targets out dir)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(subdir ${subdirs})
        velkor_folder_targets(more ${subdir})
        list(APPEND targets ${more})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(velkor_target_folder out target)
    get_target_property(dir ${target} SOURCE_DIR)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${dir})
    set(${out} "${folder}/" PARENT_SCOPE)
endfunction()

function(velkor_write_links file)
    velkor_folder_targets(targets ${PROJECT_SOURCE_DIR})
    set(lines)
    foreach(target ${targets})
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "UTILITY" OR type STREQUAL "INTERFACE_LIBRARY")
            continue()
        endif()
        velkor_target_folder(folder ${target})
        get_target_property(linked ${target} LINK_LIBRARIES)
        if(NOT linked)
            continue()
        endif()
        foreach(item ${linked})
            string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
            if(NOT TARGET "${item}")
                continue()
            endif()
            get_target_property(aliased ${item} ALIASED_TARGET)
            if(aliased)
                set(item ${aliased})
            endif()
            get_target_property(imported ${item} IMPORTED)
            if(imported)
                continue()
            endif()
            velkor_target_folder(linked_folder ${item})
            string(APPEND lines "${target} ${folder} ${item} ${linked_folder}\n")
        endforeach()
    endforeach()
    file(WRITE ${file} "${lines}")
endfunction()

# The call runs in the top folder's scope: the file's name goes into it as it is now.
cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${PROJECT_SOURCE_DIR}]]
    CALL velkor_write_links [[${VELKOR_LINKS_FILE}]])")

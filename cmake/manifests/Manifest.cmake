# velkor_add_manifest(target LEVEL asInvoker|requireAdministrator WINDOWS|NOWINDOWS [DPIAWARE]):
# embeds the application manifest of its kind (README.md beside this file) into the program
# target, through a resource script of its own beside the program's other resources. DPIAWARE
# (windowed programs only) declares per-monitor DPI awareness: for programs that scale their
# windows themselves.
set(VELKOR_MANIFEST_DIR ${CMAKE_CURRENT_LIST_DIR})

function(velkor_add_manifest target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "WINDOWS;NOWINDOWS;DPIAWARE" "LEVEL" "")
    if(NOT arg_LEVEL MATCHES "^(asInvoker|requireAdministrator)$")
        message(FATAL_ERROR "velkor_add_manifest(${target}): LEVEL asInvoker or requireAdministrator")
    endif()
    if(arg_WINDOWS STREQUAL arg_NOWINDOWS)
        message(FATAL_ERROR "velkor_add_manifest(${target}): WINDOWS or NOWINDOWS, one of them")
    endif()
    if(arg_DPIAWARE AND NOT arg_WINDOWS)
        message(FATAL_ERROR "velkor_add_manifest(${target}): DPIAWARE only with WINDOWS")
    endif()
    set(dpi_settings "")
    if(arg_DPIAWARE)
        file(READ ${VELKOR_MANIFEST_DIR}/DpiAware.xml.in dpi_settings)
    endif()
    if(arg_WINDOWS)
        set(template ${VELKOR_MANIFEST_DIR}/Windowed.manifest.in)
    else()
        set(template ${VELKOR_MANIFEST_DIR}/Windowless.manifest.in)
    endif()
    set(level ${arg_LEVEL})
    set(manifest ${CMAKE_CURRENT_BINARY_DIR}/${target}.manifest)
    set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}.manifest.rc)
    configure_file(${template} ${manifest} @ONLY)
    configure_file(${VELKOR_MANIFEST_DIR}/Manifest.rc.in ${script} @ONLY)
    # The resource compiler does not tell CMake which files a script reads.
    set_source_files_properties(${script} PROPERTIES OBJECT_DEPENDS ${manifest})
    target_sources(${target} PRIVATE ${script})
endfunction()

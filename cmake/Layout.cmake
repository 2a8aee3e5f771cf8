# Sources of a folder are gathered by pattern so that adding a module is adding its two files.
function(velkor_sources out dir)
    file(GLOB found CONFIGURE_DEPENDS ${dir}/*.cpp)
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# A static library of the .cpp files of the calling folder and the SOURCES given, linked PUBLIC
# to the targets named after LINKS. Includes are written from the project root ("core/Text.h"),
# so every library offers that root.
function(velkor_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINKS")
    velkor_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
    add_library(${name} STATIC ${sources} ${arg_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${arg_LINKS})
endfunction()

# Name of the adapter folder of the platform being built.
if(WIN32)
    set(VELKOR_PLATFORM win32)
else()
    set(VELKOR_PLATFORM native)
endif()

# The adapters of the operating system being built for (file system, hashes, ...).
if(WIN32)
    set(VELKOR_OS_ADAPTERS adapters_win32_os)
else()
    set(VELKOR_OS_ADAPTERS adapters_native)
endif()

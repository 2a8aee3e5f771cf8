# Sources of a folder are gathered by pattern so that adding a module is adding its two files.
function(velkor_sources out dir)
    file(GLOB found CONFIGURE_DEPENDS ${dir}/*.cpp)
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# Name of the adapter folder of the platform being built.
if(WIN32)
    set(VELKOR_PLATFORM win32)
else()
    set(VELKOR_PLATFORM native)
endif()

# Cross build for 32-bit Windows with the posix-thread mingw-w64 compilers.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)
set(MINGW_TRIPLET i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
# Tests of this build run under the private 32-bit Wine (qemu user-mode emulation).
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine32-run)
# The 32-bit unwinder finds a frame's table entry by a binary search over start addresses; an
# empty entry, which the compiler leaves for a function's cold part when that part comes out
# empty, can share its start with the next function's entry and hide it, so that an exception
# thrown there ends the program. No cold parts, no empty entries.
set(CMAKE_C_FLAGS_INIT "-fno-reorder-blocks-and-partition")
set(CMAKE_CXX_FLAGS_INIT "-fno-reorder-blocks-and-partition")

# Fails with the remedy when the native build has not made what the Windows builds' payloads
# take from it. Run as: cmake -DHEXKIT=... -DCONTENT=... -P NativeTools.cmake
foreach(needed ${HEXKIT} ${CONTENT}/SeedData.dat ${CONTENT}/SampleData.dat
        ${CONTENT}/Formulary.dat ${CONTENT}/DbRoutines.sql)
    if(NOT EXISTS ${needed})
        message(FATAL_ERROR "${needed} is missing: build the native preset first "
            "(scripts/build native)")
    endif()
endforeach()

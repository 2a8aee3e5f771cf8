# Sanitizer builds: AddressSanitizer and UndefinedBehaviorSanitizer over the whole build (the
# native-asan preset), and clang's libFuzzer instrumentation besides for the fuzz programs
# (the native-fuzz preset). Undefined behaviour stops the program, so a test cannot pass over it.
option(VELKOR_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(VELKOR_FUZZ "Build the fuzz programs of tests/fuzz (clang's libFuzzer)" OFF)
if(VELKOR_SANITIZE OR VELKOR_FUZZ)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
if(VELKOR_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

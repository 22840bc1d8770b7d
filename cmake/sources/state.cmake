target_sources(DAXOvelmar PRIVATE
    processor/AtomicFileWriter.cpp
    processor/FactoryPresets.cpp
    processor/PresetDocument.cpp)

target_sources(DAXOvelmarTests PRIVATE
    tests/processor/AtomicFileWriterTest.cpp
    tests/processor/FactoryPresetsTest.cpp
    tests/processor/PresetDocumentTest.cpp
    tests/processor/ProcessorPresetsTest.cpp
    tests/processor/ProcessorStateTest.cpp)

# libFuzzer targets for the host chunk and preset text readers (clang only). Configure a
# separate build with CC=clang CXX=clang++ -DDAXO_SANITIZE=ON -DDAXO_BUILD_FUZZERS=ON;
# ctest -L fuzz runs each for about a minute and fails on any crash or sanitizer report.
option(DAXO_BUILD_FUZZERS "Build the libFuzzer targets (needs clang)" OFF)

if(DAXO_BUILD_FUZZERS)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "DAXO_BUILD_FUZZERS needs clang")
    endif()

    # Coverage feedback for the code under test.
    target_compile_options(DAXOvelmar PRIVATE -fsanitize=fuzzer-no-link)

    set(DAXO_FUZZ_SECONDS 60 CACHE STRING "Seconds each fuzzer runs under ctest")

    foreach(fuzzer IN ITEMS StateChunkFuzzer PresetTextFuzzer)
        add_executable(${fuzzer} tests/processor/fuzz/${fuzzer}.cpp)
        target_link_libraries(${fuzzer} PRIVATE DAXOvelmar)
        target_include_directories(${fuzzer} PRIVATE $<TARGET_PROPERTY:DAXOvelmar,INCLUDE_DIRECTORIES>)
        target_compile_definitions(${fuzzer} PRIVATE $<TARGET_PROPERTY:DAXOvelmar,COMPILE_DEFINITIONS>)
        target_compile_options(${fuzzer} PRIVATE -fsanitize=fuzzer)
        target_link_options(${fuzzer} PRIVATE -fsanitize=fuzzer)
        set_target_properties(${fuzzer} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/fuzz")
    endforeach()

    # New inputs go to a scratch corpus in the build tree; the seeds in the source tree stay as they are.
    add_test(NAME fuzz.StateChunk
             COMMAND sh -c "mkdir -p fuzz/corpus-chunk && exec fuzz/StateChunkFuzzer -max_total_time=${DAXO_FUZZ_SECONDS} -timeout=10 -rss_limit_mb=4096 -max_len=262144 fuzz/corpus-chunk \"$0\""
                     "${CMAKE_CURRENT_SOURCE_DIR}/tests/processor/fuzz/corpus/chunk"
             WORKING_DIRECTORY "${CMAKE_BINARY_DIR}")
    add_test(NAME fuzz.PresetText
             COMMAND sh -c "mkdir -p fuzz/corpus-preset && exec fuzz/PresetTextFuzzer -max_total_time=${DAXO_FUZZ_SECONDS} -timeout=10 -rss_limit_mb=4096 -max_len=262144 fuzz/corpus-preset \"$0\""
                     "${CMAKE_CURRENT_SOURCE_DIR}/tests/processor/fuzz/corpus/preset"
             WORKING_DIRECTORY "${CMAKE_BINARY_DIR}")
    set_tests_properties(fuzz.StateChunk fuzz.PresetText PROPERTIES LABELS fuzz TIMEOUT 600)
endif()

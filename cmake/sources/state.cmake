target_sources(DAXOvelmar PRIVATE
    processor/AtomicFileWriter.cpp
    processor/FactoryPresets.cpp
    processor/PresetDocument.cpp)

target_sources(DAXOvelmarTests PRIVATE
    tests/processor/AtomicFileWriterTest.cpp
    tests/processor/FactoryPresetsTest.cpp
    tests/processor/NumberTextTest.cpp
    tests/processor/PresetDocumentTest.cpp
    tests/processor/ProcessorPresetsTest.cpp
    tests/processor/ProcessorStateTest.cpp
    tests/processor/RefusedDocumentTest.cpp)

# libFuzzer targets for the host chunk, preset text and settings file readers (clang only).
# scripts/fuzz configures a separate build with clang, the sanitizers and DAXO_BUILD_FUZZERS=ON,
# builds only these targets and runs ctest -L fuzz: each fuzzer runs for DAXO_FUZZ_SECONDS from
# its seed corpus and fails on any crash or sanitizer report.
option(DAXO_BUILD_FUZZERS "Build the libFuzzer targets (needs clang)" OFF)

if(DAXO_BUILD_FUZZERS)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "DAXO_BUILD_FUZZERS needs clang")
    endif()

    # Coverage feedback for the code under test.
    target_compile_options(DAXOvelmar PRIVATE -fsanitize=fuzzer-no-link)

    set(DAXO_FUZZ_SECONDS 60 CACHE STRING "Seconds each fuzzer runs under ctest")
    # The fuzzer stops itself after DAXO_FUZZ_SECONDS; ctest steps in only if it does not
    # (start-up, the final corpus pass and the leak check take the margin).
    math(EXPR DAXO_FUZZ_TIMEOUT "${DAXO_FUZZ_SECONDS} + 300")

    # fuzzer, seed corpus folder
    set(DAXO_FUZZERS StateChunkFuzzer chunk PresetTextFuzzer preset SettingsFileFuzzer settings)

    while(DAXO_FUZZERS)
        list(POP_FRONT DAXO_FUZZERS fuzzer corpus)
        add_executable(${fuzzer} tests/processor/fuzz/${fuzzer}.cpp)
        target_link_libraries(${fuzzer} PRIVATE DAXOvelmar)
        target_include_directories(${fuzzer} PRIVATE $<TARGET_PROPERTY:DAXOvelmar,INCLUDE_DIRECTORIES>)
        target_compile_definitions(${fuzzer} PRIVATE $<TARGET_PROPERTY:DAXOvelmar,COMPILE_DEFINITIONS>)
        target_compile_options(${fuzzer} PRIVATE -fsanitize=fuzzer)
        target_link_options(${fuzzer} PRIVATE -fsanitize=fuzzer)
        set_target_properties(${fuzzer} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/fuzz")

        # New inputs go to a scratch corpus in the build tree; the seeds in the source tree stay as they are.
        add_test(NAME fuzz.${fuzzer}
                 COMMAND sh -c "mkdir -p fuzz/corpus-$1 && exec fuzz/$0 -max_total_time=${DAXO_FUZZ_SECONDS} -timeout=10 -rss_limit_mb=4096 -max_len=262144 -print_final_stats=1 -artifact_prefix=fuzz/ fuzz/corpus-$1 \"$2\""
                         ${fuzzer} ${corpus} "${CMAKE_CURRENT_SOURCE_DIR}/tests/processor/fuzz/corpus/${corpus}"
                 WORKING_DIRECTORY "${CMAKE_BINARY_DIR}")
        set_tests_properties(fuzz.${fuzzer} PROPERTIES LABELS fuzz TIMEOUT ${DAXO_FUZZ_TIMEOUT}
            ENVIRONMENT "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1;ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1;LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/tests/support/lsan.supp:print_suppressions=0")
        list(APPEND DAXO_FUZZ_TARGETS ${fuzzer})
    endwhile()

    add_custom_target(fuzzers DEPENDS ${DAXO_FUZZ_TARGETS})
endif()

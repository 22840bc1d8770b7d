# Gallery programs render pictures of the window's parts into build/gallery/ for people to look at;
# `ninja gallery` runs them all.
add_custom_target(gallery)

# daxo_add_gallery(<target> <program> <source> RUN "<arguments>" [RUN "<arguments>" ...])
#
# Builds <program> from <source> on the plug-in's shared code (not by default) and adds <target>,
# which runs it once per RUN, in the build folder, and belongs to `gallery`.
function(daxo_add_gallery target program source)
    cmake_parse_arguments(PARSE_ARGV 3 arg "" "" "RUN")

    add_executable(${program} EXCLUDE_FROM_ALL ${source})
    target_link_libraries(${program} PRIVATE DAXOvelmar)
    target_include_directories(${program} PRIVATE $<TARGET_PROPERTY:DAXOvelmar,INCLUDE_DIRECTORIES>)
    target_compile_definitions(${program} PRIVATE $<TARGET_PROPERTY:DAXOvelmar,COMPILE_DEFINITIONS>)
    set_target_properties(${program} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/gallery")

    set(commands)
    foreach(run IN LISTS arg_RUN)
        separate_arguments(run_arguments UNIX_COMMAND "${run}")
        list(APPEND commands COMMAND ${program} ${run_arguments})
    endforeach()

    add_custom_target(${target} ${commands}
        DEPENDS ${program}
        WORKING_DIRECTORY "${CMAKE_BINARY_DIR}"
        COMMENT "Rendering ${target}"
        VERBATIM)
    add_dependencies(gallery ${target})
endfunction()

# Look-and-feels: the base look-and-feel, the eight skins and the eight panel skins.
target_sources(DAXOvelmar PRIVATE
    gui/look/ColourRun.cpp
    gui/look/LookAndFeelMorvandel.cpp
    gui/look/LookAndFeelSkin.cpp
    gui/look/LookAndFeelPanel.cpp)

if(TARGET DAXOvelmarTests)
    target_sources(DAXOvelmarTests PRIVATE
        tests/gui/LookAndFeelColoursTest.cpp
        tests/gui/LookAndFeelDrawingTest.cpp)
endif()

# `gallery`: renders every look-and-feel element in every skin into gallery/look-and-feels.png.
add_executable(DAXOvelmarLookGallery EXCLUDE_FROM_ALL tests/gui/LookGallery.cpp)
target_link_libraries(DAXOvelmarLookGallery PRIVATE DAXOvelmar)
target_include_directories(DAXOvelmarLookGallery PRIVATE $<TARGET_PROPERTY:DAXOvelmar,INCLUDE_DIRECTORIES>)
target_compile_definitions(DAXOvelmarLookGallery PRIVATE $<TARGET_PROPERTY:DAXOvelmar,COMPILE_DEFINITIONS>)
set_target_properties(DAXOvelmarLookGallery PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/gallery")

add_custom_target(gallery
    COMMAND DAXOvelmarLookGallery "${CMAKE_BINARY_DIR}/gallery/look-and-feels.png"
    DEPENDS DAXOvelmarLookGallery
    BYPRODUCTS "${CMAKE_BINARY_DIR}/gallery/look-and-feels.png"
    COMMENT "Rendering the look-and-feel gallery"
    VERBATIM)

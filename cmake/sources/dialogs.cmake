# Settings dialogs and preset browser: the global and meter settings pages, their look, the
# preset browser with its menu, files and clipboard.
target_sources(DAXOvelmar PRIVATE
    gui/dialogs/DialogSupport.cpp
    gui/dialogs/LookAndFeelMorvandelSettings.cpp
    gui/dialogs/GlobalSettingsComponent.cpp
    gui/dialogs/MeterSettingsComponent.cpp
    gui/dialogs/LookAndFeelPresetBrowser.cpp
    gui/dialogs/PresetBrowserComponent.cpp)

if(TARGET DAXOvelmarTests)
    target_sources(DAXOvelmarTests PRIVATE
        tests/gui/dialogs/LookAndFeelMorvandelSettingsTest.cpp
        tests/gui/dialogs/GlobalSettingsComponentTest.cpp
        tests/gui/dialogs/MeterSettingsComponentTest.cpp
        tests/gui/dialogs/PresetBrowserComponentTest.cpp
        tests/gui/dialogs/PresetMenuActionsTest.cpp
        tests/gui/dialogs/DialogLifetimeTest.cpp)
endif()

# Renders the settings pages and the preset browser in every skin into gallery/dialogs.png.
add_executable(DAXOvelmarDialogsGallery EXCLUDE_FROM_ALL tests/gui/dialogs/DialogsGallery.cpp)
target_link_libraries(DAXOvelmarDialogsGallery PRIVATE DAXOvelmar)
target_include_directories(DAXOvelmarDialogsGallery PRIVATE $<TARGET_PROPERTY:DAXOvelmar,INCLUDE_DIRECTORIES>)
target_compile_definitions(DAXOvelmarDialogsGallery PRIVATE $<TARGET_PROPERTY:DAXOvelmar,COMPILE_DEFINITIONS>)
set_target_properties(DAXOvelmarDialogsGallery PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/gallery")

add_custom_target(dialogs-gallery
    COMMAND DAXOvelmarDialogsGallery "${CMAKE_BINARY_DIR}/gallery/dialogs.png"
    DEPENDS DAXOvelmarDialogsGallery
    BYPRODUCTS "${CMAKE_BINARY_DIR}/gallery/dialogs.png"
    COMMENT "Rendering the dialogs gallery"
    VERBATIM)

# This list is read before the one that creates `gallery`; join it once every list is in.
cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL add_dependencies gallery dialogs-gallery)

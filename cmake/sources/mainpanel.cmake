# Main-panel components: window face, fold-out panel and its sections, gain-reduction display,
# monitor section and the meters-only strip.
target_sources(DAXOvelmar PRIVATE
    gui/editor/SkinStyle.cpp
    gui/editor/PanelTexture.cpp
    gui/editor/Background.cpp
    gui/editor/GRmeterComponent.cpp
    gui/editor/PanelSection.cpp
    gui/editor/FiltersComponent.cpp
    gui/editor/DynEqComponent.cpp
    gui/editor/MonoMakerComponent.cpp
    gui/editor/Panel.cpp
    gui/editor/MonitorSectionComponent.cpp
    gui/editor/LookAndFeelMetersOnlyControls.cpp
    gui/editor/MetersOnlyControlsComponent.cpp
    gui/editor/MainComponent.cpp
    gui/editor/Editor.cpp)

# Renders the main-panel components in every skin into gallery/panel.png; part of the `gallery` target.
add_executable(DAXOvelmarPanelGallery EXCLUDE_FROM_ALL tests/gui/editor/PanelGallery.cpp)
target_link_libraries(DAXOvelmarPanelGallery PRIVATE DAXOvelmar)
target_include_directories(DAXOvelmarPanelGallery PRIVATE $<TARGET_PROPERTY:DAXOvelmar,INCLUDE_DIRECTORIES>)
target_compile_definitions(DAXOvelmarPanelGallery PRIVATE $<TARGET_PROPERTY:DAXOvelmar,COMPILE_DEFINITIONS>)
set_target_properties(DAXOvelmarPanelGallery PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/gallery")

add_custom_target(panel-gallery
    COMMAND DAXOvelmarPanelGallery "${CMAKE_BINARY_DIR}/gallery/panel.png"
    DEPENDS DAXOvelmarPanelGallery
    BYPRODUCTS "${CMAKE_BINARY_DIR}/gallery/panel.png"
    COMMENT "Rendering the main-panel gallery"
    VERBATIM)

if(TARGET gallery)
    add_dependencies(gallery panel-gallery)
endif()

if(TARGET DAXOvelmarTests)
    target_sources(DAXOvelmarTests PRIVATE
        tests/gui/editor/PanelLayoutTest.cpp
        tests/gui/editor/MonitorSectionComponentTest.cpp
        tests/gui/editor/PanelSectionTest.cpp
        tests/gui/editor/GRmeterComponentTest.cpp
        tests/gui/editor/MetersOnlyControlsComponentTest.cpp
        tests/gui/editor/SkinSwitchTest.cpp
        tests/gui/editor/BackgroundTest.cpp
        tests/gui/editor/WindowRepaintTest.cpp
        tests/gui/editor/EditorTest.cpp
        tests/gui/editor/MainComponentTest.cpp
        tests/gui/editor/WindowLifetimeTest.cpp)
endif()

# Renders the whole window, as a host opens it, into gallery/windows/ (each skin, every view, each
# size); part of `gallery`. `readme-picture` redraws the window picture the README shows.
add_executable(DAXOvelmarWindowGallery EXCLUDE_FROM_ALL tests/gui/editor/WindowGallery.cpp)
target_link_libraries(DAXOvelmarWindowGallery PRIVATE DAXOvelmar)
target_include_directories(DAXOvelmarWindowGallery PRIVATE $<TARGET_PROPERTY:DAXOvelmar,INCLUDE_DIRECTORIES>)
target_compile_definitions(DAXOvelmarWindowGallery PRIVATE $<TARGET_PROPERTY:DAXOvelmar,COMPILE_DEFINITIONS>)
set_target_properties(DAXOvelmarWindowGallery PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/gallery")

add_custom_target(window-gallery
    COMMAND DAXOvelmarWindowGallery "${CMAKE_BINARY_DIR}/gallery/windows"
    DEPENDS DAXOvelmarWindowGallery
    COMMENT "Rendering the window gallery"
    VERBATIM)

add_custom_target(readme-picture
    COMMAND DAXOvelmarWindowGallery --readme "${CMAKE_SOURCE_DIR}/docs/window.png"
    DEPENDS DAXOvelmarWindowGallery
    COMMENT "Redrawing docs/window.png"
    VERBATIM)

if(TARGET gallery)
    add_dependencies(gallery window-gallery)
endif()

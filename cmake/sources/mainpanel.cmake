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

# The main-panel components in every skin: gallery/panel.png; the single view's fold-out panel
# at a display scale of 2: gallery/panel-single.png.
daxo_add_gallery(panel-gallery DAXOvelmarPanelGallery tests/gui/editor/PanelGallery.cpp
    RUN "gallery/panel.png"
    RUN "--single gallery/panel-single.png")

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

# The whole window, as a host opens it, in gallery/windows/ (each skin, every view, each size, and
# three skins as a host with a content scale of 2 shows them).
# `readme-picture` redraws the window picture the README shows.
daxo_add_gallery(window-gallery DAXOvelmarWindowGallery tests/gui/editor/WindowGallery.cpp
    RUN "gallery/windows")

add_custom_target(readme-picture
    COMMAND DAXOvelmarWindowGallery --readme "${CMAKE_SOURCE_DIR}/docs/window.png"
    DEPENDS DAXOvelmarWindowGallery
    COMMENT "Redrawing docs/window.png"
    VERBATIM)

# Widget kit: house widgets, glass buttons, bound buttons, combo boxes, radio groups and knobs.
target_sources(DAXOvelmar PRIVATE
    gui/look/Label_Morvandel.cpp
    gui/look/Label_String.cpp
    gui/look/Label_Instance.cpp
    gui/look/TextButton_Morvandel.cpp
    gui/look/TextButton_TwoStates_Morvandel.cpp
    gui/look/TextButton_Param.cpp
    gui/look/ToggleButton_Morvandel.cpp
    gui/look/ToggleButton_Param.cpp
    gui/look/ArrowButton_Morvandel.cpp
    gui/look/ArrowButton_Param.cpp
    gui/look/ComboBox_Morvandel.cpp
    gui/look/ComboBox_Int.cpp
    gui/look/ComboBox_Param.cpp
    gui/look/SuperComboBox_Int.cpp
    gui/look/SuperComboBox_Param.cpp
    gui/look/GlassButton.cpp
    gui/look/GlassButton_Param.cpp
    gui/look/RadioButton_Int.cpp
    gui/look/SliderLabelComp1.cpp
    gui/look/FilmstripSliderComposed.cpp
    gui/look/FilmstripSliderComposed_Param.cpp
    gui/look/ChickenheadDome.cpp
    gui/look/RotaryIndicatorComponent.cpp
    gui/look/SuperKnobComposed_Param.cpp
    gui/look/CopyLookAndFeelColours.cpp
    gui/look/LookAndFeelRelease.cpp)

if(TARGET DAXOvelmarTests)
    target_sources(DAXOvelmarTests PRIVATE
        tests/gui/BoundWidgetTest.cpp
        tests/gui/KnobTest.cpp
        tests/gui/ComboAndRadioTest.cpp
        tests/gui/WidgetRenderTest.cpp
        tests/gui/CopyLookAndFeelColoursTest.cpp
        tests/gui/DesktopWindowTest.cpp)
endif()

# Renders every widget in every skin into gallery/widgets.png; part of the `gallery` target.
add_executable(DAXOvelmarWidgetGallery EXCLUDE_FROM_ALL tests/gui/WidgetGallery.cpp)
target_link_libraries(DAXOvelmarWidgetGallery PRIVATE DAXOvelmar)
target_include_directories(DAXOvelmarWidgetGallery PRIVATE $<TARGET_PROPERTY:DAXOvelmar,INCLUDE_DIRECTORIES>)
target_compile_definitions(DAXOvelmarWidgetGallery PRIVATE $<TARGET_PROPERTY:DAXOvelmar,COMPILE_DEFINITIONS>)
set_target_properties(DAXOvelmarWidgetGallery PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/gallery")

add_custom_target(widget-gallery
    COMMAND DAXOvelmarWidgetGallery "${CMAKE_BINARY_DIR}/gallery/widgets.png"
    DEPENDS DAXOvelmarWidgetGallery
    BYPRODUCTS "${CMAKE_BINARY_DIR}/gallery/widgets.png"
    COMMENT "Rendering the widget gallery"
    VERBATIM)

if(TARGET gallery)
    add_dependencies(gallery widget-gallery)
endif()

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
    gui/look/LookAndFeelRelease.cpp
    gui/look/CachedPathShadow.cpp
    gui/look/CachedDropShadowEffect.cpp
    gui/look/ScaledPicture.cpp
    gui/look/ScaledImageComponent.cpp)

if(TARGET DAXOvelmarTests)
    target_sources(DAXOvelmarTests PRIVATE
        tests/gui/BoundWidgetTest.cpp
        tests/gui/KnobTest.cpp
        tests/gui/ComboAndRadioTest.cpp
        tests/gui/WidgetRenderTest.cpp
        tests/gui/CopyLookAndFeelColoursTest.cpp
        tests/gui/DesktopWindowTest.cpp
        tests/gui/PaintCacheTest.cpp)
endif()

# Every widget in every skin: gallery/widgets.png.
daxo_add_gallery(widget-gallery DAXOvelmarWidgetGallery tests/gui/WidgetGallery.cpp
    RUN "gallery/widgets.png")

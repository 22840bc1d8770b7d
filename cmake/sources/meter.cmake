# Meter display: meter units, scales, needles, RMS peak arcs, top bar, readouts, LEDs, calibration bars.
target_sources(DAXOvelmar PRIVATE
    gui/meter/RmsScale.cpp
    gui/meter/FixedScale.cpp
    gui/meter/MeterScales.cpp
    gui/meter/VUmeterComponentScaleOnly.cpp
    gui/meter/MeterColourSet.cpp
    gui/meter/LookAndFeelVU.cpp
    gui/meter/LookAndFeelVUTop.cpp
    gui/meter/VUBackground.cpp
    gui/meter/VuComponent.cpp
    gui/meter/KPeakMeter.cpp
    gui/meter/VUneedleComponent.cpp
    gui/meter/NeedleStyle.cpp
    gui/meter/ClipPeakLED.cpp
    gui/meter/MeterReadoutLabelComponent.cpp
    gui/meter/VuTopControlsComponent.cpp
    gui/meter/CalibrationBarSliderComponent.cpp
    gui/meter/CalibrationBarSliderComponentBig.cpp)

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

# The meter sheets: gallery/meters.png, meters-dual.png and meter-parts.png.
daxo_add_gallery(meter-gallery DAXOvelmarMeterGallery tests/gui/meter/MeterGallery.cpp
    RUN "meters gallery/meters.png"
    RUN "meters-dual gallery/meters-dual.png"
    RUN "meter-parts gallery/meter-parts.png")

if(TARGET DAXOvelmarTests)
    target_sources(DAXOvelmarTests PRIVATE
        tests/gui/meter/MeterGeometryTest.cpp
        tests/gui/meter/MeterScalesTest.cpp
        tests/gui/meter/MeterUnitTest.cpp
        tests/gui/meter/ReadoutAndLedTest.cpp
        tests/gui/meter/TopBarTest.cpp
        tests/gui/meter/CalibrationBarTest.cpp
        tests/gui/meter/NeedleTest.cpp)
endif()

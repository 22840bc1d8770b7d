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

# Renders the meter sheets into gallery/meters.png, meters-dual.png and meter-parts.png; part of `gallery`.
add_executable(DAXOvelmarMeterGallery EXCLUDE_FROM_ALL tests/gui/meter/MeterGallery.cpp)
target_link_libraries(DAXOvelmarMeterGallery PRIVATE DAXOvelmar)
target_include_directories(DAXOvelmarMeterGallery PRIVATE $<TARGET_PROPERTY:DAXOvelmar,INCLUDE_DIRECTORIES>)
target_compile_definitions(DAXOvelmarMeterGallery PRIVATE $<TARGET_PROPERTY:DAXOvelmar,COMPILE_DEFINITIONS>)
set_target_properties(DAXOvelmarMeterGallery PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/gallery")

add_custom_target(meter-gallery
    COMMAND DAXOvelmarMeterGallery meters "${CMAKE_BINARY_DIR}/gallery/meters.png"
    COMMAND DAXOvelmarMeterGallery meters-dual "${CMAKE_BINARY_DIR}/gallery/meters-dual.png"
    COMMAND DAXOvelmarMeterGallery meter-parts "${CMAKE_BINARY_DIR}/gallery/meter-parts.png"
    DEPENDS DAXOvelmarMeterGallery
    BYPRODUCTS "${CMAKE_BINARY_DIR}/gallery/meters.png" "${CMAKE_BINARY_DIR}/gallery/meters-dual.png"
               "${CMAKE_BINARY_DIR}/gallery/meter-parts.png"
    COMMENT "Rendering the meter galleries"
    VERBATIM)

if(TARGET gallery)
    add_dependencies(gallery meter-gallery)
endif()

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

# Meter settings (cParam, descriptors) and global settings. cParam.cpp and
# ProcessorMeterSettings.cpp are listed in foundation.cmake.
target_sources(DAXOvelmarTests PRIVATE
    tests/processor/MeterSettingTest.cpp
    tests/processor/GlobalSettingsTest.cpp)

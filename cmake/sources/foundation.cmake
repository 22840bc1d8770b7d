target_sources(DAXOvelmar PRIVATE
    processor/cParam.cpp
    processor/NumberText.cpp
    processor/ParameterText.cpp
    processor/Processor.cpp
    processor/TrimLink.cpp
    processor/ProcessorAudio.cpp
    processor/ProcessorChannelTools.cpp
    processor/ProcessorMeterSettings.cpp
    processor/GlobalSettingsFile.cpp
    processor/ProcessorState.cpp
    processor/ProcessorPresets.cpp)

target_sources(DAXOvelmarTests PRIVATE
    tests/processor/ProcessorTest.cpp
    tests/processor/HostParameterTest.cpp
    tests/processor/TrimLinkTest.cpp)

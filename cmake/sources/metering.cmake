target_sources(DAXOvelmar PRIVATE
    processor/dsp/BiquadSection.cpp
    processor/dsp/EnvelopeFollower.cpp
    processor/dsp/GainSmoother.cpp
    processor/dsp/MeterEngine.cpp
    processor/dsp/MeterScale.cpp
    processor/dsp/NeedleBallistics.cpp
    processor/dsp/OnePoleSection.cpp
    processor/dsp/RmsDetector.cpp
    processor/dsp/WeightingFilter.cpp)

target_sources(DAXOvelmarTests PRIVATE
    tests/processor/AllocationCounter.cpp
    tests/processor/LockCounter.cpp
    tests/processor/BlockFrameTest.cpp
    tests/processor/RealTimeSafetyTest.cpp
    tests/processor/HostThreadsTest.cpp
    tests/processor/RecordedMeterOutputsTest.cpp
    tests/processor/BiquadSectionTest.cpp
    tests/processor/EnvelopeFollowerTest.cpp
    tests/processor/MeterEngineTest.cpp
    tests/processor/MeterHoldTest.cpp
    tests/processor/MeterLanesTest.cpp
    tests/processor/MeterReadingTest.cpp
    tests/processor/MeterScaleTest.cpp
    tests/processor/NeedleBallisticsTest.cpp
    tests/processor/RmsDetectorTest.cpp
    tests/processor/WeightingFilterTest.cpp)

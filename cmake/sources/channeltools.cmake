# Channel tools: filters, dynamic EQ band, mono maker, monitor routing, mute and polarity.
target_sources(DAXOvelmar PRIVATE
    processor/dsp/DesignAngle.cpp
    processor/dsp/OnePoleStage.cpp
    processor/dsp/BiquadStage.cpp
    processor/dsp/TypeChangeDip.cpp
    processor/dsp/ChannelFilter.cpp
    processor/dsp/DynEqChannel.cpp
    processor/dsp/DynEqState.cpp
    processor/dsp/MonoMaker.cpp
    processor/dsp/MonitorRouting.cpp)

target_sources(DAXOvelmarTests PRIVATE
    tests/processor/ChannelToolsDesignTest.cpp
    tests/processor/ChannelToolsProcessorTest.cpp
    tests/processor/StatefulToolNonFiniteTest.cpp)

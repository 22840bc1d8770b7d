#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_opengl/juce_opengl.h>

class Processor;

/**
    The plug-in window.

    Sized from the processor's GUI size and view settings, refreshed by a timer whose rate
    the global settings choose, and rendered through OpenGL when that option is on.
*/
class Editor : public juce::AudioProcessorEditor,
               private juce::Timer
{
public:
    /** Builds the window for a processor; the processor outlives it. */
    explicit Editor (Processor& processor);
    ~Editor() override;

    /** The window scale factors indexed by the GUI size. */
    static constexpr float guiScales[6] = { 0.31f, 0.38f, 0.44f, 0.54f, 0.64f, 0.70f };
    /** The refresh rates in Hz indexed by the "needleRefreshRate" setting. */
    static constexpr int refreshRatesHz[4] = { 26, 22, 19, 16 };

    /** The window size for the processor's current GUI size and view. */
    static juce::Rectangle<int> windowBoundsFor (const Processor& processor);

    /** The refresh rate in Hz the global settings select, kept inside the table. */
    static int refreshRateFor (const Processor& processor);

    /** Paints the window. */
    void paint (juce::Graphics&) override;

private:
    void timerCallback() override;

    Processor& processor;
    juce::OpenGLContext openGLContext;
    int currentRefreshRate = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Editor)
};

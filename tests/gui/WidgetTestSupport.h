#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include "processor/cParam.h"

/** Helpers shared by the widget tests. */
namespace WidgetTestSupport
{
    /** Runs one poll of a widget as its 100 ms timer would. */
    inline void tick (juce::Timer& timer)
    {
        timer.timerCallback();
    }

    /** Sets a host parameter's normalised value as host automation does: no listener is told. */
    inline void hostSets (juce::AudioProcessorParameter& p, float normalised)
    {
        p.setValue (normalised);
    }

    /** A host parameter's normalised value. */
    inline float normalisedValue (const juce::AudioProcessorParameter& p)
    {
        return p.getValue();
    }

    /** Delivers pending asynchronous messages (value listeners, async notifications). */
    inline void pumpMessages()
    {
        juce::MessageManager::getInstance()->runDispatchLoopUntil (30);
    }

    /** A synthetic mouse event on component c at pos. */
    inline juce::MouseEvent mouseEvent (juce::Component& c, juce::Point<float> pos, juce::ModifierKeys mods,
                                        int clicks = 1, juce::Time time = juce::Time::getCurrentTime())
    {
        return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), pos, mods,
                                 juce::MouseInputSource::defaultPressure, 0.0f, 0.0f, 0.0f, 0.0f,
                                 &c, &c, time, pos, time, clicks, false);
    }

    /** Counts what reaches a host parameter's listeners: value writes and gesture ends. */
    struct ParameterRecorder : juce::AudioProcessorParameter::Listener
    {
        explicit ParameterRecorder (juce::AudioProcessorParameter& p) : parameter (p) { parameter.addListener (this); }
        ~ParameterRecorder() override { parameter.removeListener (this); }

        void parameterValueChanged (int, float newValue) override
        {
            ++writes;
            lastValue = newValue;
            writesOutsideGesture += openGestures == 0 ? 1 : 0;
        }

        void parameterGestureChanged (int, bool starting) override
        {
            if (starting) { ++begins; ++openGestures; }
            else          { ++ends;   --openGestures; }
        }

        juce::AudioProcessorParameter& parameter;
        int writes = 0, writesOutsideGesture = 0, begins = 0, ends = 0, openGestures = 0;
        float lastValue = -1.0f;
    };

    /** A switch meter setting, range 0..1. */
    inline std::unique_ptr<cParam> makeSwitchSetting (const juce::String& name)
    {
        auto setting = std::make_unique<cParam>();
        setting->name = name;
        setting->kind = 1;
        setting->decimals = 0;
        setting->numSteps = 2;
        return setting;
    }
}

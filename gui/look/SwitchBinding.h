#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "processor/HostSwitch.h"
#include "processor/MeterSetting.h"
#include "processor/cParam.h"

/**
    The on/off rules shared by the bound switches.

    A host switch is on at 0.5 and above, as juce::AudioParameterBool reads it; a meter
    setting only above 0.5.
*/
namespace SwitchBinding
{
    /** True when a host switch parameter reads as on. */
    inline bool isOn (const juce::AudioProcessorParameter& parameter)
    {
        return parameter.getValue() >= 0.5f;
    }

    /** True when a meter setting reads as on. */
    inline bool isOn (const cParam& setting)
    {
        return MeterSetting::isOn (setting.value.get());
    }

    /** Writes a host switch as exactly 0 or 1, telling the host, only when it does not hold that
        value already (a raw 0.61 from the host becomes 1 when the user turns the switch on). */
    inline void write (juce::AudioProcessorParameter& parameter, bool state)
    {
        HostSwitch::write (parameter, state);
    }

    /** Writes a meter setting switch; meter settings notify nobody. */
    inline void write (cParam& setting, bool state)
    {
        setting.setValue (state ? 1.0f : 0.0f);
    }

    /** Shows state on a button without any notification, and only when it differs. */
    inline void show (juce::Button& button, bool state)
    {
        if (button.getToggleState() != state)
            button.setToggleState (state, juce::dontSendNotification);
    }
}

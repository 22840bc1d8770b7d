#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <map>
#include <utility>
#include <vector>

#include "processor/Processor.h"
#include "tests/support/HostChunk.h"

/** Helpers shared by the state, preset and file tests. */
namespace StateTestSupport
{
    using Snapshot = std::map<juce::String, juce::String>;

    /** Every piece of state a load may touch, by attribute name, values in natural units. */
    inline Snapshot snapshotOf (Processor& p)
    {
        Snapshot s;
        s["presetname"] = p.presetName;
        s["InstanceLabel"] = p.instanceLabel;
        s["lastpresetnumber"] = juce::String (p.lastPresetNumber);
        s["GUIsize"] = juce::String (p.guiSize.get());
        s["Skin"] = juce::String (p.skin.get());
        s["MeterType"] = juce::String (p.meterType.get());
        s["InPlaceButtonState"] = juce::String ((int) p.inPlaceButtonState.get());
        s["Weighting"] = juce::String (p.weighting.get());
        s["DisplayDuo"] = juce::String (p.displayDuo.get());
        s["DisplaySolo"] = juce::String (p.displaySolo.get());

        for (auto* f : p.floatParams())   s[f->getParameterID()] = juce::String ((double) f->get(), 6);
        for (auto* c : p.choiceParams())  s[c->getParameterID()] = juce::String (c->getIndex());
        for (auto* b : p.boolParams())    s[b->getParameterID()] = juce::String ((int) b->get());
        for (auto* m : p.meterParams)     s[m->name] = juce::String ((double) m->value.get(), 6);

        return s;
    }

    /** Names whose values differ between two snapshots, for readable failures. */
    inline juce::String differences (const Snapshot& a, const Snapshot& b)
    {
        juce::String out;

        for (const auto& [name, value] : a)
        {
            const auto it = b.find (name);
            const auto other = it == b.end() ? juce::String ("<missing>") : it->second;

            if (other != value)
                out << name << ": " << value << " -> " << other << "; ";
        }

        return out;
    }

    using HostChunk::makeChunk;

    /** Puts a processor into a state far from the defaults, touching every kind of value. */
    inline void setDistinctiveState (Processor& p)
    {
        p.presetName = "My Mix";
        p.instanceLabel = "Bus <A> & \"B\"";
        p.lastPresetNumber = 7;
        p.guiSize = 2;
        p.skin = 6;
        p.meterType = 3;
        p.inPlaceButtonState = false;
        p.weighting = 4;
        p.displayDuo = 1;
        p.displaySolo = 2;

        const auto floats = p.floatParams();
        for (size_t i = 0; i < floats.size(); ++i)
            floats[i]->setValueNotifyingHost (0.13f + 0.07f * (float) i);

        const auto choices = p.choiceParams();
        for (size_t i = 0; i < choices.size(); ++i)
            choices[i]->setValueNotifyingHost (choices[i]->convertTo0to1 ((float) ((i + 2) % (size_t) choices[i]->choices.size())));

        for (auto* b : p.boolParams())
            b->setValueNotifyingHost (b->get() ? 0.0f : 1.0f);

        // Settings away from their defaults, at values their own number of decimals can hold.
        for (int i = 0; i < MeterSettingIndex::count; ++i)
        {
            auto* m = p.meterParams[i];
            const auto scale = std::pow (10.0f, (float) m->decimals);
            const auto natural = m->kind == 2 ? std::round ((m->minValue + (m->maxValue - m->minValue) * (i % 2 == 0 ? 0.37f : 0.81f)) * scale) / scale
                                              : 1.0f - m->value.get();
            m->setValue (m->toNormalised (natural));
        }
    }

    /** Counts the host notifications of parameter changes and keeps them (index, value) in order. */
    struct ChangeCounter : juce::AudioProcessorListener
    {
        void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float value) override
        {
            ++changes;
            notifications.push_back ({ index, value });
        }
        void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
        int changes = 0;
        std::vector<std::pair<int, float>> notifications;
    };
}

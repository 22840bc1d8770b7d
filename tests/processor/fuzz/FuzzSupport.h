#pragma once

#include <cstdlib>
#include <stdint.h>

#include "processor/Processor.h"

/**
    One processor per fuzzing process, built in a private $HOME so no real default file,
    preset or settings file is read or written, plus the invariants every input must keep.
*/
namespace FuzzSupport
{
    inline void require (bool condition)
    {
        if (! condition)
            std::abort();
    }

    /** A fresh folder that $HOME points to for the whole process; removed at exit. */
    inline const juce::File& privateHome()
    {
        static char home[] = "/tmp/daxo-fuzz-XXXXXX";
        static const juce::File folder = []
        {
            require (::mkdtemp (home) != nullptr && ::setenv ("HOME", home, 1) == 0);
            std::atexit ([] { juce::File (home).deleteRecursively(); });
            return juce::File (home);
        }();

        return folder;
    }

    /** JUCE and the one processor, made together and torn down in the opposite order. */
    struct Instance
    {
        juce::ScopedJuceInitialiser_GUI juce;
        std::unique_ptr<Processor> processor { std::make_unique<Processor>() };
    };

    inline Processor& processor()
    {
        privateHome();
        // One static object: what JUCE registers for its shutdown while the processor is built
        // (the timer thread of its link) must outlive JUCE's shutdown at exit.
        static Instance instance;
        return *instance.processor;
    }

    /** Whatever came in, everything the window and the audio path index or compute with stays valid. */
    inline void checkInvariants (Processor& p)
    {
        require (p.skin.get() >= 0 && p.skin.get() <= 7);
        require (p.guiSize.get() >= 0 && p.guiSize.get() <= 5);
        require (p.meterType.get() >= 0 && p.meterType.get() <= 5);
        require (p.weighting.get() >= 0 && p.weighting.get() <= 5);
        require (p.displayDuo.get() >= 0 && p.displayDuo.get() <= 1);
        require (p.displaySolo.get() >= 0 && p.displaySolo.get() <= 2);
        require (p.lastPresetNumber >= -1 && p.lastPresetNumber < p.numPresets);

        for (auto* f : p.floatParams())
            require (std::isfinite (f->get()) && f->get() >= f->range.start && f->get() <= f->range.end);

        for (auto* c : p.choiceParams())
            require (c->getIndex() >= 0 && c->getIndex() < c->choices.size());

        for (auto* m : p.meterParams)
            require (std::isfinite (m->value.get()) && m->value.get() >= m->minValue && m->value.get() <= m->maxValue);
    }
}

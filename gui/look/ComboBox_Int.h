#pragma once

#include "gui/look/ComboBox_Morvandel.h"
#include "processor/RelaxedAtomic.h"

/**
    A ComboBox_Morvandel bound by item index to an integer of the processor.

    Every change of the selection writes the selected index into the integer; a 100 ms poll
    selects the item at the integer's index without notification (nothing when there is no
    such item) whenever the integer or the item count has changed since the last poll. An
    empty selection is never written back.
*/
class ComboBox_Int : public ComboBox_Morvandel,
                     public juce::Timer
{
public:
    /** Binds the box to boundValue; the owner adds the items afterwards. */
    explicit ComboBox_Int (RelaxedAtomic<int>* boundValue);

    /** Destructor. */
    ~ComboBox_Int() override;

    /** Writes the selected index into the bound integer. */
    void valueChanged (juce::Value&) override;

    /** Follows the bound integer. */
    void timerCallback() override;

    /** The bound integer; not owned. */
    RelaxedAtomic<int>* const boundValue;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ComboBox_Int)
};

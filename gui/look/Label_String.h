#pragma once

#include "gui/look/Label_Morvandel.h"
#include "processor/SharedString.h"

/**
    A house label bound to a string held elsewhere.

    It shows the string, follows it within 100 ms when it changes, and writes every text it
    shows back into it with decimal commas turned into full stops.
*/
class Label_String : public Label_Morvandel,
                     public juce::Timer
{
public:
    /** Binds the label to boundString, which must outlive it. */
    explicit Label_String (SharedString* boundString);

    /** Destructor. */
    ~Label_String() override;

    /** Writes the shown text, commas replaced, into the bound string. */
    void valueChanged (juce::Value&) override;

    /** Follows the bound string. */
    void timerCallback() override;

    /** Shows the bound string when it differs from the text shown. */
    void refreshFromString();

    /** The bound string; not owned. Other threads may write it. */
    SharedString* const boundString;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Label_String)
};

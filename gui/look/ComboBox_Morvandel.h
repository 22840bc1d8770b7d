#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/**
    The house combo box.

    A left click opens the item menu at once; a right click steps to the next item and
    Alt with a right click to the previous one, both wrapping round. Keys do nothing.
*/
class ComboBox_Morvandel : public juce::ComboBox
{
public:
    /** Creates the box with the given component name. */
    explicit ComboBox_Morvandel (const juce::String& name);

    /** Destructor. */
    ~ComboBox_Morvandel() override;

    /** Opens the menu on a left click, steps the selection on a right click. */
    void mouseDown (const juce::MouseEvent& e) override;

    /** Ignores every key. */
    bool keyPressed (const juce::KeyPress& key) override;

protected:
    /** Selects the item at index without notification, or nothing when there is no such item;
        does nothing when that index is already selected. */
    void showItemIndex (int index);

    /** Follows a bound index for a poll: selects it as showItemIndex does, but only when the
        index or the number of items differs from the last poll. A choice the user has just
        made is written back asynchronously, and a poll in between must not undo it. */
    void followItemIndex (int index);

private:
    int lastFollowedIndex = -1, lastFollowedItemCount = -1;

    static int steppedIndex (int current, int numItems, bool backwards) noexcept;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ComboBox_Morvandel)
};

/*
 * Sets up a juce::ComboBox that is driven only by the mouse: a left click opens the menu, a right
 * click steps through the items, and keys pass on unhandled. followItemIndex remembers the last
 * polled index and item count, so a subclass's timer can mirror a bound value without overwriting
 * a choice the user has just made.
 */
#include "gui/look/ComboBox_Morvandel.h"

ComboBox_Morvandel::ComboBox_Morvandel (const juce::String& name)
    : juce::ComboBox (name)
{
    setBufferedToImage (true);
    setEditableText (false);
    setWantsKeyboardFocus (false);
    setJustificationType (juce::Justification::centred);
    setScrollWheelEnabled (true);
}

ComboBox_Morvandel::~ComboBox_Morvandel() = default;

int ComboBox_Morvandel::steppedIndex (int current, int numItems, bool backwards) noexcept
{
    // An empty box yields -1. With three items, stepping forward from 2 or from -1 (nothing
    // selected) gives 0, and stepping backward from 0 or -1 gives 2.
    if (numItems <= 0)
        return -1;

    if (backwards)
        return current <= 0 ? numItems - 1 : current - 1;

    return current < numItems - 1 ? current + 1 : 0;
}

void ComboBox_Morvandel::mouseDown (const juce::MouseEvent& e)
{
    if (e.mods.isLeftButtonDown())
    {
        showPopup();
        return;
    }

    if (e.mods.isRightButtonDown())
    {
        const auto target = steppedIndex (getSelectedItemIndex(), getNumItems(), e.mods.isAltDown());
        setSelectedId (getItemId (target), juce::sendNotificationAsync);
    }
}

bool ComboBox_Morvandel::keyPressed (const juce::KeyPress&)
{
    return false;
}

void ComboBox_Morvandel::showItemIndex (int index)
{
    if (index == getSelectedItemIndex())
        return;

    setSelectedId (getItemId (index), juce::dontSendNotification);
}

void ComboBox_Morvandel::followItemIndex (int index)
{
    if (index == lastFollowedIndex && getNumItems() == lastFollowedItemCount)
        return;

    lastFollowedIndex = index;
    lastFollowedItemCount = getNumItems();
    showItemIndex (index);
}

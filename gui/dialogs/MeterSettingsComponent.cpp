#include "gui/dialogs/MeterSettingsComponent.h"

namespace
{
    constexpr int pageWidth = 450, pageHeight = 330;
}

MeterSettingsComponent::MeterSettingsComponent (Processor* p)
    : processor (p), closeButton ("close", "close")
{
    addAndMakeVisible (closeButton);
    closeButton.onClick = [this]
    {
        if (auto* dialog = findParentComponentOfClass<juce::DialogWindow>())
            dialog->exitModalState (0);
    };

    setSize (pageWidth, pageHeight);
}

MeterSettingsComponent::~MeterSettingsComponent() = default;

void MeterSettingsComponent::resized()
{
    closeButton.setBounds (getWidth() - 90, getHeight() - 40, 80, 30);
}

juce::DialogWindow* MeterSettingsComponent::launch (Processor* processor)
{
    juce::DialogWindow::LaunchOptions options;
    options.content.setOwned (new MeterSettingsComponent (processor));
    options.dialogTitle = "Meter Settings";
    options.dialogBackgroundColour = juce::Colour (0xff0e345a);
    options.escapeKeyTriggersCloseButton = true;
    options.useNativeTitleBar = true;
    options.resizable = false;

    auto* dialog = options.launchAsync();

    if (dialog != nullptr)
        dialog->centreWithSize (pageWidth, pageHeight);

    return dialog;
}

#include "gui/editor/Editor.h"

#include "processor/Processor.h"

Editor::Editor (Processor& p)
    : juce::AudioProcessorEditor (p), processor (p)
{
    processor.rebuildPresetList();
    setBounds (windowBoundsFor (processor));

    if (processor.globalSettings->useOpenGL)
        openGLContext.attachTo (*this);

    currentRefreshRate = refreshRateFor (processor);
    startTimerHz (currentRefreshRate);
}

Editor::~Editor()
{
    stopTimer();
    openGLContext.detach();
}

juce::Rectangle<int> Editor::windowBoundsFor (const Processor& p)
{
    using namespace MeterSettingIndex;
    auto isOn = [&p] (int index) { return p.meterParams[index] != nullptr && p.meterParams[index]->value > 0.5f; };

    const auto scale = guiScales[juce::jlimit (0, 5, p.guiSize.get())];
    const auto dual = isOn (ShowDualMeters);
    int w, h;

    if (isOn (ShowMetersOnly))
    {
        w = dual ? 1248 : 619;
        h = isOn (HideAll) ? 325 : 408;
    }
    else
    {
        w = dual ? 1312 : 682;
        h = 654 + (isOn (ShowPanel) ? (dual ? 279 : 232) : 0);
    }

    const auto label = isOn (ShowInstanceLabel) ? juce::roundToInt (40.0f * scale) : 0;
    return { 0, 0, juce::roundToInt ((float) w * scale), juce::roundToInt ((float) h * scale) + label };
}

int Editor::refreshRateFor (const Processor& p)
{
    return refreshRatesHz[juce::jlimit (0, 3, p.globalSettings->needleRefreshRate.get())];
}

void Editor::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff202020));
    g.setColour (juce::Colours::lightgrey);
    g.setFont (16.0f);
    g.drawFittedText ("DAXOvelmar", getLocalBounds(), juce::Justification::centred, 1);
}

void Editor::timerCallback()
{
    const auto rate = refreshRateFor (processor);

    if (rate != currentRefreshRate)
    {
        currentRefreshRate = rate;
        startTimerHz (rate);
    }

    const auto bounds = windowBoundsFor (processor);
    if (bounds.getWidth() != getWidth() || bounds.getHeight() != getHeight())
        setSize (bounds.getWidth(), bounds.getHeight());
}

/*
 * Shared fixture for the preset tests: it builds a preset browser over a harnessed processor and
 * replaces its desktop hooks (file chooser, replace question, failure report and clipboard) with
 * lambdas. The lambdas record into fields that the tests read and steer. A file chooser call only
 * stores the request and its completion, and a test finishes the action by calling pendingChoice
 * itself.
 */
#pragma once

#include "tests/gui/dialogs/DialogTestSupport.h"

#include "gui/dialogs/PresetBrowserComponent.h"

/** A preset browser whose ways out to the desktop are recorded instead of shown. */
struct PresetBrowserTest : testing::Test
{
    ProcessorHarness harness;
    // Declared after harness, which is therefore initialised first.
    Processor& processor = harness.get();
    std::unique_ptr<PresetBrowserComponent> browser;

    std::vector<PresetBrowserComponent::FileRequest> fileRequests;
    std::function<void (const juce::File&)> pendingChoice;
    std::vector<juce::File> replaceQuestions;
    // This answer is given synchronously to every replace question, inside confirmReplace.
    bool replaceAnswer = true;
    DialogTestSupport::FailureLog failures;
    juce::String clipboard;

    PresetBrowserTest() { makeBrowser(); }

    void makeBrowser()
    {
        browser = std::make_unique<PresetBrowserComponent> (&processor);
        browser->stopTimer();   // polled by hand, never by the clock
        browser->chooseFile = [this] (const PresetBrowserComponent::FileRequest& r, std::function<void (const juce::File&)> done)
        {
            fileRequests.push_back (r);
            pendingChoice = std::move (done);
        };
        browser->confirmReplace = [this] (const juce::File& f, std::function<void (bool)> answer)
        {
            replaceQuestions.push_back (f);
            answer (replaceAnswer);
        };
        browser->reportFailure = failures.hook();
        browser->readClipboard = [this] { return clipboard; };
        browser->writeClipboard = [this] (const juce::String& text) { clipboard = text; };
    }

    /** The name a list entry loads. */
    juce::String entryName (int index) const
    {
        // Returns an empty string when the entry's text does not parse as XML.
        const auto xml = juce::parseXML (processor.presetTexts[index]);
        return xml != nullptr ? xml->getStringAttribute ("presetname") : juce::String();
    }

    /** A user preset file in the preset folder. */
    juce::File addUserPreset (const juce::String& name, int skin = 5)
    {
        const auto file = Processor::getUserPresetFolder().getChildFile (name + ".xml");
        // Writes a minimal preset: the root element with only a name and a skin.
        DialogTestSupport::writeFile (file, "<MorvandelDAXOvelmar presetname=\"" + name + "\" Skin=\"" + juce::String (skin) + "\"/>");
        return file;
    }
};

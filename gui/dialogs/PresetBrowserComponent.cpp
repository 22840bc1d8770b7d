/*
 * A preset strip that shows the processor's preset name on a button, steps through the processor's
 * preset texts with two arrows, and opens a menu that is rebuilt from the processor's preset lists
 * each time. A 100 ms timer keeps the name current and lays the strip out again only when the
 * meters-only or dual-view setting differs from the one used by the last layout. Menu actions
 * reach the desktop only through the replaceable function members that the constructor fills.
 * Every asynchronous answer is checked through a SafePointer, so an answer that arrives after the
 * browser is deleted is dropped. Saving puts the preset name back if the write fails. After a
 * successful save, the menu is rebuilt and the last preset number points at the entry that holds
 * the new name.
 */
#include "gui/dialogs/PresetBrowserComponent.h"

#include "gui/dialogs/DialogSupport.h"
#include "gui/look/LookAndFeelRelease.h"
#include "gui/look/SwitchBinding.h"
#include "processor/AtomicFileWriter.h"
#include "processor/FactoryPresets.h"
#include "processor/PresetDocument.h"
#include "processor/Processor.h"

namespace
{
    /** Truncation toward zero, as the layout rounds. */
    int t (double x) noexcept { return (int) x; }
}

//==============================================================================
PresetBrowserComponent::PresetBrowserComponent (Processor* p)
    : processor (p)
{
    jassert (processor != nullptr);

    // These are only defaults; any of the five function members can be replaced after
    // construction, and every call site checks for null before calling.
    chooseFile = [this] (const FileRequest& request, std::function<void (const juce::File&)> done)
    {
        launchFileChooser (request, std::move (done));
    };
    confirmReplace = DialogSupport::askToReplace;
    reportFailure = DialogSupport::showFailure;
    readClipboard = [] { return juce::SystemClipboard::getTextFromClipboard(); };
    writeClipboard = [] (const juce::String& text) { juce::SystemClipboard::copyTextToClipboard (text); };

    setBufferedToImage (true);

    // Seeded here so the timer compares against the current settings even before the first layout.
    lastMetersOnly = metersOnlySetting();
    lastDualView = dualViewSetting();

    caption = std::make_unique<Label_Morvandel> ("PRESETS:");
    addAndMakeVisible (*caption);
    caption->setEditable (false, false, false);
    caption->setJustificationType (juce::Justification::centredRight);

    nameBackdrop = std::make_unique<ComboBox_Morvandel> (juce::String());
    addAndMakeVisible (*nameBackdrop);
    // It only draws the frame: clicks go to the name button, never to an empty item list.
    nameBackdrop->setInterceptsMouseClicks (false, false);

    nameButton = std::make_unique<juce::TextButton> ("Default");
    addAndMakeVisible (*nameButton);
    nameButton->setLookAndFeel (&presetLookAndFeel);
    // This needs both nameButton and the processor, so it must run after the button is created.
    syncName();
    nameButton->setTooltip ("Preset menu incl. options to save your own preset and save a default setting for the plugin");
    nameButton->addListener (this);
    nameButton->setClickingTogglesState (false);

    presetMenu.setLookAndFeel (&presetLookAndFeel);

    previousButton = std::make_unique<ArrowButton_Morvandel> ("previous preset", 0.5f);
    addAndMakeVisible (*previousButton);
    previousButton->setTooltip ("go to previous preset");
    previousButton->flipWhenOn = false;
    previousButton->addListener (this);

    nextButton = std::make_unique<ArrowButton_Morvandel> ("next preset", 0.0f);
    addAndMakeVisible (*nextButton);
    nextButton->setTooltip ("go to next preset");
    nextButton->flipWhenOn = false;
    nextButton->addListener (this);

    // Scanning the list now means the arrows have presetTexts to step through before the menu is
    // ever opened.
    updatePresetMenu();
    startTimer (100);
}

PresetBrowserComponent::~PresetBrowserComponent()
{
    // The timer is stopped first so timerCallback cannot call syncName on a button that is about
    // to be reset.
    stopTimer();

    // Members are destroyed in reverse declaration order, so presetLookAndFeel would go before the
    // buttons that use it; resetting them here reverses that.
    nameButton.reset();
    nextButton.reset();
    previousButton.reset();

    // An open chooser closes with its object and never calls back.
    fileChooser.reset();
    nameBackdrop.reset();
    // The menu's look-and-feel is detached, and any open menu window still using it is released,
    // before presetLookAndFeel itself is destroyed.
    presetMenu.setLookAndFeel (nullptr);
    closeOpenMenu();
    caption.reset();
}

void PresetBrowserComponent::closeOpenMenu()
{
    // The window goes while its menu is open: the menu must not keep drawing with a
    // look-and-feel that goes with it, nor stay behind.
    releaseDesktopWindowsUsing (presetLookAndFeel);
}

//==============================================================================
bool PresetBrowserComponent::metersOnlySetting() const
{
    return SwitchBinding::isOn (*processor->meterParams[MeterSettingIndex::ShowMetersOnly]);
}

bool PresetBrowserComponent::dualViewSetting() const
{
    return SwitchBinding::isOn (*processor->meterParams[MeterSettingIndex::ShowDualMeters]);
}

void PresetBrowserComponent::paint (juce::Graphics&) {}

void PresetBrowserComponent::resized()
{
    const auto W = getWidth();
    const auto H = getHeight();
    const auto metersOnly = metersOnlySetting();
    const auto dual = dualViewSetting();

    lastMetersOnly = metersOnly;
    lastDualView = dual;
    // The menu font follows the strip height: with H = 45 it is 27 in meters-only view and 21
    // otherwise.
    presetLookAndFeel.menuFontHeight = (float) H / 45.0f * (metersOnly ? 27.0f : 21.0f);

    if (metersOnly)
    {
        // In meters-only view the name button alone fills the whole strip.
        for (auto* c : std::initializer_list<juce::Component*> { nameBackdrop.get(), nextButton.get(),
                                                                 previousButton.get(), caption.get() })
            c->setVisible (false);

        nameButton->setBounds (0, 0, W, H);
        return;
    }

    // With H = 40, frameY = t(1.0) = 1 and frameH = 38, which leaves a one-pixel margin above and
    // below.
    const auto frameY = t (0.025 * H);
    const auto frameH = H - 2 * frameY;

    nameBackdrop->setVisible (true);
    nextButton->setVisible (dual);
    previousButton->setVisible (dual);
    caption->setVisible (dual);

    if (dual)
    {
        // Worked example with W = 400 and H = 40: frameX = 120, frameW = 400 - 84 - 120 = 196,
        // inset = 12, arrowW = 20, arrowX = 400 - t(83.6) = 317. The arrows sit at x 317 and 337,
        // each 36 high, and the name is at x 132, y -3, 172 wide.
        const auto frameX = 3 * H;
        const auto frameW = W - t (2.1 * H) - frameX;
        const auto inset = t (0.03 * W);
        const auto arrowW = H / 2;
        const auto arrowX = W - t (2.2 * frameH);

        caption->setBounds (0, t (0.18 * H), 3 * H, t (0.6 * H));
        nameBackdrop->setBounds (frameX, frameY, frameW, frameH);
        // The name sits a little high, reaching above the strip.
        nameButton->setBounds (frameX + inset, t (-0.08 * H), frameW - 2 * inset, H);
        previousButton->setBounds (arrowX, 0, arrowW, t (1.8 * arrowW));
        nextButton->setBounds (arrowX + arrowW, 0, arrowW, t (1.8 * arrowW));
        return;
    }

    // Single view: the backdrop is t(4.2 * H) wide, but the name spans the strip minus 8 % of W on
    // each side. With W = 400 and H = 40, the backdrop is 168 wide and the name is 336 wide
    // starting at x 32.
    const auto inset = t (0.08 * W);
    nameBackdrop->setBounds (0, frameY, t (4.2 * H), frameH);
    nameButton->setBounds (inset, (int) (-0.08f * (float) H), W - 2 * inset, H);
}

void PresetBrowserComponent::timerCallback()
{
    syncName();

    // Comparing against the settings stored by the last resized() means the layout is redone only
    // when a setting actually changed.
    if (metersOnlySetting() != lastMetersOnly || dualViewSetting() != lastDualView)
        resized();
}

void PresetBrowserComponent::syncName()
{
    const auto name = processor->presetName.get();
    // An empty preset name is shown as "Default".
    nameButton->setButtonText (name.isEmpty() ? juce::String ("Default") : name);
}

//==============================================================================
void PresetBrowserComponent::buttonClicked (juce::Button* button)
{
    const auto n = processor->presetTexts.size();
    // k is -1 after a reset to the default and can be past the list if presets were removed.
    const int k = processor->lastPresetNumber;

    if (button == nameButton.get())
    {
        showPresetMenu();
    }
    else if (button == nextButton.get())
    {
        // Examples with n = 5: k = -1 or k < -1 loads entry 0, and k = 2 loads entry 3. With k = 4
        // or k = 7, the target is 5, nothing loads, and k becomes 4. With an empty list and k =
        // -1, the target is 0, nothing loads, and k stays -1.
        const auto target = k < -1 ? 0 : juce::jmin (k + 1, n);

        if (target < n)
            stepTo (target);
        else
            processor->lastPresetNumber = n - 1;
    }
    else if (button == previousButton.get())
    {
        // A number past the list (restored after presets were removed) steps to the last entry.
        if (k >= 1 && n > 0)
            stepTo (juce::jmin (k - 1, n - 1));
    }
}

void PresetBrowserComponent::stepTo (int target)
{
    // Callers keep target within 0..n-1; the number is recorded after the state is loaded.
    processor->loadStateXmlText (processor->presetTexts[target]);
    syncName();
    processor->lastPresetNumber = target;
}

void PresetBrowserComponent::showPresetMenu()
{
    updatePresetMenu();

    // A dismissed menu returns 0, which is neither a list entry nor an action id, so
    // handleMenuResult ignores it.
    presetMenu.showMenuAsync (juce::PopupMenu::Options().withDeletionCheck (*this),
                              [safe = juce::Component::SafePointer<PresetBrowserComponent> (this)] (int result)
                              {
                                  if (safe != nullptr)
                                      safe->handleMenuResult (result);
                              });
}

void PresetBrowserComponent::updatePresetMenu()
{
    // Rescanning first keeps the menu ids in step with presetTexts and userPresetNames as they are
    // now.
    processor->rebuildPresetList();

    presetMenu.clear();

    juce::PopupMenu loadMenu, saveMenu;
    loadMenu.addItem (loadFromFileId, juce::translate ("from file..."));
    loadMenu.addItem (resetToDefaultId, juce::translate ("reset to default"));
    saveMenu.addItem (saveToFileId, juce::translate ("save to file"));
    saveMenu.addItem (saveAsDefaultId, juce::translate ("save as default"));

    presetMenu.addSubMenu (juce::translate ("load"), loadMenu);
    presetMenu.addSubMenu (juce::translate ("save"), saveMenu);
    presetMenu.addSeparator();
    presetMenu.addItem (copyId, juce::translate ("copy to clipboard"));
    presetMenu.addItem (pasteId, juce::translate ("paste from clipboard"));
    presetMenu.addSeparator();
    presetMenu.addSectionHeader (juce::translate ("Presets"));

    meteringMenu.clear();
    mixingMenu.clear();
    userMenu.clear();

    // The presetcategory attribute indexes this array: 0 is Metering, 1 is Mixing, 2 is USER. Any
    // other value, including one that cannot be parsed as a number, leaves the factory preset out
    // of the menu.
    juce::PopupMenu* categoryMenus[] = { &meteringMenu, &mixingMenu, &userMenu };

    for (int i = 0; i < numFactoryPresets; ++i)
    {
        const auto& xml = processor->factoryPresetXml[i];

        if (xml == nullptr)
            continue;

        const auto category = PresetDocument::parseLeadingInteger (xml->getStringAttribute ("presetcategory"));

        // A factory preset gets id i + 1, so choosing it loads presetTexts[i].
        if (juce::isPositiveAndBelow (category, (juce::int64) std::size (categoryMenus)))
            categoryMenus[category]->addItem (i + 1, xml->getStringAttribute ("presetname"));
    }

    presetMenu.addSubMenu (juce::translate ("Metering"), meteringMenu);
    presetMenu.addSubMenu (juce::translate ("Mixing"), mixingMenu);

    // Only entries the list really holds get an id.
    const auto numUserEntries = juce::jmin (processor->userPresetNames.size(),
                                            processor->presetTexts.size() - numFactoryPresets);

    // User entry j has id firstUserPresetId + j, so it loads presetTexts[firstUserPresetId - 1 +
    // j]. Example: with 5 user names, 19 texts and 17 factory presets, only min(5, 2) = 2 entries
    // are listed.
    for (int j = 0; j < numUserEntries; ++j)
        userMenu.addItem (firstUserPresetId + j, processor->userPresetNames[j]);

    // Shown even when empty: JUCE greys out a submenu without items.
    presetMenu.addSubMenu (juce::translate ("USER"), userMenu);

    syncName();
}

//==============================================================================
void PresetBrowserComponent::handleMenuResult (int result)
{
    auto& p = *processor;
    const auto safeThis = juce::Component::SafePointer<PresetBrowserComponent> (this);

    // Action ids are negative, so they never fall inside this range of list entries.
    if (result >= 1 && result <= p.presetTexts.size())
    {
        p.lastPresetNumber = result - 1;
        p.loadStateXmlText (p.presetTexts[result - 1]);
        syncName();
        return;
    }

    switch (result)
    {
        case pasteId:
            // Without a clipboard reader, an empty string is passed to loadStateXmlText.
            p.loadStateXmlText (readClipboard != nullptr ? readClipboard() : juce::String());
            syncName();
            break;

        case copyId:
            if (writeClipboard != nullptr)
                writeClipboard (p.createPresetDocumentText());
            break;

        case saveAsDefaultId:
            // On failure, the report names the default file's full path.
            if (! p.saveAsDefault() && reportFailure != nullptr)
                reportFailure (juce::translate ("Save as default"),
                               juce::translate ("The default file could not be written:") + "\n"
                                   + Processor::getDefaultFile().getFullPathName());
            syncName();
            break;

        case saveToFileId:
        {
            // The preset folder is created and made writable for its owner before the chooser
            // opens there.
            const auto folder = Processor::getUserPresetFolder();
            AtomicFileWriter::createFolder (folder);
            // A read-only preset folder becomes writable for its owner, and nobody else.
            AtomicFileWriter::grantOwnerWrite (folder);

            if (chooseFile != nullptr)
                chooseFile ({ juce::translate ("Save Preset:"), folder, "*.xml",
                              juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles
                                  | juce::FileBrowserComponent::warnAboutOverwriting
                                  | juce::FileBrowserComponent::doNotClearFileNameOnRootChange },
                            [safeThis] (const juce::File& f) { if (safeThis != nullptr) safeThis->handleSaveResult (f); });
            break;
        }

        case resetToDefaultId:
            // With the number set to -1, "next" goes to entry 0 and "previous" does nothing.
            p.lastPresetNumber = -1;
            p.mergeDefaultFile();
            p.applyInstanceAttributes (p.defaultStateXml);
            p.loadStateXml (p.defaultStateXml);
            syncName();
            break;

        case loadFromFileId:
            if (chooseFile != nullptr)
                chooseFile ({ juce::translate ("Load Preset:"),
                              juce::File::getSpecialLocation (juce::File::userHomeDirectory), "*.xml",
                              juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles },
                            [safeThis] (const juce::File& f) { if (safeThis != nullptr) safeThis->handleLoadResult (f); });
            break;

        default:
            break;
    }
}

void PresetBrowserComponent::handleSaveResult (const juce::File& chosen)
{
    // An empty File means the chooser was cancelled.
    if (chosen == juce::File())
        return;

    // The preset is named after the file: "Live 2.0" becomes "Live 2.xml", "foo.txt" "foo.xml".
    const auto file = chosen.withFileExtension ("xml");

    // The chooser asked about the file the user picked, not about this one.
    if (file != chosen && (file.exists() || file.isSymbolicLink()))
    {
        // A dangling symbolic link counts as existing here, so it is asked about too. The save
        // happens only on a "replace" answer and only if the browser still exists.
        if (confirmReplace != nullptr)
            confirmReplace (file, [safeThis = juce::Component::SafePointer<PresetBrowserComponent> (this), file] (bool replace)
                            {
                                if (replace && safeThis != nullptr)
                                    safeThis->savePresetTo (file);
                            });
        return;
    }

    savePresetTo (file);
}

void PresetBrowserComponent::savePresetTo (const juce::File& file)
{
    auto& p = *processor;
    const auto previousName = p.presetName.get();
    // The new name is set before the write and put back if the write fails, so a failed save
    // leaves the name as it was.
    p.presetName = file.getFileNameWithoutExtension();

    if (! p.writePresetFile (file))
    {
        p.presetName = previousName;

        if (reportFailure != nullptr)
            reportFailure (juce::translate ("Save Preset"),
                           juce::translate ("The preset could not be saved to:") + "\n" + file.getFullPathName());
        return;
    }

    syncName();
    // The rebuilt list includes the new file, so the loop after this can find it. If no entry
    // matches, lastPresetNumber stays unchanged.
    updatePresetMenu();

    // The last match wins, so a user preset named like a factory one is the one chosen.
    for (int i = 0; i < p.presetTexts.size(); ++i)
        if (const auto xml = PresetDocument::parse (p.presetTexts[i]))
            if (xml->getStringAttribute ("presetname") == p.presetName.get())
                p.lastPresetNumber = i;
}

void PresetBrowserComponent::handleLoadResult (const juce::File& chosen)
{
    if (chosen == juce::File())
        return;

    // The file the user picked, as it is.
    if (const auto text = PresetDocument::readDocumentFile (chosen))
        if (const auto xml = PresetDocument::parse (*text))
            processor->loadStateXml (*xml);

    // A file that cannot be read or parsed loads nothing, reports nothing, and leaves
    // lastPresetNumber unchanged.
    syncName();
}

void PresetBrowserComponent::launchFileChooser (const FileRequest& request, std::function<void (const juce::File&)> done)
{
    // Replacing the chooser closes the one before; a closed chooser never calls back.
    fileChooser = std::make_unique<juce::FileChooser> (request.title, request.start, request.patterns, true, false, nullptr);
    fileChooser->launchAsync (request.flags,
                              [safeThis = juce::Component::SafePointer<PresetBrowserComponent> (this),
                               done = std::move (done)] (const juce::FileChooser& chooser)
                              {
                                  // getResult() gives an empty File on cancel, which the handlers
                                  // treat as doing nothing.
                                  if (safeThis != nullptr)
                                      done (chooser.getResult());
                              });
}

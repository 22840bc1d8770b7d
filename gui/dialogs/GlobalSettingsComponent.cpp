/*
 * A settings page shown in a dialog. The constructor reads the stored settings file into member
 * copies, builds the controls and selects the stored values. Listener callbacks keep the copies up
 * to date as the user edits. save() serialises the controls' current states to XML, writes the
 * text atomically, asks the processor to reread it and closes the dialog. The switchRows and
 * creditRows tables, through member pointers, drive creation, painting, click handling and
 * serialisation, so one table entry covers a control everywhere.
 */
#include "gui/dialogs/GlobalSettingsComponent.h"

#include "gui/dialogs/DialogSupport.h"
#include "processor/AtomicFileWriter.h"
#include "processor/GlobalSettingsFile.h"
#include "processor/Processor.h"

namespace
{
    constexpr juce::uint32 black       = 0xff000000;
    constexpr juce::uint32 light       = 0xffcfcfcf;
    constexpr juce::uint32 paleText    = 0xffe6e6e6;
    constexpr juce::uint32 darkDivider = 0xff2e2e2e;
    constexpr juce::uint32 makerColour = 0xffd5d5d5;
    constexpr juce::uint32 noteColour  = 0xff999999;

    // The root element name of the XML text that createSettingsText writes.
    constexpr const char* settingsRootTag = "MorvandelDAXOvelmarSettings";
    constexpr const char* linkText = "morvandel.example";
    constexpr const char* linkUrl  = "https://morvandel.example";

    /** The four switches: their control, page copy, key, text and row. */
    struct SwitchRow
    {
        // Member pointers let one loop create each toggle, read it and update its copy without
        // naming the member.
        std::unique_ptr<juce::ToggleButton> GlobalSettingsComponent::* toggle;
        bool GlobalSettingsComponent::* copy;
        const char* key;
        const char* name;
        const char* text;
        // Rows sit 50 pixels apart, so each 34-pixel toggle falls between two of the divider lines
        // that paint() draws every 50 pixels from y = 90.
        int y;
    };

    // In the order the file lists them.
    constexpr SwitchRow switchRows[] =
    {
        { &GlobalSettingsComponent::toggleButtonDisableParams, &GlobalSettingsComponent::disableParamsIfHiddenOnGUI,
          "disableParamsIfHiddenOnGUI", "toggleButtonDisableParams", "disable parameter if hidden on GUI", 200 },
        { &GlobalSettingsComponent::toggleButtonTooltips, &GlobalSettingsComponent::tooltips,
          "setTooltips", "toggleButtonTooltips", "enable tooltips", 250 },
        { &GlobalSettingsComponent::toggleButtonInstanceLabelUsesStandardFont, &GlobalSettingsComponent::instanceLabelUsesStandardFont,
          "instanceLabelUsesStandardFont", "toggleButtonInstanceLabelUsesStandardFont", "instance label uses standard font", 300 },
        { &GlobalSettingsComponent::toggleButtonUseOpenGL, &GlobalSettingsComponent::useOpenGL,
          "useOpenGL", "toggleButtonUseOpenGL", "use OpenGL GUI rendering (experimental)", 350 },
    };

    /** The credits value labels: member, component name, text, row. */
    struct CreditRow
    {
        std::unique_ptr<juce::Label> GlobalSettingsComponent::* label;
        const char* name;
        const char* caption;
        // labelY places the value label at x 67; captionY places the caption that paint() draws at
        // x 14.
        int labelY, captionY;
    };

    constexpr CreditRow creditRows[] =
    {
        { &GlobalSettingsComponent::modelLabel,   "Model label",   "model:",   79,  84 },
        { &GlobalSettingsComponent::versionLabel, "Version label", "version:", 129, 134 },
        { &GlobalSettingsComponent::dspLabel,     "DSP label",     "DSP:",     180, 186 },
        { &GlobalSettingsComponent::guiLabel,     "GUI label",     "GUI:",     230, 235 },
    };

    // Item ids start at 1, because id 0 means nothing is selected. Item index i therefore has id i
    // + 1; for example, "horizontal" is index 1 and id 2.
    std::unique_ptr<juce::ComboBox> makeChoiceBox (const char* name, std::initializer_list<const char*> items,
                                                   juce::Rectangle<int> bounds)
    {
        auto box = std::make_unique<juce::ComboBox> (name);
        box->setEditableText (false);
        box->setJustificationType (juce::Justification::centredLeft);
        // An empty text means a box with no selection shows blank.
        box->setTextWhenNothingSelected ({});
        box->setTextWhenNoChoicesAvailable (juce::translate ("(no choices)"));

        int id = 1;
        for (const auto* item : items)
            box->addItem (juce::translate (item), id++);

        box->setBounds (bounds);
        return box;
    }

    void colourChoiceBox (juce::ComboBox& box)
    {
        box.setColour (juce::ComboBox::backgroundColourId, juce::Colour (black));
        box.setColour (juce::ComboBox::arrowColourId, juce::Colour (paleText));
        box.setColour (juce::ComboBox::textColourId, juce::Colour (paleText));
    }

    juce::Font pageFont (float height, const char* style)
    {
        return juce::Font (height, juce::Font::plain).withTypefaceStyle (style);
    }
}

//==============================================================================
GlobalSettingsComponent::GlobalSettingsComponent (Processor* p)
    : processor (p)
{
    // save() calls this only when it is non-null, so setting it to nullptr silences failure
    // reports.
    reportFailure = DialogSupport::showFailure;

    // The page shows the file, not the shared object: one reader for both.
    const auto stored = GlobalSettingsFile::read (Processor::getSettingsFile());
    // These copies come from the file on disk, the same reader the processor uses, not from the
    // processor's live state.
    tooltips = stored.tooltips;
    instanceLabelUsesStandardFont = stored.instanceLabelUsesStandardFont;
    useOpenGL = stored.useOpenGL;
    disableParamsIfHiddenOnGUI = stored.disableParamsIfHiddenOnGUI;
    knobMode = stored.knobMode;
    knobSensitivity = stored.knobSensitivity;
    needleRefreshRate = stored.needleRefreshRate;

    buttonSetSave = std::make_unique<juce::TextButton> ("buttonSetSave");
    buttonSetSave->setButtonText (juce::translate ("save"));
    buttonSetSave->setColour (juce::TextButton::buttonColourId, juce::Colour (paleText));
    buttonSetSave->setColour (juce::TextButton::buttonOnColourId, juce::Colour (paleText));
    buttonSetSave->setColour (juce::TextButton::textColourOffId, juce::Colour (black));
    buttonSetSave->setColour (juce::TextButton::textColourOnId, juce::Colour (black));
    buttonSetSave->addListener (this);
    addAndMakeVisible (*buttonSetSave);

    sliderSetKnobSensitivity = std::make_unique<juce::Slider> ("sliderSetKnobSensitivity");
    // Interval 0 makes the slider continuous between 0.3 and 1.8. JUCE's Slider clamps values set
    // outside this range.
    sliderSetKnobSensitivity->setRange (0.3, 1.8, 0.0);
    sliderSetKnobSensitivity->setSliderStyle (juce::Slider::LinearHorizontal);
    sliderSetKnobSensitivity->setTextBoxStyle (juce::Slider::NoTextBox, true, 80, 20);
    sliderSetKnobSensitivity->setColour (juce::Slider::thumbColourId, juce::Colour (0xff9e9e9e));
    sliderSetKnobSensitivity->setColour (juce::Slider::trackColourId, juce::Colour (0xffcdcdcd));
    sliderSetKnobSensitivity->setColour (juce::Slider::rotarySliderFillColourId, juce::Colour (0xffc4c4c4));
    sliderSetKnobSensitivity->addListener (this);
    sliderSetKnobSensitivity->setBounds (358, 83, 132, 42);
    addAndMakeVisible (*sliderSetKnobSensitivity);

    // The item order defines the stored knobMode indices 0 to 2.
    comboboxKnobMode = makeChoiceBox ("comboboxKnobMode", { "vertical", "horizontal", "vert. & hor." }, { 364, 44, 122, 31 });
    comboboxKnobMode->addListener (this);
    addAndMakeVisible (*comboboxKnobMode);

    for (const auto& row : creditRows)
    {
        // this->*(row.label) yields a reference to the unique_ptr member itself, so this
        // assignment creates that member.
        auto& label = this->*(row.label);
        label = std::make_unique<juce::Label> (row.name, juce::String());
        label->setFont (pageFont (15.0f, "Regular"));
        label->setJustificationType (juce::Justification::centredLeft);
        label->setEditable (false, false, false);
        label->setColour (juce::Label::textColourId, juce::Colour (light));
        label->setColour (juce::TextEditor::textColourId, juce::Colour (black));
        label->setColour (juce::TextEditor::backgroundColourId, juce::Colour (0x00000000));
        label->setBounds (67, row.labelY, 120, 42);
        addAndMakeVisible (*label);
    }

    hyperlinkButton = std::make_unique<juce::HyperlinkButton> (juce::translate (linkText), juce::URL (linkUrl));
    hyperlinkButton->setTooltip (juce::translate (linkUrl));
    hyperlinkButton->setButtonText (juce::translate (linkText));
    hyperlinkButton->setColour (juce::HyperlinkButton::textColourId, juce::Colour (light));
    // JUCE sizes link text from the button's height, which cuts the address short at this width.
    hyperlinkButton->setFont (juce::Font (18.0f, juce::Font::underlined), false, juce::Justification::centred);
    addAndMakeVisible (*hyperlinkButton);

    // The item order defines the stored needleRefreshRate indices 0 to 3.
    comboboxNeedleRefreshRate = makeChoiceBox ("comboboxNeedleRefreshRate", { "lightning", "fast", "normal", "slow" },
                                               { 364, 151, 122, 31 });
    comboboxNeedleRefreshRate->addListener (this);
    addAndMakeVisible (*comboboxNeedleRefreshRate);

    for (const auto& row : switchRows)
    {
        auto& toggle = this->*(row.toggle);
        toggle = std::make_unique<juce::ToggleButton> (juce::translate (row.text));
        toggle->setName (row.name);
        toggle->setColour (juce::ToggleButton::textColourId, juce::Colour (light));
        toggle->addListener (this);
        toggle->setBounds (208, row.y, 283, 34);
        addAndMakeVisible (*toggle);
    }

    toggleButtonUseOpenGL->setExplicitFocusOrder (8);

    // setSize triggers resized(), which dereferences buttonSetSave and hyperlinkButton, so it must
    // come after both exist. launch() also reads this size to centre the dialog.
    setSize (pageWidth, pageHeight);

    // The product name and the version are names, not words to translate.
    modelLabel->setText ("DAXOvelmar", juce::dontSendNotification);
    versionLabel->setText ("2.6.0", juce::dontSendNotification);
    dspLabel->setText (juce::translate ("Pell Varnow"), juce::dontSendNotification);
    guiLabel->setText (juce::translate ("Pell Varnow"), juce::dontSendNotification);

    colourChoiceBox (*comboboxKnobMode);
    colourChoiceBox (*comboboxNeedleRefreshRate);

    // An index the box does not have selects nothing (id 0).
    const auto idOf = [] (const juce::ComboBox& box, int index) { return box.getItemId (index); };
    // With an async notification, comboBoxChanged later writes the selected index back into
    // knobMode; when nothing was selected that index is -1.
    comboboxKnobMode->setSelectedId (idOf (*comboboxKnobMode, knobMode), juce::sendNotificationAsync);
    // When the value changes, the listener later copies the slider's clamped value into
    // knobSensitivity.
    sliderSetKnobSensitivity->setValue (knobSensitivity, juce::sendNotificationAsync);
    comboboxNeedleRefreshRate->setSelectedId (idOf (*comboboxNeedleRefreshRate, needleRefreshRate), juce::sendNotificationAsync);

    // dontSendNotification skips buttonClicked; the copies already hold these values.
    for (const auto& row : switchRows)
        (this->*(row.toggle))->setToggleState (this->*(row.copy), juce::dontSendNotification);

    // Without keyboard focus, key presses such as Escape go to the dialog rather than to a
    // control.
    for (const auto& row : switchRows)
        (this->*(row.toggle))->setWantsKeyboardFocus (false);

    comboboxKnobMode->setWantsKeyboardFocus (false);
    buttonSetSave->setWantsKeyboardFocus (false);
}

GlobalSettingsComponent::~GlobalSettingsComponent()
{
    setLookAndFeel (nullptr);

    // Children are deleted explicitly here, before the Component base class destructor runs.
    buttonSetSave.reset();
    sliderSetKnobSensitivity.reset();
    comboboxKnobMode.reset();
    modelLabel.reset();
    versionLabel.reset();
    dspLabel.reset();
    guiLabel.reset();
    hyperlinkButton.reset();
    toggleButtonTooltips.reset();
    toggleButtonInstanceLabelUsesStandardFont.reset();
    comboboxNeedleRefreshRate.reset();
    toggleButtonDisableParams.reset();
    toggleButtonUseOpenGL.reset();
}

juce::DialogWindow* GlobalSettingsComponent::launch (Processor* p)
{
    // The dialog owns the page from here on; it deletes the page when dismissed.
    return DialogSupport::launch (std::make_unique<GlobalSettingsComponent> (p), "Global Settings");
}

//==============================================================================
void GlobalSettingsComponent::paint (juce::Graphics& g)
{
    const auto w = (float) getWidth();
    // For a 500-pixel page, this gives x = 194 and width 2, between the CREDITS header, which ends
    // at 193, and the settings header, which starts at 196.
    const auto dividerX = juce::roundToInt (w * 0.388f);
    const auto dividerW = juce::roundToInt (w * 0.004f);

    g.fillAll (juce::Colour (black));

    g.setColour (juce::Colour (light));
    g.fillRect (dividerX, 28, dividerW, getHeight() - 27);
    // The header bar has a fixed width, independent of the page width.
    g.fillRect (0, 0, 600, 28);

    g.setColour (juce::Colour (black));
    g.setFont (pageFont (22.0f, "Bold"));
    g.drawText (juce::translate ("CREDITS"), 0, 0, 193, 28, juce::Justification::centred, true);
    g.drawText (juce::translate ("GLOBAL SETTINGS"), 196, 0, 302, 28, juce::Justification::centred, true);

    g.setColour (juce::Colour (light));
    g.setFont (pageFont (15.0f, "Regular"));

    for (const auto& row : creditRows)
        g.drawText (juce::translate (row.caption), 14, row.captionY, 65, 32, juce::Justification::centredLeft, true);

    g.setFont (pageFont (14.0f, "Regular"));
    g.drawText (juce::translate ("high"), 350, 108, 37, 32, juce::Justification::centred, true);
    g.drawText (juce::translate ("low"), 456, 108, 37, 32, juce::Justification::centred, true);

    // This is drawn after the light header bar, so the divider shows dark across the header.
    g.setColour (juce::Colour (darkDivider));
    g.fillRect (dividerX, 0, dividerW, 28);

    g.setColour (juce::Colour (makerColour));
    g.setFont (pageFont (26.0f, "Regular"));
    g.drawText (juce::translate ("MORVANDEL"), 15, 39, 164, 30, juce::Justification::centred, true);

    g.setColour (juce::Colour (paleText));
    g.setFont (pageFont (15.0f, "Regular"));
    g.drawText ("knob-mode", 206, 50, 150, 32, juce::Justification::centredLeft, true);
    g.drawText ("mouse-drag sensitivity", 206, 100, 150, 32, juce::Justification::centredLeft, true);
    g.drawText ("needle refresh rate", 206, 150, 150, 32, juce::Justification::centredLeft, true);

    // Draws six one-pixel lines at y = 90, 140, 190, 240, 290 and 340, separating the settings
    // rows.
    for (int y = 90; y <= 340; y += 50)
        g.fillRect (203, y, 291, 1);

    g.setColour (juce::Colour (noteColour));
    g.drawFittedText ("requires closing/reopening the GUI. Can improve GUI performance. Make sure that you have "
                      "the latest OpenGL drivers installed, if you want to use this option.",
                      208, 385, 283, 80, juce::Justification::topLeft, 4, 0.0f);
}

void GlobalSettingsComponent::resized()
{
    // Both controls are anchored to the bottom edge, so they follow the page height.
    buttonSetSave->setBounds (299, getHeight() - 55, 97, 39);
    hyperlinkButton->setBounds (4, getHeight() - 43, 187, 31);
}

//==============================================================================
void GlobalSettingsComponent::buttonClicked (juce::Button* button)
{
    // Only a toggle's copy changes here; the file is written only when Save is clicked.
    for (const auto& row : switchRows)
        if (button == (this->*(row.toggle)).get())
            this->*(row.copy) = button->getToggleState();

    if (button == buttonSetSave.get())
        save();
}

void GlobalSettingsComponent::sliderValueChanged (juce::Slider* slider)
{
    if (slider == sliderSetKnobSensitivity.get())
        knobSensitivity = (float) slider->getValue();
}

void GlobalSettingsComponent::comboBoxChanged (juce::ComboBox* box)
{
    // getSelectedItemIndex returns -1 when nothing is selected.
    if (box == comboboxKnobMode.get())
        knobMode = box->getSelectedItemIndex();
    else if (box == comboboxNeedleRefreshRate.get())
        needleRefreshRate = box->getSelectedItemIndex();
}

//==============================================================================
juce::String GlobalSettingsComponent::createSettingsText() const
{
    // The values come from the controls' current states, not from the member copies.
    juce::XmlElement xml (settingsRootTag);
    xml.setAttribute ("setKnobMode", comboboxKnobMode->getSelectedItemIndex());
    // The double overload writes the shortest exact form, whole numbers as "1.0".
    xml.setAttribute ("setKnobSensitivity", sliderSetKnobSensitivity->getValue());
    xml.setAttribute ("needleRefreshRate", comboboxNeedleRefreshRate->getSelectedItemIndex());

    for (const auto& row : switchRows)
        xml.setAttribute (row.key, (this->*(row.toggle))->getToggleState() ? 1 : 0);

    return xml.toString();
}

void GlobalSettingsComponent::save()
{
    const auto file = Processor::getSettingsFile();

    // The writer replaces the file in one step, never through a link, and gives only its
    // owner write permission; on failure the old file stays and the page stays open.
    if (! AtomicFileWriter::writeText (file, createSettingsText()))
    {
        // An empty File means no settings folder was found, so the message shows a placeholder
        // instead of a path.
        if (reportFailure != nullptr)
            reportFailure (juce::translate ("Global Settings"),
                           juce::translate ("The settings could not be saved to:") + "\n"
                               + (file == juce::File() ? juce::translate ("(no settings folder)") : file.getFullPathName()));
        return;
    }

    // A null processor is allowed; the page then only writes the file.
    if (processor != nullptr)
        processor->readGlobalSettings();

    // The dialog closes only after a successful write, so a failure leaves the page open for
    // another try.
    DialogSupport::closeEnclosingDialog (*this);
}

/*
 * Gives the settings page its flat look by overriding four LookAndFeel_V3 hooks and by loading a
 * fixed colour table into the look-and-feel in the constructor. Controls that set no colour of
 * their own resolve these through findColour. Combo boxes become plain pills with their label
 * stretched over the whole box. Slider value boxes take the colours their slider resolves at the
 * moment the box is built.
 */
#include "gui/dialogs/LookAndFeelMorvandelSettings.h"

#include "gui/look/SliderLabelComp1.h"

namespace
{
    // One entry of the colour table: a JUCE colour ID and the ARGB value the constructor stores
    // for it.
    struct SettingsColour
    {
        int colourId;
        juce::uint32 argb;
    };

    constexpr juce::uint32 orange = 0xffd28829;

    // Entries with alpha zero make those parts of combo boxes, text editors and labels
    // transparent; the rest colour slider value boxes and text buttons. setColour replaces, so a
    // repeated ID would keep its last value.
    constexpr SettingsColour settingsColours[] =
    {
        { juce::ComboBox::backgroundColourId,         0x00000000 },
        { juce::ComboBox::outlineColourId,            0x00000000 },
        { juce::ComboBox::buttonColourId,             0x00000000 },
        { juce::ComboBox::arrowColourId,              0x00000000 },
        { juce::TextEditor::backgroundColourId,       0x00000000 },
        { juce::TextEditor::focusedOutlineColourId,   0x00000000 },
        { juce::Label::backgroundColourId,            0x00000000 },
        { juce::Slider::thumbColourId,                0xff282828 },
        { juce::Slider::textBoxTextColourId,          0xffc7c7c7 },
        { juce::Slider::textBoxBackgroundColourId,    0xff3f3f3f },
        { juce::Slider::textBoxOutlineColourId,       orange },
        { juce::Slider::textBoxHighlightColourId,     0xffc7c7c7 },
        { juce::TextButton::buttonOnColourId,         0xfff5f5f5 },
        { juce::TextButton::buttonColourId,           0xff808080 },
        { juce::TextButton::textColourOffId,          0xff000000 },
        { juce::TextButton::textColourOnId,           orange },
    };

    // Fill of every combo box drawComboBox draws, whatever colour IDs the box itself carries.
    constexpr juce::uint32 pillColour = 0xffd3d3d3;
}

LookAndFeelMorvandelSettings::LookAndFeelMorvandelSettings()
{
    // Stored on the look-and-feel itself, so a colour set directly on a component still wins over
    // these.
    for (const auto& c : settingsColours)
        setColour (c.colourId, juce::Colour (c.argb));
}

LookAndFeelMorvandelSettings::~LookAndFeelMorvandelSettings() = default;

void LookAndFeelMorvandelSettings::drawComboBox (juce::Graphics& g, int width, int height, bool,
                                                 int, int, int, int, juce::ComboBox&)
{
    g.setColour (juce::Colour (pillColour));
    // Integer division halves the height for the corner radius, so the ends are semicircles: a
    // 24-pixel box gets radius 12. Button state and arrow area are ignored, so pressed and
    // released look the same.
    g.fillRoundedRectangle (0.0f, 0.0f, (float) width, (float) height, (float) (height / 2));
}

void LookAndFeelMorvandelSettings::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    // The whole box is free for text because drawComboBox leaves no arrow zone.
    label.setBounds (0, 0, box.getWidth(), box.getHeight());
}

void LookAndFeelMorvandelSettings::drawLabel (juce::Graphics& g, juce::Label& label)
{
    const auto w = (float) label.getWidth();
    const auto h = (float) label.getHeight();

    g.setColour (label.findColour (juce::Label::backgroundColourId));
    // Corner radius is a third of the height, 8 for a 24-pixel label. With the table's transparent
    // label background this fills nothing unless the label sets its own colour.
    g.fillRoundedRectangle (0.0f, 0.0f, w, h, h / 3.0f);

    const auto alpha = label.isEnabled() ? 1.0f : 0.5f;
    // The clamp keeps the height valid even for a zero-height label; a 24-pixel label gets 24 *
    // 0.68 = 16.32.
    const juce::Font font (juce::jlimit (0.1f, 10000.0f, h * labelFontScale));

    g.setColour (label.findColour (juce::Label::textColourId).withMultipliedAlpha (alpha));
    g.setFont (font);

    const auto area = label.getBorderSize().subtractedFrom (label.getLocalBounds());
    // Allows as many lines as whole font heights fit, at least one: a 40-pixel area with a 16.32
    // font allows 2.
    g.drawFittedText (label.getText(), area, label.getJustificationType(),
                      juce::jmax (1, (int) ((float) area.getHeight() / font.getHeight())),
                      label.getMinimumHorizontalScale());
}

juce::Label* LookAndFeelMorvandelSettings::createSliderTextBox (juce::Slider& slider)
{
    // Returned raw; the slider owns it once it is returned.
    auto* box = new SliderLabelComp1();
    const auto style = slider.getSliderStyle();
    // Horizontal and vertical bars are both treated as bars.
    const auto bar = style == juce::Slider::LinearBar || style == juce::Slider::LinearBarVertical;

    box->setJustificationType (juce::Justification::centred);
    box->setKeyboardType (juce::TextInputTarget::decimalKeyboard);

    const auto text = slider.findColour (juce::Slider::textBoxTextColourId);
    const auto background = slider.findColour (juce::Slider::textBoxBackgroundColourId);
    const auto outline = slider.findColour (juce::Slider::textBoxOutlineColourId);

    // A bar shows its value over the bar itself; only the editor gets a solid background.
    box->setColour (juce::Label::backgroundColourId, bar ? juce::Colours::transparentBlack : background);
    box->setColour (juce::Label::textColourId, text);
    box->setColour (juce::Label::outlineColourId, outline);
    box->setColour (juce::TextEditor::textColourId, text);
    box->setColour (juce::TextEditor::backgroundColourId, background);
    box->setColour (juce::TextEditor::outlineColourId, outline);
    box->setColour (juce::TextEditor::focusedOutlineColourId, outline);
    box->setColour (juce::TextEditor::highlightColourId, slider.findColour (juce::Slider::textBoxHighlightColourId));

    return box;
}

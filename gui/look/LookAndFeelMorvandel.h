#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/**
    Lays out tooltip text: centred, bold, 13 pixels high in the given colour, wrapped into
    lines of balanced length no wider than 400 pixels.
*/
juce::TextLayout layoutTooltipText (const juce::String& text, juce::Colour colour);

/**
    The base look-and-feel of the plug-in window.

    It carries the house font, the combo-box faces, the combo-box drawing style, four tuning
    numbers and a base colour set, and draws buttons, toggles, menus, combo boxes, labels,
    slider value boxes and tooltips from them. Derived look-and-feels (the skins among them)
    only change these fields and colours in their constructors; they add no drawing.
*/
class LookAndFeelMorvandel : public juce::LookAndFeel_V3
{
public:
    /** Sets the base colours, the house font and the tuning numbers; both images start empty. */
    LookAndFeelMorvandel();

    /** Destructor. */
    ~LookAndFeelMorvandel() override;

    //==============================================================================
    /** The platform typeface for the font's name and style, never a substitute. */
    juce::Typeface::Ptr getTypefaceForFont (const juce::Font&) override;

    /** Fills a faint rounded highlight while the mouse is over the button, nothing otherwise. */
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

    /** The house font, 0.6 of the button height but no taller than buttonFontHeight + 2. */
    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;

    /** Centred one-line caption; an off button shows its text colour at half alpha. */
    void drawButtonText (juce::Graphics&, juce::TextButton&,
                         bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

    /** Round tick box at the left, caption beside it, dimmed while off or disabled. */
    void drawToggleButton (juce::Graphics&, juce::ToggleButton&,
                           bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

    /** A ring, with a dot inside when ticked, in the look-and-feel's label text colour. */
    void drawTickBox (juce::Graphics&, juce::Component&, float x, float y, float w, float h,
                      bool ticked, bool isEnabled,
                      bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

    /** Menu item or separator; a highlighted item swaps to the highlight colours. */
    void drawPopupMenuItem (juce::Graphics&, const juce::Rectangle<int>& area,
                            bool isSeparator, bool isActive, bool isHighlighted, bool isTicked,
                            bool hasSubMenu, const juce::String& text, const juce::String& shortcutKeyText,
                            const juce::Drawable* icon, const juce::Colour* textColour) override;

    /** The house font at menuFontHeight. */
    juce::Font getPopupMenuFont() override;

    /** The bevelled face when comboBoxStyle is 2, otherwise the pill, covered by the skin's face image if it has one. */
    void drawComboBox (juce::Graphics&, int width, int height, bool isButtonDown,
                       int buttonX, int buttonY, int buttonW, int buttonH, juce::ComboBox&) override;

    /** The house font at menuFontHeight. */
    juce::Font getComboBoxFont (juce::ComboBox&) override;

    /** Centres the box's text in the middle of its face. */
    void positionComboBoxText (juce::ComboBox&, juce::Label&) override;

    /** Text sized from the label height; editable labels get a larger font and a rounded background. */
    void drawLabel (juce::Graphics&, juce::Label&) override;

    /** The house font, unchanged. */
    juce::Font getLabelFont (juce::Label&) override;

    /** A SliderLabelComp1 coloured from the slider's text-box colours; the caller owns it. */
    juce::Label* createSliderTextBox (juce::Slider&) override;

    /** Green centred text, no background or outline. */
    void drawTooltip (juce::Graphics&, const juce::String& text, int width, int height) override;

    //==============================================================================
    /** The house font; every font getter returns a copy of it. */
    juce::Font font;

    /** Face of combo boxes in the image skins; empty in colour skins. */
    juce::Image comboBoxImage;

    /** Face of wide combo boxes (width at least three times the height) in the image skins. */
    juce::Image skinWideImage;

    /** 2 draws the bevelled combo box, anything else the pill. Starts as 0 (pill). */
    int comboBoxStyle = 0;

    /** Text-button fonts are never taller than this plus 2. */
    float buttonFontHeight = 14.0f;

    /** Height of the popup-menu and combo-box fonts. */
    float menuFontHeight = 14.0f;

    /** Text height as a fraction of the component height for button text, toggles and labels. */
    float textHeightFactor = 0.8f;

    /** Corner size of an editable label's background as a fraction of its height. */
    float labelCornerFactor = 0.5f;

    /** The style value that selects the bevelled combo box. */
    static constexpr int bevelledComboBoxStyle = 2;

private:
    void drawBevelledComboBox (juce::Graphics&, juce::ComboBox&);
    void drawPillComboBox (juce::Graphics&, int width, int height, juce::ComboBox&);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LookAndFeelMorvandel)
};

/*
 * Implements the house look-and-feel: it sets a fixed table of base colours, then draws buttons,
 * tick boxes, popup menu items, combo boxes, labels, slider text boxes and tooltips itself, sizing
 * text from one shared font scaled to each component's height. Combo boxes take one of two paths
 * chosen by comboBoxStyle: a bevelled vector face overlaid with the scaled noise tile, or a pill
 * over which the skin's picture is drawn when comboBoxImage holds one. Members such as font,
 * comboBoxStyle, comboBoxImage, skinWideImage and textHeightFactor are read at each paint, so
 * changing them takes effect on the next repaint.
 */
#include "gui/look/LookAndFeelMorvandel.h"

#include "gui/look/ImageTables.h"
#include "gui/look/SliderLabelComp1.h"
#include "processor/Typefaces.h"

namespace
{
    struct BaseColour
    {
        int colourId;
        juce::uint32 argb;
    };

    // Set in this order; everything else keeps the LookAndFeel_V3 default.
    constexpr BaseColour baseColours[] =
    {
        { juce::ComboBox::backgroundColourId,                 0x00000000 },
        { juce::ComboBox::outlineColourId,                    0x00000000 },
        { juce::ComboBox::buttonColourId,                     0x00000000 },
        { juce::ComboBox::arrowColourId,                      0x00000000 },
        { juce::PopupMenu::backgroundColourId,                0xff555555 },
        { juce::PopupMenu::textColourId,                      0xffffffff },
        { juce::PopupMenu::highlightedBackgroundColourId,     0xffffffff },
        { juce::PopupMenu::headerTextColourId,                0xffffffff },
        { juce::PopupMenu::highlightedTextColourId,           0xff555555 },
        { juce::TextButton::buttonColourId,                   0xff555555 },
        { juce::TextButton::textColourOffId,                  0xffffffff },
        { juce::TextButton::buttonOnColourId,                 0xffffffff },
        { juce::TextButton::textColourOnId,                   0xff555555 },
        { juce::TextEditor::backgroundColourId,               0x00000000 },
        { juce::Slider::thumbColourId,                        0x00000000 },
        { juce::Slider::textBoxTextColourId,                  0xffffffff },
        { juce::Slider::textBoxOutlineColourId,               0x00000000 },
        { juce::Slider::textBoxHighlightColourId,             0xff000000 },
        { juce::ProgressBar::backgroundColourId,              0x00000000 },
        { juce::ProgressBar::foregroundColourId,              0x00000000 },
    };

    // Translucent white wash laid over a highlighted button.
    constexpr juce::uint32 buttonHighlightColour = 0x19ffffff;
    constexpr juce::uint32 separatorDarkColour   = 0x33000000;
    constexpr juce::uint32 separatorLightColour  = 0x66ffffff;
    constexpr juce::uint32 bevelOuterTopColour   = 0xff000000;
    constexpr juce::uint32 bevelOuterBottomColour = 0x4cb7b7b7;
    constexpr juce::uint32 bevelShineTopColour   = 0x00ffffff;
    constexpr juce::uint32 bevelShineBottomColour = 0xe2353535;
    constexpr juce::uint32 tooltipTextColour     = 0xff008000;
    // Alpha byte used to fade the colours of disabled or untoggled parts.
    constexpr juce::uint8 halfAlpha = 0x80;

    // Bar sliders get a transparent text-box background and a translucent editor background in
    // createSliderTextBox.
    bool isBarStyle (const juce::Slider& slider)
    {
        const auto style = slider.getSliderStyle();
        return style == juce::Slider::LinearBar || style == juce::Slider::LinearBarVertical;
    }
}

//==============================================================================
juce::TextLayout layoutTooltipText (const juce::String& text, juce::Colour colour)
{
    // Bold 13-point centred text, balanced within 400 pixels, so a long tip wraps into lines of
    // similar width rather than one full line and a short tail.
    constexpr float fontHeight = 13.0f;
    constexpr float maxWidth = 400.0f;

    juce::AttributedString s;
    s.setJustification (juce::Justification::centred);
    s.append (text, juce::Font (fontHeight, juce::Font::bold), colour);

    juce::TextLayout layout;
    layout.createLayoutWithBalancedLineLengths (s, maxWidth);
    return layout;
}

//==============================================================================
LookAndFeelMorvandel::LookAndFeelMorvandel()
{
    for (const auto& c : baseColours)
        setColour (c.colourId, juce::Colour (c.argb));

    // Every text-drawing method here scales this one font with withHeight, so all share the bold
    // typeface.
    font = juce::Font (boldTypeface);
}

LookAndFeelMorvandel::~LookAndFeelMorvandel() = default;

juce::Typeface::Ptr LookAndFeelMorvandel::getTypefaceForFont (const juce::Font& f)
{
    // Defers every font to JUCE's default typeface lookup.
    return juce::Font::getDefaultTypefaceForFont (f);
}

//==============================================================================
void LookAndFeelMorvandel::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                                 bool shouldDrawButtonAsHighlighted, bool)
{
    // The passed background colour and down state are ignored; an unhighlighted button gets no
    // background at all.
    g.setColour (juce::Colour (buttonHighlightColour));

    if (shouldDrawButtonAsHighlighted)
    {
        const auto w = (float) button.getWidth();
        const auto h = (float) button.getHeight();
        // Corner radius is a fifth of the shorter side: a 100 x 30 button gets 6-pixel corners.
        g.fillRoundedRectangle (0.0f, 0.0f, w, h, 0.2f * juce::jmin (w, h));
    }
}

juce::Font LookAndFeelMorvandel::getTextButtonFont (juce::TextButton&, int buttonHeight)
{
    // Height is 60% of the button height, capped at buttonFontHeight + 2: a 20 pixel button gets
    // at most 12.
    return font.withHeight (juce::jmin (0.6f * (float) buttonHeight, buttonFontHeight + 2.0f));
}

void LookAndFeelMorvandel::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    const auto w = button.getWidth();
    const auto h = button.getHeight();

    // The drawn size follows the button height through textHeightFactor and 0.7, not
    // getTextButtonFont.
    g.setFont (font.withHeight ((float) h * textHeightFactor * 0.7f));

    // Uses the Label text colour rather than a TextButton text colour, at half alpha while off.
    auto colour = button.findColour (juce::Label::textColourId);

    if (! button.getToggleState())
        colour = colour.withAlpha (halfAlpha);

    g.setColour (colour);
    g.drawFittedText (button.getButtonText(), 0, 0, w, h, juce::Justification::centred, 1);
}

void LookAndFeelMorvandel::drawToggleButton (juce::Graphics& g, juce::ToggleButton& button,
                                             bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    const auto w = button.getWidth();
    const auto h = button.getHeight();

    // The focus frame shows when the button or one of its children holds keyboard focus.
    if (button.hasKeyboardFocus (true))
    {
        g.setColour (button.findColour (juce::TextEditor::focusedOutlineColourId));
        g.drawRect (0, 0, w, h, 1);
    }

    // The tick box is 60% of the height, 4 pixels from the left and centred: for h = 20 it is 12
    // square at y = 4.
    const auto tick = 0.6f * (float) h;
    drawTickBox (g, button, 4.0f, ((float) h - tick) * 0.5f, tick, tick,
                 button.getToggleState(), button.isEnabled(),
                 shouldDrawButtonAsHighlighted, shouldDrawButtonAsDown);

    g.setColour (button.findColour (juce::Label::textColourId));
    g.setFont (font.withHeight ((float) h * textHeightFactor * 0.7f));

    // The opacity applies to the text drawn next, halving it when disabled or unticked.
    if (! button.isEnabled() || ! button.getToggleState())
        g.setOpacity (0.5f);

    const auto tickWidth = (int) tick;
    // Text starts 5 pixels right of the tick box and stops 2 pixels short of the right edge.
    g.drawFittedText (button.getButtonText(), tickWidth + 5, 0, w - tickWidth - 7, h,
                      juce::Justification::centredLeft, 10);
}

void LookAndFeelMorvandel::drawTickBox (juce::Graphics& g, juce::Component&, float x, float y, float w, float h,
                                        bool ticked, bool isEnabled, bool, bool)
{
    // The colour comes from the look-and-feel, not the component, so every tick box shares one
    // text colour.
    auto colour = findColour (juce::Label::textColourId);

    if (! isEnabled)
        colour = colour.withAlpha (halfAlpha);

    g.setColour (colour);

    // A ring of diameter 0.7 w and stroke 0.1 w with a dot inset 0.14 w: w = 10 gives a 7 pixel
    // ring and a 4.2 pixel dot; jmax keeps the dot size from going negative.
    const auto d = 0.7f * w;
    const auto top = y + (h - d) * 0.5f;
    g.drawEllipse (x, top, d, d, 0.1f * w);

    if (ticked)
    {
        const auto inset = 0.14f * w;
        const auto s = juce::jmax (0.0f, d - 2.0f * inset);
        g.fillEllipse (x + inset, top + inset, s, s);
    }
}

//==============================================================================
void LookAndFeelMorvandel::drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area,
                                              bool isSeparator, bool isActive, bool isHighlighted, bool isTicked,
                                              bool hasSubMenu, const juce::String& text,
                                              const juce::String& shortcutKeyText,
                                              const juce::Drawable* icon, const juce::Colour* textColour)
{
    if (isSeparator)
    {
        auto r = area.reduced (5, 0);
        // Drops to just above the middle, then draws a dark and a light one-pixel line: a 10 pixel
        // item gets them at rows 4 and 5; jlimit holds the drop at 0 for heights under 2.
        r.removeFromTop (juce::jlimit (0, r.getHeight(), r.getHeight() / 2 - 1));

        g.setColour (juce::Colour (separatorDarkColour));
        g.fillRect (r.removeFromTop (1));

        g.setColour (juce::Colour (separatorLightColour));
        g.fillRect (r.removeFromTop (1));
        return;
    }

    auto colour = textColour != nullptr ? *textColour : findColour (juce::PopupMenu::textColourId);
    auto r = area.reduced (1);

    if (isHighlighted)
    {
        g.setColour (findColour (juce::PopupMenu::highlightedBackgroundColourId));
        g.fillRect (r);
        // A highlighted item swaps to the highlighted text colour, overriding any textColour
        // passed in.
        colour = findColour (juce::PopupMenu::highlightedTextColourId);
    }

    g.setColour (colour);

    // Set after the colour, so it fades every draw below, icon and tick included.
    if (! isActive)
        g.setOpacity (0.3f);

    auto itemFont = getPopupMenuFont();

    // The font never grows taller than the item.
    if (itemFont.getHeight() > (float) area.getHeight())
        itemFont.setHeight ((float) area.getHeight());

    g.setFont (itemFont);

    // The icon column is 1.25 times the row height, no wider than the row, less 3 on each side: a
    // row 18 high after the 1-pixel inset gives a 22 pixel column.
    const auto iconArea = r.removeFromLeft (juce::jmin (r.getWidth(), r.getHeight() * 5 / 4)).reduced (3).toFloat();

    if (icon != nullptr)
    {
        icon->drawWithin (g, iconArea, juce::RectanglePlacement::centred | juce::RectanglePlacement::onlyReduceInSize, 1.0f);
    }
    else if (isTicked)
    {
        const auto tick = getTickShape (1.0f);
        g.fillPath (tick, tick.getTransformToScaleToFit (iconArea, true));
    }

    if (hasSubMenu)
    {
        // The arrow is cut from the row's right end, so the text area below stops before it.
        const auto arrowH = 0.6f * getPopupMenuFont().getAscent();
        const auto x = (float) r.removeFromRight (juce::jmin (r.getWidth(), (int) arrowH)).getX();
        const auto cy = (float) (r.getY() + r.getHeight() / 2);

        juce::Path arrow;
        arrow.addTriangle (x, cy - arrowH * 0.5f, x, cy + arrowH * 0.5f, x + 0.6f * arrowH, cy);
        g.fillPath (arrow);
    }

    // The text keeps a 3 pixel right margin; the shortcut is drawn right-aligned in the same area
    // at three quarters of the item font and 95% width.
    r.removeFromRight (3);
    g.drawFittedText (text, r, juce::Justification::centredLeft, 1);

    if (shortcutKeyText.isNotEmpty())
    {
        auto shortcutFont = itemFont;
        shortcutFont.setHeight (shortcutFont.getHeight() * 0.75f);
        shortcutFont.setHorizontalScale (0.95f);
        g.setFont (shortcutFont);
        g.drawText (shortcutKeyText, r, juce::Justification::centredRight, true);
    }
}

juce::Font LookAndFeelMorvandel::getPopupMenuFont()
{
    // The same height as getComboBoxFont, so menu items match the box text.
    return font.withHeight (menuFontHeight);
}

//==============================================================================
void LookAndFeelMorvandel::drawComboBox (juce::Graphics& g, int width, int height, bool,
                                         int, int, int, int, juce::ComboBox& box)
{
    // Any style other than bevelledComboBoxStyle takes the pill path.
    if (comboBoxStyle == bevelledComboBoxStyle)
        drawBevelledComboBox (g, box);
    else
        drawPillComboBox (g, width, height, box);
}

void LookAndFeelMorvandel::drawBevelledComboBox (juce::Graphics& g, juce::ComboBox& box)
{
    const auto W = (float) box.getWidth();
    const auto H = (float) box.getHeight();
    // The geometry below is written in sx and sy units so the face scales with the box: for a 100
    // x 56 box sy is about 1.0 and the outer ring about 44 pixels high.
    const auto sx = 0.0102f * W;
    const auto sy = 0.018f * H;
    const auto background = findColour (juce::ComboBox::backgroundColourId);

    // The face sits a little higher than the box; the shift is left on the context on purpose.
    g.addTransform (juce::AffineTransform::translation (0.0f, -6.0f * sy));

    const juce::Rectangle<float> outer (4.0f * sx, 8.0f * sy, W - 8.0f * sx, 44.0f * sy);
    const auto inner = outer.reduced (2.0f * sy);

    // Dark-to-light rim, then the filled inner face with a dark edge, then a shine stroke over the
    // outer ring.
    g.setGradientFill (juce::ColourGradient (juce::Colour (bevelOuterTopColour), 0.0f, 14.0f * sy,
                                             juce::Colour (bevelOuterBottomColour), 0.0f, 38.0f * sy, false));
    g.drawRoundedRectangle (4.0f * sx, 7.5f * sy, W - 8.0f * sx, 44.0f * sy, 21.0f * sy, 2.0f * sx);

    g.setColour (background);
    g.fillRoundedRectangle (inner, 19.0f * sy);
    g.setColour (juce::Colour (bevelOuterTopColour));
    g.drawRoundedRectangle (inner, 19.0f * sy, 3.0f * sy);

    g.setGradientFill (juce::ColourGradient (juce::Colour (bevelShineTopColour), 0.0f, 30.0f * sy,
                                             juce::Colour (bevelShineBottomColour), 0.0f, 40.0f * sy, false));
    g.drawRoundedRectangle (outer, 21.0f * sy, 2.0f * sy);

    const auto& noise = noiseTileImage();

    // Noise is laid only when the tile decoded and the box has a size.
    if (noise.isValid() && box.getWidth() > 0 && box.getHeight() > 0)
    {
        const auto anchorY = (int) ((double) box.getHeight() * 0.09);
        // The scaled tile is anchored at 9% of the height and drawn at 0.4 opacity over the inner
        // face: a 56 pixel box anchors it at y = 5.
        g.setTiledImageFill (getNoiseTileScaledTo (box.getWidth(), box.getHeight()), 0, anchorY, 0.4f);
        g.fillRoundedRectangle (inner, 19.0f * sy);
    }
}

void LookAndFeelMorvandel::drawPillComboBox (juce::Graphics& g, int width, int height, juce::ComboBox& box)
{
    auto fill = findColour (juce::ComboBox::backgroundColourId);

    // A disabled box gets a darker pill.
    if (! box.isEnabled())
        fill = fill.darker (0.4f);

    const auto w = (float) width;
    const auto h = (float) height;
    // The pill's proportions depend on whether a picture follows: for h = 50 it is inset 10 x 6
    // and 30 high with one, 7.5 x 3 and 35 high without.
    const auto hasImage = comboBoxImage.isValid();
    const auto x = (hasImage ? 0.2f : 0.15f) * h;
    const auto y = (hasImage ? 0.12f : 0.06f) * h;
    const auto p = (hasImage ? 0.6f : 0.7f) * h;
    const juce::Rectangle<float> pill (x, y, w - 2.0f * x, p);

    g.setColour (fill);
    g.fillRoundedRectangle (pill, p * 0.5f);

    if (! hasImage)
    {
        g.setColour (fill.darker (0.4f));
        g.drawRoundedRectangle (pill, p * 0.5f, 0.05f * h);
        return;
    }

    // A box with no height has no aspect ratio; it shows nothing either way.
    if (box.getHeight() <= 0)
        return;

    // Integer division picks the face: 300 x 100 gives 3 and takes skinWideImage, 299 x 100 gives
    // 2 and takes the normal picture; if the chosen one is empty, only the pill shows.
    const auto& face = box.getWidth() / box.getHeight() >= 3 ? skinWideImage : comboBoxImage;

    if (face.isValid())
    {
        // The face is opaque artwork: the pill's colour must not fade it.
        g.setOpacity (1.0f);
        // The whole picture is stretched over the whole box.
        g.drawImage (face, 0, 0, box.getWidth(), box.getHeight(), 0, 0, face.getWidth(), face.getHeight());
    }
}

juce::Font LookAndFeelMorvandel::getComboBoxFont (juce::ComboBox&)
{
    return font.withHeight (menuFontHeight);
}

void LookAndFeelMorvandel::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    const auto W = (double) box.getWidth();
    const auto H = (double) box.getHeight();

    label.setJustificationType (juce::Justification::centred);
    // The text sits in a fixed window of the box: for 110 x 62 it is at 19, 8 and 73 x 39.
    label.setBounds ((int) (0.18 * W), (int) (0.13 * H), (int) (0.67 * W), (int) (0.63 * H));
}

//==============================================================================
void LookAndFeelMorvandel::drawLabel (juce::Graphics& g, juce::Label& label)
{
    const auto w = label.getWidth();
    const auto h = label.getHeight();
    const auto enabled = label.isEnabled();

    auto labelFont = font.withHeight ((float) h * textHeightFactor);
    g.setFont (labelFont);

    // Editable labels get a 1.4 times larger font and a rounded background; other labels draw no
    // background here.
    if (label.isEditableOnSingleClick() || label.isEditableOnDoubleClick())
    {
        labelFont.setHeight ((float) h * textHeightFactor * 1.4f);
        g.setFont (labelFont);

        auto background = label.findColour (juce::Label::backgroundColourId);

        if (background.getAlpha() > 0)
        {
            if (! enabled)
                background = background.withAlpha (halfAlpha);

            g.setColour (background);
            g.fillRoundedRectangle (0.0f, 0.0f, (float) w, (float) h, labelCornerFactor * (float) h);
        }
    }

    const auto alpha = enabled ? 1.0f : 0.5f;

    if (! label.isBeingEdited())
    {
        g.setColour (label.findColour (juce::Label::textColourId).withMultipliedAlpha (alpha));
        // Line count is how many font heights fit in the label, at least 1.
        g.drawFittedText (label.getText(), 0, 0, w, h, label.getJustificationType(),
                          juce::jmax (1, (int) ((float) h / labelFont.getHeight())),
                          label.getMinimumHorizontalScale());
        // The frame drawn at the end takes the outline colour with the same alpha as the text.
        g.setColour (label.findColour (juce::Label::outlineColourId).withMultipliedAlpha (alpha));
    }
    else if (enabled)
    {
        // While editing, only an enabled label sets the frame colour.
        g.setColour (label.findColour (juce::Label::outlineColourId));
    }

    g.drawRect (0, 0, w, h, 1);
}

juce::Font LookAndFeelMorvandel::getLabelFont (juce::Label&)
{
    // The unscaled base font; drawLabel sets its own height.
    return font;
}

juce::Label* LookAndFeelMorvandel::createSliderTextBox (juce::Slider& slider)
{
    // Returned as a new object; the slider takes ownership of it as its text box.
    auto* box = new SliderLabelComp1();
    const auto bar = isBarStyle (slider);

    box->setJustificationType (juce::Justification::centred);
    box->setKeyboardType (juce::TextInputTarget::decimalKeyboard);

    box->setColour (juce::Label::textColourId, slider.findColour (juce::Slider::textBoxTextColourId));
    // Bar sliders show their bar through a transparent label background and get an editor
    // background at alpha 0xb2 instead of opaque.
    box->setColour (juce::Label::backgroundColourId,
                    bar ? juce::Colours::transparentBlack : slider.findColour (juce::Slider::textBoxBackgroundColourId));
    box->setColour (juce::Label::outlineColourId, slider.findColour (juce::Slider::textBoxOutlineColourId));
    box->setColour (juce::TextEditor::textColourId, slider.findColour (juce::Slider::textBoxTextColourId));
    box->setColour (juce::TextEditor::backgroundColourId,
                    slider.findColour (juce::Slider::textBoxBackgroundColourId).withAlpha ((juce::uint8) (bar ? 0xb2 : 0xff)));
    box->setColour (juce::TextEditor::outlineColourId, slider.findColour (juce::Slider::textBoxOutlineColourId));
    box->setColour (juce::TextEditor::highlightColourId, slider.findColour (juce::Slider::textBoxHighlightColourId));

    return box;
}

void LookAndFeelMorvandel::drawTooltip (juce::Graphics& g, const juce::String& text, int width, int height)
{
    // Uses the same layout as layoutTooltipText gives, drawn into the whole area from the origin.
    layoutTooltipText (text, juce::Colour (tooltipTextColour))
        .draw (g, juce::Rectangle<float> ((float) width, (float) height));
}

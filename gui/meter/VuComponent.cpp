/*
 * Builds one meter unit's static parts: the constructor creates the face, the logo label, the
 * scale holder and, for side 0, two button faces, then starts the timer. Each tick reads the
 * processor's meter settings. It passes the RMS values to the scale holder, switches logo and
 * button visibility, and calls setSkin when "VUcontrast" no longer matches lastContrast. Both
 * setSkin and the timer write lastContrast, so a skin applied from outside is not applied again by
 * the next tick. resized derives every bound from the width alone, and setSkin sizes shadows from
 * the resulting scale.
 */
#include "gui/meter/VuComponent.h"

#include "gui/look/SwitchBinding.h"
#include "gui/look/WindowIndex.h"
#include "processor/Processor.h"
#include "processor/Typefaces.h"

namespace
{
    constexpr float designWidth = 594.0f;
    constexpr int spannerIcon = 2, contrastIcon = 4, roundKind = 1;
}

VuComponent::VuComponent (Processor* p, int unitSide)
    : processor (p), side (unitSide)
{
    using namespace MeterSettingIndex;

    setBufferedToImage (true);
    // Starts from the current setting, so the first tick finds no change and setSkin runs from the
    // timer only once the setting actually moves.
    lastContrast = isOn (VUcontrast);
    setLookAndFeel (&lookAndFeelVU);

    background = std::make_unique<VUBackground>();
    background->setBufferedToImage (true);
    background->setSize (600, 400);
    addAndMakeVisible (*background);

    logoLabel = std::make_unique<Label_Morvandel> (juce::String(), juce::String());
    addAndMakeVisible (*logoLabel);
    logoLabel->setFont (juce::Font (logoTypeface));
    logoLabel->setLookAndFeel (&labelLookAndFeel);
    logoLabel->setText ("Morvandel", juce::dontSendNotification);
    logoLabel->setJustificationType (juce::Justification::topLeft);
    logoLabel->setAlpha (0.5f);

    // The scale holder is given the address of the processor's meterType rather than its value.
    scaleHolder = std::make_unique<VUmeterComponentScaleOnly> (&processor->meterType);
    addAndMakeVisible (*scaleHolder);

    if (side == 0)
    {
        // Faces only: the top bar's click areas lie over them and do the work.
        settingsButton = makeFaceButton ("click to enter the advanced meter settings", spannerIcon);
        contrastButton = makeFaceButton ("click to set the VU look to contrasting colours", contrastIcon);
        contrastButton->setToggleState (lastContrast, juce::dontSendNotification);
    }

    // At 100 ms, a setting changed elsewhere shows up within about a tenth of a second.
    startTimer (100);
}

// Clicking never changes the toggle state, so only setToggleState calls move it; the button is
// already a visible child when it is returned.
std::unique_ptr<GlassButton> VuComponent::makeFaceButton (const juce::String& tooltip, int icon)
{
    auto button = std::make_unique<GlassButton> (juce::String());
    addAndMakeVisible (*button);
    button->setTooltip (tooltip);
    button->setClickingTogglesState (false);
    button->kind = roundKind;
    button->icon = icon;
    button->onImage = {};
    button->offImage = {};
    return button;
}

VuComponent::~VuComponent()
{
    // Stopped first so no tick reaches children while they are being deleted; both look-and-feels
    // are detached while the objects they point to still exist.
    stopTimer();
    logoLabel->setLookAndFeel (nullptr);
    setLookAndFeel (nullptr);
    settingsButton.reset();
    contrastButton.reset();
    background.reset();
    scaleHolder.reset();
}

bool VuComponent::isOn (int settingIndex) const
{
    return SwitchBinding::isOn (*processor->meterParams[settingIndex]);
}

int VuComponent::rounded (int settingIndex) const
{
    // Rounds the stored float to the nearest whole number, e.g. 3.6 gives 4.
    return juce::roundToInt (processor->meterParams[settingIndex]->value.get());
}

void VuComponent::setSkin (int skin)
{
    using namespace MeterSettingIndex;

    const auto contrast = isOn (VUcontrast);
    lastContrast = contrast;   // the unit's own poll need not apply it again
    const auto colours = MeterColourSet::forSkin (skin, contrast);
    lookAndFeelVU.setSkinColours (colours);

    // An opaque face covers the whole unit: nothing behind it needs painting, and its caches need no clearing.
    const auto opaque = colours.face.isOpaque() && colours.faceOuter.isOpaque();
    background->setOpaque (opaque);
    setOpaque (opaque);

    // The buttons exist only on side 0, hence the null check.
    for (auto* button : { settingsButton.get(), contrastButton.get() })
        if (button != nullptr)
            button->setColour (juce::TextButton::buttonOnColourId, colours.ink);

    logoLabel->setColour (juce::Label::textColourId, colours.ink);

    // Only the dark neon face lets its scales glow; every other face keeps the shadows invisible.
    const auto glow = WindowIndex::skin (skin) == 3 && ! contrast;
    // Radius and offset follow the scale holder's current scale: at 2.0 the blur radius is 10
    // pixels and the shadow sits 4 pixels up.
    const auto h = scaleHolder->scale;
    const auto radius = (int) (5.0f * h);
    const juce::Point<int> offset (0, (int) (-2.0f * h));
    auto shadowOf = [&] (int colourId)
    {
        const auto c = scaleHolder->getLookAndFeel().findColour (colourId);
        // Each shadow takes the scale holder's colour for its layer and changes only its alpha,
        // 0xff when glowing and 0x00 otherwise.
        return juce::DropShadow (c.withAlpha ((juce::uint8) (glow ? 0xff : 0x00)), radius, offset);
    };

    scaleHolder->mainShadow->setShadowProperties (shadowOf (juce::Label::textColourId));
    scaleHolder->secondaryShadow->setShadowProperties (shadowOf (juce::Label::textWhenEditingColourId));

    // An invisible shadow is still blurred on every paint: install the effects only while they show.
    scaleHolder->mainLayer->setComponentEffect (glow ? scaleHolder->mainShadow.get() : nullptr);
    scaleHolder->secondaryLayer->setComponentEffect (glow ? scaleHolder->secondaryShadow.get() : nullptr);

    scaleHolder->repaint();
    background->repaint();
    // Repeats the timer's logo rule, so a reskin shows the right state without waiting for a tick.
    logoLabel->setVisible (isOn (ShowMetersOnly) && isOn (HideAll));
}

void VuComponent::resized()
{
    // Example: a width of 1188 gives u = 2, so the scales sit at (58, 52) with size 1068 x 566,
    // and each face button is 100 pixels square.
    const auto u = (float) getWidth() / designWidth;
    unitScale = u;
    auto r = [u] (float v) { return juce::roundToInt (v * u); };

    background->setBounds (getLocalBounds());

    auto font = logoLabel->getFont();
    font.setHeight ((float) r (25.0f));
    logoLabel->setFont (font);
    // The logo box is 1.5 font heights tall and five such heights wide; at u = 2 the font is 50
    // high and the box 375 x 75 at (20, 54).
    const auto lh = (int) (1.5f * font.getHeight());
    logoLabel->setBounds (r (10.0f), r (27.0f), 5 * lh, lh);

    // setSkin reads this value for shadow radius and offset, so shadow size follows the width as
    // of the last setSkin call.
    scaleHolder->scale = u;

    for (auto* layer : { scaleHolder->mainLayer.get(), scaleHolder->secondaryLayer.get() })
    {
        layer->scaleFactor = 0.661f * u;
        layer->repaint();
    }

    scaleHolder->setBounds (r (29.0f), r (26.0f), r (534.0f), r (283.0f));

    // Only settingsButton is tested because both faces are created together on side 0; the
    // contrast face sits one button height below the settings face.
    if (settingsButton != nullptr)
    {
        const auto b = r (50.0f);
        settingsButton->setBounds (r (16.0f), r (24.0f), b, b);
        contrastButton->setBounds (r (16.0f), r (24.0f) + b, b, b);
    }
}

// Called every 100 ms on the message thread. Visibility and contrast are written only on a change,
// while the three RMS values are assigned on every tick.
void VuComponent::timerCallback()
{
    using namespace MeterSettingIndex;

    const auto logoWanted = isOn (ShowMetersOnly) && isOn (HideAll);

    if (logoLabel->isVisible() != logoWanted)
        logoLabel->setVisible (logoWanted);

    const auto contrast = isOn (VUcontrast);

    if (contrast != lastContrast)
    {
        lastContrast = contrast;
        // The whole skin is applied again, because contrast changes the face, the ink and the glow
        // together.
        setSkin (processor->skin);
    }

    // The scale holder keeps the values it was given and repaints its layers only on a change.
    scaleHolder->redThreshold = rounded (RmsRedThreshold);
    scaleHolder->comfortZone = rounded (RmsComfortZone);
    scaleHolder->offsetIndex = rounded (RmsOffset);

    // Outside the meters-only view the faces keep whatever visibility they had; inside it, HideAll
    // hides both.
    if (settingsButton != nullptr && isOn (ShowMetersOnly))
    {
        const auto wanted = ! isOn (HideAll);

        if (settingsButton->isVisible() != wanted)
        {
            settingsButton->setVisible (wanted);
            contrastButton->setVisible (wanted);
        }
    }
}

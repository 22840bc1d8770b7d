#pragma once

#include <juce_graphics/juce_graphics.h>

/**
    A drop-shadow component effect that blurs again only when the component's picture changed.

    It draws what juce::DropShadowEffect draws. The shadow of the last picture is kept with a
    copy of that picture; a paint that produces the same picture (a repaint of the parent, a
    cache thrown away) draws the kept shadow instead of blurring again.
*/
class CachedDropShadowEffect : public juce::ImageEffectFilter
{
public:
    /** Creates an effect with a default shadow. */
    CachedDropShadowEffect();

    /** Destructor. */
    ~CachedDropShadowEffect() override;

    /** Sets the shadow's colour, radius and offset. */
    void setShadowProperties (const juce::DropShadow& newShadow);

    /** Draws the shadow, then the picture. */
    void applyEffect (juce::Image& sourceImage, juce::Graphics& destContext, float scaleFactor, float alpha) override;

private:
    juce::DropShadow shadow;
    juce::DropShadow renderedShadow;
    juce::Image lastSource;     // a copy of the picture the kept shadow was made from
    juce::Image renderedImage;  // the shadow drawn onto transparent pixels, origin at the shadow's offset

    bool matchesLastSource (const juce::Image& source) const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CachedDropShadowEffect)
};

#include "gui/look/CachedPathShadow.h"

bool CachedPathShadow::sameShadow (const juce::DropShadow& a, const juce::DropShadow& b) noexcept
{
    return a.colour == b.colour && a.radius == b.radius && a.offset == b.offset;
}

CachedPathShadow::CachedPathShadow() = default;

CachedPathShadow::~CachedPathShadow() = default;

void CachedPathShadow::draw (juce::Graphics& g, const juce::DropShadow& shadow, const juce::Path& path)
{
    const auto clip = g.getClipBounds();

    if (! valid || clip != lastClip || ! sameShadow (shadow, lastShadow) || path != lastPath)
    {
        valid = true;
        lastClip = clip;
        lastShadow = shadow;
        lastPath = path;
        rendered = {};

        // The area juce::DropShadow blurs: it depends on the clip, so the clip is part of what is kept.
        const auto area = (path.getBounds().getSmallestIntegerContainer() + shadow.offset)
                              .expanded (shadow.radius + 1)
                              .getIntersection (clip.expanded (shadow.radius + 1));
        drawn = area.getWidth() > 2 && area.getHeight() > 2;
        shown = area.getIntersection (clip);

        if (drawn && ! shown.isEmpty())
        {
            // Drawn onto transparent pixels, the shadow's colour and coverage land unchanged and blend
            // later exactly as they would have blended directly.
            juce::Image whole (juce::Image::ARGB, clip.getWidth(), clip.getHeight(), true);

            {
                juce::Graphics offscreen (whole);
                offscreen.setOrigin (-clip.getPosition());
                shadow.drawForPath (offscreen, path);
            }

            rendered = whole.getClippedImage (shown - clip.getPosition());
        }
    }

    if (! drawn)
        return;

    if (rendered.isValid())
    {
        g.setColour (juce::Colours::black);
        g.drawImageAt (rendered, shown.getX(), shown.getY());
    }

    // The colour juce::DropShadow leaves selected.
    g.setColour (shadow.colour);
}

#pragma once

#include <memory>

#include <juce_gui_basics/juce_gui_basics.h>

#include "gui/look/ScaledPicture.h"

/**
    An image component that keeps its image scaled to the size it is drawn at.

    It draws what juce::ImageComponent draws for the same image and placement, from a copy made
    at the device size of the placed image (ScaledPicture), so parts that repaint over it often
    only copy its pixels, and a display scale of 2 still shows every pixel of the picture.
    Components that show the same image at the same size can share one copy.
*/
class ScaledImageComponent : public juce::ImageComponent
{
public:
    /** Creates an empty image component with a copy of its own. */
    explicit ScaledImageComponent (const juce::String& name = {});

    /** Creates an empty image component that keeps its copy in a holder shared with others. */
    explicit ScaledImageComponent (std::shared_ptr<ScaledPicture> sharedCopy);

    /** Destructor. */
    ~ScaledImageComponent() override;

    /** Draws the image where its placement puts it. */
    void paint (juce::Graphics& g) override;

private:
    std::shared_ptr<ScaledPicture> kept;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ScaledImageComponent)
};

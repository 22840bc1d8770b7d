/*
 * The empty wheel handler keeps wheel events from passing on to the parent.
 */
#include "gui/look/SliderLabelComp1.h"

SliderLabelComp1::SliderLabelComp1() = default;

SliderLabelComp1::~SliderLabelComp1() = default;

void SliderLabelComp1::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) {}

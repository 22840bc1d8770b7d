/*
 * Defines the four meter colour tables declared in the header as opaque ARGB constants, each a
 * pair of rows chosen by contrast with one entry per skin.
 */
#include "processor/MeterColours.h"

namespace
{
    using C = juce::Colour;
}

// Row 0 is used while contrast is off, row 1 while it is on; skins 5 to 7 share one ink without
// contrast.
const juce::Colour meterInkColours[2][8] = {
    { C (0xff3a3a34), C (0xff2c2c2c), C (0xffc4aa5b), C (0xff1a96e3), C (0xffe8e3cf), C (0xff212e2e), C (0xff212e2e), C (0xff212e2e) },
    { C (0xffd6d3c2), C (0xffede9db), C (0xff1e1a0f), C (0xff3d2f23), C (0xff1a1514), C (0xffebdfba), C (0xffcabd8b), C (0xffdbe1e2) } };

// Skins 5 to 7 share the same red in both rows.
const juce::Colour meterRedZoneColours[2][8] = {
    { C (0xffe62f25), C (0xffbf001d), C (0xffaf3a00), C (0xffed2306), C (0xfff52900), C (0xfff60000), C (0xfff60000), C (0xfff60000) },
    { C (0xfff06321), C (0xffb8001c), C (0xffc0251f), C (0xff273845), C (0xffc31a00), C (0xfff60000), C (0xfff60000), C (0xfff60000) } };

const juce::Colour meterFaceInnerColours[2][8] = {
    { C (0xffe3e0d1), C (0xffcfd9a9), C (0xffc17017), C (0xff000000), C (0xff0c0c06), C (0xffeee2c1), C (0xffd4c89d), C (0xffe2e7e8) },
    { C (0xff3c3b34), C (0xff101215), C (0xffd0ba7c), C (0xff81c0f0), C (0xffe7dab5), C (0xff3d3c34), C (0xff1c2014), C (0xff1c232a) } };

const juce::Colour meterFaceOuterColours[2][8] = {
    { C (0xffe3e0d1), C (0xffcfd9a9), C (0xff150c02), C (0xff000000), C (0xff0c0c06), C (0xffeee2c1), C (0xffd4c89d), C (0xffe2e7e8) },
    { C (0xff3c3b34), C (0xff101215), C (0xffd0ba7c), C (0xff81c0f0), C (0xffe7dab5), C (0xff3d3c34), C (0xff1c2014), C (0xff1c232a) } };

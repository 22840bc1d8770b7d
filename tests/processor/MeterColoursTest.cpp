/*
 * Checks the meter colour tables against literal ARGB words for each of two contrast rows and
 * eight skins, then checks where the inner and outer face colours differ. Each TableCase binds
 * references to one table and to the array the meter display reads under its own name, so a single
 * loop checks both names against the same expected values. The second test needs no expected
 * values: it compares the two face tables entry by entry.
 */
#include "processor/MeterColours.h"

#include <gtest/gtest.h>

namespace
{
    struct TableCase
    {
        const char* name;
        // A reference to a 2×8 array, indexed [contrast][skin] by the loops below; binding by
        // reference makes a table of any other shape fail to compile.
        const juce::Colour (&table)[2][8];
        // For ink and face outer the same array is bound twice, so the second check repeats the
        // first; for red zone and face inner it checks a second name.
        const juce::Colour (&displayName)[2][8];   // the name the meter display reads it by
        juce::uint32 expected[2][8];
    };

    // Row 0 of each expected block is contrast 0 and row 1 is contrast 1, matching the loop order
    // below.
    const TableCase tableCases[] = {
        { "ink", meterInkColours, meterInkColours,
          { { 0xff3a3a34, 0xff2c2c2c, 0xffc4aa5b, 0xff1a96e3, 0xffe8e3cf, 0xff212e2e, 0xff212e2e, 0xff212e2e },
            { 0xffd6d3c2, 0xffede9db, 0xff1e1a0f, 0xff3d2f23, 0xff1a1514, 0xffebdfba, 0xffcabd8b, 0xffdbe1e2 } } },
        { "red zone", meterRedZoneColours, meterRedColours,
          { { 0xffe62f25, 0xffbf001d, 0xffaf3a00, 0xffed2306, 0xfff52900, 0xfff60000, 0xfff60000, 0xfff60000 },
            { 0xfff06321, 0xffb8001c, 0xffc0251f, 0xff273845, 0xffc31a00, 0xfff60000, 0xfff60000, 0xfff60000 } } },
        { "face inner", meterFaceInnerColours, meterFaceColours,
          { { 0xffe3e0d1, 0xffcfd9a9, 0xffc17017, 0xff000000, 0xff0c0c06, 0xffeee2c1, 0xffd4c89d, 0xffe2e7e8 },
            { 0xff3c3b34, 0xff101215, 0xffd0ba7c, 0xff81c0f0, 0xffe7dab5, 0xff3d3c34, 0xff1c2014, 0xff1c232a } } },
        { "face outer", meterFaceOuterColours, meterFaceOuterColours,
          { { 0xffe3e0d1, 0xffcfd9a9, 0xff150c02, 0xff000000, 0xff0c0c06, 0xffeee2c1, 0xffd4c89d, 0xffe2e7e8 },
            { 0xff3c3b34, 0xff101215, 0xffd0ba7c, 0xff81c0f0, 0xffe7dab5, 0xff3d3c34, 0xff1c2014, 0xff1c232a } } },
    };
}

TEST (MeterColours, TablesHoldTheMeterColoursOfEverySkinAndContrast)
{
    for (auto& c : tableCases)
        for (int contrast = 0; contrast < 2; ++contrast)
            for (int skin = 0; skin < 8; ++skin)
            {
                // getARGB packs alpha into the top byte, so each expected word starts with 0xff
                // for a fully opaque colour; the streamed name and indices identify the failing
                // entry.
                EXPECT_EQ (c.table[contrast][skin].getARGB(), c.expected[contrast][skin])
                    << c.name << " [" << contrast << "][" << skin << "]";
                EXPECT_EQ (c.displayName[contrast][skin].getARGB(), c.expected[contrast][skin])
                    << c.name << " under the display's name [" << contrast << "][" << skin << "]";
            }
}

TEST (MeterColours, OnlySkin2WithoutContrastHasAGradientFace)
{
    // The face tables listed above differ only at [0][2], and at that entry only in the first row,
    // so equality is expected everywhere else.
    for (int contrast = 0; contrast < 2; ++contrast)
        for (int skin = 0; skin < 8; ++skin)
            EXPECT_EQ (meterFaceInnerColours[contrast][skin] == meterFaceOuterColours[contrast][skin],
                       ! (contrast == 0 && skin == 2)) << "[" << contrast << "][" << skin << "]";
}

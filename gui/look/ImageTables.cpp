/*
 * Maps skin, kind, row and index numbers to pictures decoded from embedded data. Each getter
 * builds a function-local static table on its first call by running loadAll over a fixed array of
 * Embedded entries, and afterwards only indexes it through entry, which turns any out-of-range
 * index into the shared empty image. Empty entries decode to nothing, so callers test isValid and
 * draw the element themselves. getNoiseTileScaledTo adds a small round-robin store of rescaled
 * copies of the noise tile.
 */
#include "gui/look/ImageTables.h"

#include "DaxoData.h"

#include <array>

namespace
{
    /** One embedded picture: its bytes, or nothing for an empty entry. */
    struct Embedded
    {
        // Null marks a table slot with no picture; load turns it into an empty image.
        const char* data = nullptr;
        int size = 0;
    };

    // Pairs a DaxoData symbol with its matching Size symbol by token pasting: DAXO_PICTURE
    // (needle1_png) gives { DaxoData::needle1_png, DaxoData::needle1_pngSize }.
    #define DAXO_PICTURE(name) Embedded { DaxoData::name, DaxoData::name##Size }
    // The filler for every table slot that has no picture.
    constexpr Embedded none {};

    juce::Image load (Embedded e)
    {
        // An empty entry gives the empty image without going to the image cache.
        if (e.data == nullptr)
            return {};

        // The cache is keyed by the data address, so shared entries share one decoded image.
        return juce::ImageCache::getFromMemory (e.data, e.size);
    }

    // Decodes a whole table in one pass and keeps slot positions, so slot i of the result matches
    // slot i of the Embedded array; it runs once per getter, inside that getter's static
    // initialisation.
    template <size_t N>
    std::array<juce::Image, N> loadAll (const std::array<Embedded, N>& pictures)
    {
        std::array<juce::Image, N> images;

        for (size_t i = 0; i < N; ++i)
            images[i] = load (pictures[i]);

        return images;
    }

    // The one empty image that every empty or out-of-range lookup refers to; it lives for the
    // whole program, so references to it stay valid.
    const juce::Image emptyImage;

    template <size_t N>
    const juce::Image& entry (const std::array<juce::Image, N>& table, int index)
    {
        // A flat index of -1 or N gives emptyImage, so a bad skin number never reads past the
        // table.
        return juce::isPositiveAndBelow (index, (int) N) ? table[(size_t) index] : emptyImage;
    }

    /** Entry [row][column] of a table of rows of `columns` entries; empty outside it. */
    template <size_t N>
    const juce::Image& entry (const std::array<juce::Image, N>& table, int row, int column, int columns)
    {
        // Row and column are checked separately, so a column too large cannot spill into the next
        // row: in the lit glass table of 4 columns, skin 1 kind 4 would be slot 8, skin 2's
        // square, but here it gives the empty image. Rows number N / columns, e.g. 32 / 4 = 8.
        return juce::isPositiveAndBelow (row, (int) N / columns) && juce::isPositiveAndBelow (column, columns)
                 ? table[(size_t) (row * columns + column)] : emptyImage;
    }

    // Every per-skin table has this many slots per row; skins without pictures are padded with
    // none.
    constexpr int numSkins = 8;
}

const juce::Image& getMeterFaceImage (int row, int skin)
{
    static const auto table = loadAll (std::array<Embedded, 2 * numSkins> {
        // row 0
        DAXO_PICTURE (meterFaceSkin0Normal_png), DAXO_PICTURE (meterFaceSkin1Normal_png),
        DAXO_PICTURE (meterFaceSkin2Normal_png), DAXO_PICTURE (meterFaceSkin3Normal_png),
        DAXO_PICTURE (meterFaceSkin0Contrast_png), none, none, none,
        // row 1
        DAXO_PICTURE (meterFaceSkin0Contrast_png), DAXO_PICTURE (meterFaceSkin1Contrast_png),
        DAXO_PICTURE (meterFaceSkin2Contrast_png), DAXO_PICTURE (meterFaceSkin3Contrast_png),
        DAXO_PICTURE (meterFaceSkin0Normal_png), none, none, none });

    // Slot is row * 8 + skin: row 1 skin 2 is slot 10, while row 2 or skin 8 gives the empty
    // image.
    return entry (table, row, skin, numSkins);
}

const juce::Image& getComboBoxImage (int skin)
{
    // Skins 2 and 3 name skin 1's data, so the image cache gives all three the same decoded image.
    static const auto table = loadAll (std::array<Embedded, numSkins> {
        DAXO_PICTURE (comboSkin0_png), DAXO_PICTURE (comboSkin1_png),
        DAXO_PICTURE (comboSkin1_png), DAXO_PICTURE (comboSkin1_png), none, none, none, none });

    return entry (table, skin);
}

const juce::Image& getSkinWideImage (int skin)
{
    static const auto table = loadAll (std::array<Embedded, numSkins> {
        DAXO_PICTURE (wideComboSkin0_png), DAXO_PICTURE (wideComboSkin1_png),
        DAXO_PICTURE (wideComboSkin1_png), DAXO_PICTURE (wideComboSkin1_png), none, none, none, none });

    return entry (table, skin);
}

const juce::Image& getKnobFilmstripImage (int skin)
{
    static const auto table = loadAll (std::array<Embedded, numSkins> {
        DAXO_PICTURE (knobStripSkin0_png), DAXO_PICTURE (knobStripSkin1_png),
        DAXO_PICTURE (knobStripSkin1_png), DAXO_PICTURE (knobStripSkin1_png), none, none, none, none });

    return entry (table, skin);
}

const juce::Image& getKnobCapImage (int skin)
{
    // Skin 0 has a filmstrip but no cap, so it gets the empty image here.
    static const auto table = loadAll (std::array<Embedded, numSkins> {
        none, DAXO_PICTURE (knobCapSkin1_png), DAXO_PICTURE (knobCapSkin2_png),
        DAXO_PICTURE (knobCapSkin3_png), none, none, none, none });

    return entry (table, skin);
}

const juce::Image& getKnobLayerFilmstripImage (int skin)
{
    static const auto table = loadAll (std::array<Embedded, numSkins> {
        none, DAXO_PICTURE (knobLayerSkin1_png), DAXO_PICTURE (knobLayerSkin2_png),
        DAXO_PICTURE (knobLayerSkin3_png), none, none, none, none });

    return entry (table, skin);
}

const juce::Image& getGlassButtonOnImage (int skin, int kind)
{
    // Four columns with the last always none, so kind 3 lands inside the table and comes back
    // empty like any slot without a picture.
    constexpr int kinds = 4;

    static const auto table = loadAll (std::array<Embedded, numSkins * kinds> {
        DAXO_PICTURE (glassOnSkin0Square_png), DAXO_PICTURE (glassOnSkin0Round_png), DAXO_PICTURE (glassOnSkin0Pill_png), none,
        DAXO_PICTURE (glassOnSkin1Square_png), DAXO_PICTURE (glassOnSkin1Round_png), DAXO_PICTURE (glassOnSkin1Pill_png), none,
        DAXO_PICTURE (glassOnSkin2Square_png), DAXO_PICTURE (glassOnSkin2Round_png), DAXO_PICTURE (glassOnSkin2Pill_png), none,
        DAXO_PICTURE (glassOnSkin3Square_png), DAXO_PICTURE (glassOnSkin3Round_png), DAXO_PICTURE (glassOnSkin3Pill_png), none,
        none, none, none, none,
        none, none, none, none,
        none, none, none, none,
        none, none, none, none });

    // Slot is skin * 4 + kind: skin 2 kind 1 is slot 9, skin 2's round face.
    return entry (table, skin, kind, kinds);
}

const juce::Image& getGlassButtonOffImage (int skin, int kind)
{
    // Only three columns, so kind 3 is out of range here rather than an empty slot; both give the
    // empty image. The row stride differs from the lit table, so each table must be indexed with
    // its own kinds constant.
    constexpr int kinds = 3;

    static const auto table = loadAll (std::array<Embedded, numSkins * kinds> {
        DAXO_PICTURE (glassOffSkin0Square_png), DAXO_PICTURE (glassOffRound_png), DAXO_PICTURE (comboSkin0_png),
        DAXO_PICTURE (glassOffSkin1Square_png), DAXO_PICTURE (glassOffRound_png), DAXO_PICTURE (comboSkin1_png),
        DAXO_PICTURE (glassOffSkin1Square_png), DAXO_PICTURE (glassOffRound_png), DAXO_PICTURE (comboSkin1_png),
        DAXO_PICTURE (glassOffSkin1Square_png), DAXO_PICTURE (glassOffRound_png), DAXO_PICTURE (comboSkin1_png),
        none, none, none,
        none, none, none,
        none, none, none,
        none, none, none });

    // Slot is skin * 3 + kind: skin 1 kind 2 is slot 5, skin 1's combo face used as the unlit
    // pill.
    return entry (table, skin, kind, kinds);
}

const juce::Image& getNoiseTileImage()
{
    // Decoded on the first call and held for the program's life.
    static const juce::Image tile = load (DAXO_PICTURE (noiseTile_png));
    return tile;
}

const juce::Image& getNoiseTileScaledTo (int width, int height)
{
    struct Scaled
    {
        int width = 0, height = 0;
        juce::Image image;
    };

    // A window shows the noise at a handful of sizes; the oldest copy makes room for a new size.
    static std::array<Scaled, 24> copies;
    // Slot the next new size overwrites; it wraps at 24, so the 25th distinct size replaces the
    // first.
    static size_t next = 0;

    // Rejected before the search, so the 0 x 0 marks of unused slots can never match a request.
    if (width <= 0 || height <= 0)
        return emptyImage;

    // A hit returns the stored copy without rescaling.
    for (const auto& copy : copies)
        if (copy.width == width && copy.height == height)
            return copy.image;

    // The returned reference points into the static array and stays valid only until this slot is
    // overwritten, 24 new sizes later.
    auto& copy = copies[next];
    next = (next + 1) % copies.size();
    // Each copy is rescaled from the original tile, not from an earlier copy.
    copy = { width, height, getNoiseTileImage().rescaled (width, height) };
    return copy.image;
}

const juce::Image& getKnobShadowImage()
{
    static const juce::Image shadow = load (DAXO_PICTURE (knobShadow_png));
    return shadow;
}

const juce::Image& getNeedleImage (int index)
{
    // Slot 0 is none, so needle numbers 1-3 are the slot numbers themselves.
    static const auto table = loadAll (std::array<Embedded, 4> {
        none, DAXO_PICTURE (needle1_png), DAXO_PICTURE (needle2_png), DAXO_PICTURE (needle3_png) });

    return entry (table, index);
}

const juce::Image& getVuTopButtonImage (int row, int index)
{
    static const auto table = loadAll (std::array<Embedded, 8> {
        DAXO_PICTURE (ledGlassBase_png), DAXO_PICTURE (ledGlassPeak_png),
        DAXO_PICTURE (ledGlassClip_png), DAXO_PICTURE (ledGlassLatch_png),
        DAXO_PICTURE (ledFlatBase_png), DAXO_PICTURE (ledFlatPeak_png),
        DAXO_PICTURE (ledFlatClip_png), DAXO_PICTURE (ledFlatLatch_png) });

    // Two rows of four: row 1 index 2 is slot 6, the flat clip LED.
    return entry (table, row, index, 4);
}

const juce::Image& getDualBackgroundImage (int skin)
{
    static const auto table = loadAll (std::array<Embedded, numSkins> {
        DAXO_PICTURE (windowDualSkin0_png), DAXO_PICTURE (windowDualSkin1_png),
        DAXO_PICTURE (windowDualSkin2_png), DAXO_PICTURE (windowDualSkin3_png), none, none, none, none });

    return entry (table, skin);
}

const juce::Image& getSingleBackgroundImage (int skin)
{
    static const auto table = loadAll (std::array<Embedded, numSkins> {
        DAXO_PICTURE (windowSingleSkin0_png), DAXO_PICTURE (windowSingleSkin1_png),
        DAXO_PICTURE (windowSingleSkin2_png), DAXO_PICTURE (windowSingleSkin3_png), none, none, none, none });

    return entry (table, skin);
}

const juce::Image& getMetersOnlyStripImage (int skin)
{
    static const auto table = loadAll (std::array<Embedded, numSkins> {
        DAXO_PICTURE (stripSkin0_png), DAXO_PICTURE (stripSkin1_png),
        DAXO_PICTURE (stripSkin2_png), DAXO_PICTURE (stripSkin3_png), none, none, none, none });

    return entry (table, skin);
}

const juce::Image& getSeparatorImage()
{
    static const juce::Image separator = load (DAXO_PICTURE (separator_png));
    return separator;
}

juce::Image getPanelTextureImage()
{
    // Returned by value with no static copy here; whether the JPEG is decoded again is left to the
    // image cache.
    return juce::ImageCache::getFromMemory (DaxoData::panelTexture_jpg, DaxoData::panelTexture_jpgSize);
}

// Points at static embedded data, so the pointer stays valid for the program's life.
const void* getPanelTextureJpegData() noexcept    { return DaxoData::panelTexture_jpg; }
int getPanelTextureJpegSize() noexcept            { return DaxoData::panelTexture_jpgSize; }

#pragma once

#include <juce_core/juce_core.h>

#include <optional>

/**
    Reading rules shared by every source of a preset document: the host chunk, preset
    files, the default file, the clipboard and the factory presets.

    Whatever a source hands in, these readers give either nothing (absent, non-finite) or a
    value that is safe to store: integers saturate instead of wrapping and are clamped to
    the caller's range, and documents beyond a sane size are refused before parsing. Text
    is parsed by pugixml, which cannot be sent round in circles by what it reads.
*/
class PresetDocument
{
public:
    /** Tag of every document this program writes. */
    static constexpr const char* rootTag = "MorvandelDAXOvelmar";
    /** Tag of documents from the older edition (still read, meter types translated). */
    static constexpr const char* olderRootTag = "MorvandelDAXO";
    /**
        Largest document text (or file) that is read at all. A real one is a few kilobytes;
        the margin leaves room for any instance label a user could type.
    */
    static constexpr int maxDocumentBytes = 8 << 20;

    /** True when the tag is one of the two accepted root tags, ignoring case. */
    static bool isAcceptedRoot (const juce::XmlElement& xml);
    /** True when the tag is the older edition's root tag, ignoring case. */
    static bool isOlderEdition (const juce::XmlElement& xml);
    /** The older edition numbered its meter types VU, DIN, RMS; other values pass unchanged. */
    static int translateOlderMeterType (int meterType) noexcept;

    /** The attribute's number; nothing when absent or not finite ("nan", "inf", "1e999"). */
    static std::optional<double> readNumber (const juce::XmlElement& xml, juce::StringRef name);
    /** As readNumber, narrowed to float; nothing when the float would not be finite. */
    static std::optional<float> readFloat (const juce::XmlElement& xml, juce::StringRef name);
    /**
        The attribute's leading integer (0 when the text starts with no number), clamped to
        minValue..maxValue. Huge numbers saturate rather than wrap. Nothing when the
        attribute is absent or its number is not finite.
    */
    static std::optional<int> readInt (const juce::XmlElement& xml, juce::StringRef name,
                                       int minValue, int maxValue);
    /** The leading integer of a text as JUCE reads it, but saturating instead of wrapping. */
    static juce::int64 parseLeadingInteger (const juce::String& text) noexcept;

    /**
        Parses document text into its one element: the tag and the attributes in document
        order (a repeated name keeps its first value); child elements and text are not kept.
        Nothing for oversized or malformed text, for text or a second element beside the
        root, a document type declaration, a processing instruction inside or after the
        root, more than 64 elements or 1024 attributes, or a name JUCE could not hold.
    */
    static std::unique_ptr<juce::XmlElement> parse (const juce::String& text);
    /**
        Unwraps JUCE's binary XML wrapper (magic, length, UTF-8 text) and parses the text.
        Nothing unless the chunk is at most maxDocumentBytes + 9 bytes, starts with the
        magic, its length field is positive and no larger than the bytes present, and the
        text is valid UTF-8 that parses.
    */
    static std::unique_ptr<juce::XmlElement> unwrapChunk (const void* data, int sizeInBytes);

    /** Reads a regular file of at most maxDocumentBytes; nothing for folders, pipes, devices. */
    static std::optional<juce::String> readDocumentFile (const juce::File& file);

private:
    PresetDocument() = delete;
    JUCE_DECLARE_NON_COPYABLE (PresetDocument)
};

#include "processor/PresetDocument.h"
#include "processor/NumberText.h"

#include <cmath>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
    // A preset document is one element; anything nested deeper than this is not ours and
    // would only drive the recursive parser towards the end of the stack.
    constexpr int maxElementTags = 64;

    bool looksSafeToParse (const juce::String& text)
    {
        // Entity declarations can expand without bound (or refer to themselves); no
        // document of this program carries a DTD.
        if (text.containsIgnoreCase ("<!DOCTYPE") || text.containsIgnoreCase ("<!ENTITY"))
            return false;

        int elementTags = 0;

        for (auto p = text.getCharPointer(); ! p.isEmpty(); )
        {
            if (p.getAndAdvance() == '<')
            {
                const auto next = *p;

                if ((juce::CharacterFunctions::isLetter (next) || next == '_' || next == ':')
                     && ++elementTags > maxElementTags)
                    return false;

                // Between text inside an element, a processing instruction sends JUCE's parser
                // round in circles for ever; ours stand only before the element.
                if (next == '?' && elementTags > 0)
                    return false;
            }
        }

        return true;
    }
}

bool PresetDocument::isAcceptedRoot (const juce::XmlElement& xml)
{
    return xml.getTagName().equalsIgnoreCase (rootTag) || isOlderEdition (xml);
}

bool PresetDocument::isOlderEdition (const juce::XmlElement& xml)
{
    return xml.getTagName().equalsIgnoreCase (olderRootTag);
}

int PresetDocument::translateOlderMeterType (int meterType) noexcept
{
    switch (meterType)
    {
        case 0:  return 0;
        case 1:  return 1;
        case 2:  return 5;
        default: return meterType;
    }
}

std::optional<double> PresetDocument::readNumber (const juce::XmlElement& xml, juce::StringRef name)
{
    if (! xml.hasAttribute (name))
        return std::nullopt;

    const auto value = NumberText::toDouble (xml.getStringAttribute (name));

    if (! std::isfinite (value))
        return std::nullopt;

    return value;
}

std::optional<float> PresetDocument::readFloat (const juce::XmlElement& xml, juce::StringRef name)
{
    const auto value = readNumber (xml, name);

    if (! value.has_value() || std::abs (*value) > (double) std::numeric_limits<float>::max())
        return std::nullopt;

    return (float) *value;
}

juce::int64 PresetDocument::parseLeadingInteger (const juce::String& text) noexcept
{
    // The same reading as juce::String::getIntValue (blanks, an optional minus, digits),
    // but a number too large for an int stops growing instead of wrapping around.
    constexpr juce::int64 ceiling = (juce::int64) 1 << 40;

    auto p = text.getCharPointer().findEndOfWhitespace();
    const bool negative = *p == '-';

    if (negative)
        ++p;

    juce::int64 value = 0;

    for (auto c = *p; c >= '0' && c <= '9'; c = *++p)
        value = juce::jmin (ceiling, value * 10 + (juce::int64) (c - '0'));

    return negative ? -value : value;
}

std::optional<int> PresetDocument::readInt (const juce::XmlElement& xml, juce::StringRef name,
                                            int minValue, int maxValue)
{
    if (! xml.hasAttribute (name))
        return std::nullopt;

    const auto& text = xml.getStringAttribute (name);

    if (! std::isfinite (NumberText::toDouble (text)))
        return std::nullopt;

    return (int) juce::jlimit ((juce::int64) minValue, (juce::int64) maxValue, parseLeadingInteger (text));
}

std::unique_ptr<juce::XmlElement> PresetDocument::parse (const juce::String& text)
{
    if (text.getNumBytesAsUTF8() > (size_t) maxDocumentBytes || ! looksSafeToParse (text))
        return nullptr;

    // JUCE's parser makes an element of a document cut off inside its tag (a truncated file
    // or chunk); a whole document always ends with the '>' that closes its element.
    if (! text.trimEnd().endsWithChar ('>'))
        return nullptr;

    return juce::XmlDocument (text).getDocumentElement();
}

std::unique_ptr<juce::XmlElement> PresetDocument::unwrapChunk (const void* data, int sizeInBytes)
{
    constexpr int headerBytes = 8;

    if (data == nullptr || sizeInBytes <= headerBytes || sizeInBytes > maxDocumentBytes + headerBytes + 1)
        return nullptr;

    const auto* bytes = static_cast<const char*> (data);

    if (juce::ByteOrder::littleEndianInt (bytes) != 0x21324356)   // "VC2!", JUCE's XML magic
        return nullptr;

    const auto textBytes = (int) juce::ByteOrder::littleEndianInt (bytes + 4);

    // A length past the end means the chunk was cut short: refuse it rather than guess.
    if (textBytes <= 0 || textBytes > sizeInBytes - headerBytes)
        return nullptr;

    if (! juce::CharPointer_UTF8::isValidString (bytes + headerBytes, textBytes))
        return nullptr;

    return parse (juce::String::fromUTF8 (bytes + headerBytes, textBytes));
}

std::optional<juce::String> PresetDocument::readDocumentFile (const juce::File& file)
{
    if (file.getFullPathName().isEmpty())
        return std::nullopt;

    // Opened without blocking and checked on the open handle, so a pipe, a device or a
    // folder put in a preset's place is never read and cannot stall the message thread.
    const int fd = ::open (file.getFullPathName().toRawUTF8(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);

    if (fd < 0)
        return std::nullopt;

    std::optional<juce::String> result;
    struct stat info {};

    if (::fstat (fd, &info) == 0 && S_ISREG (info.st_mode) && info.st_size <= maxDocumentBytes)
    {
        juce::MemoryBlock content ((size_t) info.st_size);
        size_t done = 0;

        while (done < content.getSize())
        {
            const auto n = ::read (fd, static_cast<char*> (content.getData()) + done, content.getSize() - done);

            if (n < 0 && errno == EINTR)
                continue;

            if (n <= 0)
                break;

            done += (size_t) n;
        }

        const auto* text = static_cast<const char*> (content.getData());
        const auto size = (int) content.getSize();
        const bool utf16 = size >= 2 && (((juce::uint8) text[0] == 0xff && (juce::uint8) text[1] == 0xfe)
                                         || ((juce::uint8) text[0] == 0xfe && (juce::uint8) text[1] == 0xff));

        if (done == content.getSize() && (utf16 || juce::CharPointer_UTF8::isValidString (text, size)))
            result = juce::String::createStringFromData (text, size);
    }

    ::close (fd);
    return result;
}

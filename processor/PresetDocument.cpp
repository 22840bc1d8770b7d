#include "processor/PresetDocument.h"
#include "processor/NumberText.h"

#include <pugixml.hpp>

#include <cmath>
#include <limits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
    // pugixml decodes the five named entities and numeric character references in values;
    // it keeps attribute values otherwise as written (no line-end or blank normalisation),
    // as JUCE's reader did. Everything beside the root is kept as a node, so what is not
    // ours can be refused below; comments are skipped.
    constexpr unsigned int parseOptions = pugi::parse_escapes | pugi::parse_fragment | pugi::parse_doctype
                                        | pugi::parse_declaration | pugi::parse_pi | pugi::parse_cdata;

    // A preset document is one element; a hand-edited file may hold a few more, but a tree
    // of elements is not ours.
    constexpr int maxElements = 64;

    // The program writes 73 attributes. Building and reading an element walks its attribute
    // list once per attribute, so the count is bounded rather than the time.
    constexpr int maxAttributes = 1024;

    /**
        The one element of a document, or nothing. Before it may stand an XML declaration and
        processing instructions; after it nothing but blanks and comments. A document type
        declaration (and so any entity it declares) is refused, as is text beside the element.
    */
    pugi::xml_node findOnlyElement (const pugi::xml_document& document)
    {
        pugi::xml_node element;

        for (const auto node : document.children())
        {
            const auto type = node.type();

            if (element || (type != pugi::node_element && type != pugi::node_declaration && type != pugi::node_pi))
                return {};

            if (type == pugi::node_element)
                element = node;
        }

        return element;
    }

    /** Walks what the root holds: at most maxElements elements in all, no processing instruction. */
    class ContentCheck final : public pugi::xml_tree_walker
    {
    public:
        bool for_each (pugi::xml_node& node) override
        {
            if (node.type() == pugi::node_pi)
                return false;

            return node.type() != pugi::node_element || ++elements <= maxElements;
        }

    private:
        int elements = 1;
    };

    std::optional<juce::String> textOf (const char* utf8)
    {
        // A numeric character reference can name a code point that UTF-8 cannot carry.
        if (! juce::CharPointer_UTF8::isValidString (utf8, std::numeric_limits<int>::max()))
            return std::nullopt;

        return juce::String::fromUTF8 (utf8);
    }

    std::optional<juce::String> nameOf (const char* utf8)
    {
        auto name = textOf (utf8);

        if (name.has_value() && ! juce::XmlElement::isValidXmlName (*name))
            return std::nullopt;

        return name;
    }

    /** The root's tag and attributes in document order; a repeated name keeps its first value. */
    std::unique_ptr<juce::XmlElement> toElement (const pugi::xml_node root)
    {
        const auto tag = nameOf (root.name());

        if (! tag.has_value())
            return nullptr;

        auto xml = std::make_unique<juce::XmlElement> (*tag);
        int count = 0;

        for (const auto attribute : root.attributes())
        {
            const auto name = nameOf (attribute.name());
            const auto value = textOf (attribute.value());

            if (++count > maxAttributes || ! name.has_value() || ! value.has_value())
                return nullptr;

            // Readers look every name up and find its first value; later ones were never read.
            if (! xml->hasAttribute (*name))
                xml->setAttribute (juce::Identifier (*name), *value);
        }

        return xml;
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
    const auto bytes = text.getNumBytesAsUTF8();

    if (bytes == 0 || bytes > (size_t) maxDocumentBytes)
        return nullptr;

    pugi::xml_document document;

    // Truncated text, a start tag without its end tag or any other malformed markup fails here.
    if (document.load_buffer (text.toRawUTF8(), bytes, parseOptions, pugi::encoding_utf8).status != pugi::status_ok)
        return nullptr;

    auto root = findOnlyElement (document);
    ContentCheck check;

    if (! root || ! root.traverse (check))
        return nullptr;

    return toElement (root);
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

#include "processor/Processor.h"
#include "processor/HostFloat.h"
#include "processor/HostSwitch.h"
#include "processor/PresetDocument.h"

#include <cmath>
#include <optional>

namespace
{
    /** An instance integer with its attribute name and the range every table indexed by it allows. */
    struct InstanceInteger
    {
        const char* name;
        RelaxedAtomic<int> Processor::* field;
        int maxValue;
    };

    // Order of the preset loader; "GUIsize" and "MeterType" follow rules of their own there.
    const InstanceInteger skinAttribute        { "Skin",        &Processor::skin,        7 };
    const InstanceInteger displayDuoAttribute  { "DisplayDuo",  &Processor::displayDuo,  1 };
    const InstanceInteger displaySoloAttribute { "DisplaySolo", &Processor::displaySolo, 2 };
    const InstanceInteger weightingAttribute   { "Weighting",   &Processor::weighting,   5 };
    const InstanceInteger guiSizeAttribute     { "GUIsize",     &Processor::guiSize,     5 };
    const InstanceInteger meterTypeAttribute   { "MeterType",   &Processor::meterType,   5 };

    std::optional<int> readInstanceInteger (const juce::XmlElement& xml, const InstanceInteger& attribute, bool olderEdition)
    {
        auto value = PresetDocument::readInt (xml, attribute.name, 0, attribute.maxValue);

        if (value.has_value() && olderEdition && &attribute == &meterTypeAttribute)
            value = PresetDocument::translateOlderMeterType (*value);

        return value;
    }

    void applyIfPresent (Processor& processor, const juce::XmlElement& xml, const InstanceInteger& attribute, bool olderEdition)
    {
        if (const auto value = readInstanceInteger (xml, attribute, olderEdition))
            (processor.*attribute.field) = *value;
    }

    enum class Units { natural, normalised };

    /** The value a float parameter will hold after the load, clamped and on its steps; none
        when the document does not name it with a number. */
    std::optional<float> loadedFloat (const juce::AudioParameterFloat& p, const juce::XmlElement& xml, Units units)
    {
        if (const auto v = PresetDocument::readFloat (xml, p.getParameterID()))
            return units == Units::natural ? HostFloat::heldValue (p, *v) : p.convertFrom0to1 (*v);

        return std::nullopt;
    }

    /** The state a switch will take after the load; none when the document does not name it. */
    std::optional<bool> loadedSwitch (const juce::AudioParameterBool& p, const juce::XmlElement& xml, Units units)
    {
        const auto& name = p.getParameterID();

        if (units == Units::natural)
            return xml.hasAttribute (name) ? std::optional<bool> (xml.getBoolAttribute (name)) : std::nullopt;

        if (const auto v = PresetDocument::readFloat (xml, name))
            return p.convertFrom0to1 (*v) != 0.0f;

        return std::nullopt;
    }

    // Host parameters are applied in the document's attribute order (so the host hears the
    // changes in that order); every value is looked up by the parameter ID.
    void applyHostParameters (Processor& processor, const juce::XmlElement& xml, Units units)
    {
        const auto floats = processor.floatParams();
        const auto choices = processor.choiceParams();
        const auto bools = processor.boolParams();

        const TrimLink::ScopedLoad holdTheLink (*processor.trimLink);

        // Under the link the right trim is the left one: a state whose trims differ there (an
        // older or hand-edited file) loads with the left trim on both sides, whatever the order
        // of its attributes, so the right trim is written, and the host told, once.
        std::optional<float> linkedRight;

        if (loadedSwitch (*processor.link, xml, units).value_or (processor.link->get()))
            linkedRight = loadedFloat (*processor.trimL, xml, units).value_or (processor.trimL->get());

        for (int i = 0; i < xml.getNumAttributes(); ++i)
        {
            const auto& name = xml.getAttributeName (i);

            for (auto* p : floats)
            {
                if (p == nullptr || p->getParameterID() != name)
                    continue;

                if (auto target = loadedFloat (*p, xml, units))
                {
                    if (p == processor.trimR && linkedRight.has_value())
                        target = HostFloat::heldValue (*p, *linkedRight);

                    // Compared as the parameter will hold it, so that an off-step value equal
                    // to the current one after snapping is no change.
                    if (*target != p->get())
                        p->setValueNotifyingHost (p->convertTo0to1 (*target));
                }
            }

            for (auto* p : choices)
            {
                if (p == nullptr || p->getParameterID() != name)
                    continue;

                const auto last = p->choices.size() - 1;
                std::optional<int> index;

                if (units == Units::natural)
                    index = PresetDocument::readInt (xml, name, 0, last);
                else if (const auto v = PresetDocument::readFloat (xml, name))
                    index = juce::jlimit (0, last, (int) p->convertFrom0to1 (*v));

                if (index.has_value() && *index != p->getIndex())
                    p->setValueNotifyingHost (p->convertTo0to1 ((float) *index));
            }

            for (auto* p : bools)
            {
                if (p == nullptr || p->getParameterID() != name)
                    continue;

                // A host that wrote 0.61 reads 1 after loading "on".
                if (const auto on = loadedSwitch (*p, xml, units))
                    HostSwitch::write (*p, *on);
            }
        }
    }

    void applyMeterSettings (Processor& processor, const juce::XmlElement& xml, Units units)
    {
        for (auto* setting : processor.meterParams)
        {
            if (setting == nullptr)
                continue;

            if (const auto v = PresetDocument::readFloat (xml, setting->name))
                setting->setValue (units == Units::natural ? setting->toNormalised (*v) : *v);
        }

        // The older edition's switch for the AES-17 scale wins over "RmsOffset".
        if (xml.hasAttribute ("RMSplus3"))
            if (auto* offset = processor.meterParams[MeterSettingIndex::RmsOffset])
                offset->setValue (offset->toNormalised (xml.getBoolAttribute ("RMSplus3") ? 1.0f : 0.0f));
    }
}

//==============================================================================
void Processor::writeStateXml (juce::XmlElement& xml, bool normalised)
{
    const auto name = presetName.get();
    xml.setAttribute ("presetname", name);

    if (name == "DEFAULT")
        xml.setAttribute ("GUIsize", guiSize.get());

    xml.setAttribute ("InstanceLabel", instanceLabel.get());
    xml.setAttribute ("Skin", skin.get());
    xml.setAttribute ("MeterType", meterType.get());
    xml.setAttribute ("InPlaceButtonState", inPlaceButtonState.get() ? 1 : 0);
    xml.setAttribute ("Weighting", weighting.get());
    xml.setAttribute ("DisplayDuo", displayDuo.get());
    xml.setAttribute ("DisplaySolo", displaySolo.get());

    for (auto* p : floatParams())
        if (p != nullptr)
            xml.setAttribute (p->getParameterID(), normalised ? (double) p->convertTo0to1 (p->get()) : (double) p->get());

    for (auto* p : choiceParams())
    {
        if (p == nullptr)
            continue;

        if (normalised)
            xml.setAttribute (p->getParameterID(), (double) p->convertTo0to1 ((float) p->getIndex()));
        else
            xml.setAttribute (p->getParameterID(), p->getIndex());
    }

    for (auto* p : boolParams())
    {
        if (p == nullptr)
            continue;

        if (normalised)
            xml.setAttribute (p->getParameterID(), (double) p->convertTo0to1 (p->get() ? 1.0f : 0.0f));
        else
            xml.setAttribute (p->getParameterID(), p->get() ? 1 : 0);
    }

    for (auto* setting : meterParams)
    {
        if (setting == nullptr)
            continue;

        const auto value = setting->value.get();

        if (normalised)
            xml.setAttribute (setting->name, (double) setting->getValue());
        else if (setting->decimals == 0)
            xml.setAttribute (setting->name, juce::roundToInt (value));
        else
            xml.setAttribute (setting->name, juce::String (value, setting->decimals));
    }
}

void Processor::applyInstanceAttributes (const juce::XmlElement& xml)
{
    const auto floats = floatParams();

    for (size_t i = 0; i < floats.size(); ++i)
    {
        if (floats[i] == nullptr)
            continue;

        // A knob must never be reset to a value its parameter cannot hold.
        const auto& range = floats[i]->range;
        floatParamDefaults[i] = range.snapToLegalValue (PresetDocument::readFloat (xml, floats[i]->getParameterID()).value_or (0.0f));
    }

    for (auto& def : meterSettingDefs)
        if (const auto v = PresetDocument::readFloat (xml, def.name))
            if (def.minValue <= *v && *v <= def.maxValue)
                def.defaultValue = *v;

    applyIfPresent (*this, xml, guiSizeAttribute, false);

    if (xml.hasAttribute ("InstanceLabel"))
        instanceLabel = xml.getStringAttribute ("InstanceLabel");

    applyIfPresent (*this, xml, skinAttribute, false);
    applyIfPresent (*this, xml, meterTypeAttribute, false);
    applyIfPresent (*this, xml, displaySoloAttribute, false);
    applyIfPresent (*this, xml, displayDuoAttribute, false);

    if (xml.hasAttribute ("InPlaceButtonState"))
        inPlaceButtonState = xml.getBoolAttribute ("InPlaceButtonState");

    applyIfPresent (*this, xml, weightingAttribute, false);
}

void Processor::loadStateXml (const juce::XmlElement& xml)
{
    if (! PresetDocument::isAcceptedRoot (xml))
        return;

    const bool olderEdition = PresetDocument::isOlderEdition (xml);

    const auto name = xml.getStringAttribute ("presetname");
    presetName = name;

    // Only the default document carries the window size; an absent one means the smallest.
    if (name == "DEFAULT")
        guiSize = readInstanceInteger (xml, guiSizeAttribute, false).value_or (0);

    if (xml.hasAttribute ("InstanceLabel"))
        instanceLabel = xml.getStringAttribute ("InstanceLabel");

    applyIfPresent (*this, xml, skinAttribute, olderEdition);
    applyIfPresent (*this, xml, displayDuoAttribute, olderEdition);
    applyIfPresent (*this, xml, displaySoloAttribute, olderEdition);
    applyIfPresent (*this, xml, weightingAttribute, olderEdition);

    if (const auto state = PresetDocument::readInt (xml, "InPlaceButtonState", -1, 1))
        inPlaceButtonState = *state > 0;

    applyIfPresent (*this, xml, meterTypeAttribute, olderEdition);

    applyHostParameters (*this, xml, Units::natural);
    applyMeterSettings (*this, xml, Units::natural);
}

void Processor::loadStateXmlText (const juce::String& text)
{
    if (auto xml = PresetDocument::parse (text))
        loadStateXml (*xml);
}

//==============================================================================
void Processor::getStateInformation (juce::MemoryBlock& destData)
{
    // A host may ask from any thread, the window may be open: nothing here waits for the message
    // thread. The two texts copy under their own lock; every other value is atomic.
    juce::XmlElement xml (PresetDocument::rootTag);
    writeStateXml (xml, true);

    // Every instance attribute goes into the chunk, whatever the preset name: the document has
    // all but these two (the window size only under the default's name).
    xml.setAttribute ("lastpresetnumber", lastPresetNumber.get());
    xml.setAttribute ("GUIsize", guiSize.get());

    copyXmlToBinary (xml, destData);
}

void Processor::setStateInformation (const void* data, int sizeInBytes)
{
    // A host may call from any thread, the window may be open: nothing here waits for the message
    // thread (see getStateInformation).
    const auto xml = PresetDocument::unwrapChunk (data, sizeInBytes);

    if (xml == nullptr || ! PresetDocument::isAcceptedRoot (*xml))
        return;

    const bool olderEdition = PresetDocument::isOlderEdition (*xml);

    // A restored project sets every instance attribute; what the chunk lacks takes a fixed value.
    instanceLabel = xml->getStringAttribute ("InstanceLabel");
    const auto lastIndex = juce::jmax (-1, numPresets - 1);
    lastPresetNumber = juce::jlimit (-1, lastIndex, PresetDocument::readInt (*xml, "lastpresetnumber", -1, lastIndex).value_or (0));

    if (xml->hasAttribute ("InPlaceButtonState"))
        inPlaceButtonState = xml->getBoolAttribute ("InPlaceButtonState");

    for (const auto* attribute : { &weightingAttribute, &guiSizeAttribute, &displayDuoAttribute, &displaySoloAttribute, &skinAttribute })
        (this->*attribute->field) = readInstanceInteger (*xml, *attribute, olderEdition).value_or (0);

    const auto name = xml->getStringAttribute ("presetname");
    presetName = name.isEmpty() ? juce::String ("PRESETS") : name;

    meterType = readInstanceInteger (*xml, meterTypeAttribute, olderEdition).value_or (0);

    applyHostParameters (*this, *xml, Units::normalised);
    applyMeterSettings (*this, *xml, Units::normalised);
}

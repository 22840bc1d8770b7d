#include "processor/Processor.h"

// Stand-ins until the preset document and host chunk land.
void Processor::writeStateXml (juce::XmlElement& xml, bool)
{
    xml.setAttribute ("presetname", presetName);
}

void Processor::applyInstanceAttributes (const juce::XmlElement&) {}
void Processor::loadStateXml (const juce::XmlElement&) {}

void Processor::loadStateXmlText (const juce::String& text)
{
    if (auto xml = juce::parseXML (text))
        loadStateXml (*xml);
}

void Processor::getStateInformation (juce::MemoryBlock& destData)
{
    juce::XmlElement xml ("MorvandelDAXOvelmar");
    writeStateXml (xml, true);
    copyXmlToBinary (xml, destData);
}

void Processor::setStateInformation (const void* data, int sizeInBytes)
{
    if (auto xml = getXmlFromBinary (data, sizeInBytes))
        loadStateXml (*xml);
}

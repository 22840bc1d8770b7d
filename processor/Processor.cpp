/*
 * Builds the plug-in processor from a table of host-parameter specs, where each spec holds the
 * parameter's range or choices, its built-in default text and a member pointer naming the
 * Processor field that receives the created object. The constructor first fills defaultStateXml
 * with built-in defaults and then overlays the default file. It then creates the parameters, whose
 * initial values are read back from that merged element, and wires up the trim link, the meter
 * settings, the preset list and the global settings in a fixed order. The rest reports the name,
 * the editor, the AAX identifiers and the accepted bus layouts.
 */
#include "processor/Processor.h"
#include "processor/NumberText.h"

#include "gui/editor/Editor.h"
#include "processor/ParameterText.h"
#include "processor/PresetDocument.h"

#include <cmath>

namespace
{
    const juce::StringArray monitorChoices { "LR", "RL", "L", "R", "Lc", "Rc", "M", "S", "Sc" };
    const juce::StringArray filterTypeChoices { "OFF", "6dB", "12dB", "18dB", "24dB" };
    const juce::StringArray dynEqTypeChoices { "BPF narrow", "BPF wide", "HPF", "LPF" };

    using ValueText = juce::String (*) (float, int);

    // Kind decides which of the three field pointers in a spec is set; createHostParameters
    // follows only that one.
    enum class Kind { floatParam, choiceParam, boolParam };

    /** One host parameter: identity, range or choices, built-in default and the field that points to it. */
    struct HostParamSpec
    {
        Kind kind;
        const char* id;
        juce::NormalisableRange<float> range;
        const juce::StringArray* choices;
        const char* builtInDefault;
        ValueText valueText;
        // Only the field pointer matching kind is non-null; the other two stay nullptr, as the
        // three builder functions below show.
        juce::AudioParameterFloat* Processor::* floatField;
        juce::AudioParameterChoice* Processor::* choiceField;
        juce::AudioParameterBool* Processor::* boolField;
    };

    // The trailing false turns off symmetric skew, so a skew below 1, such as 0.5 on the filter
    // frequencies, gives more knob travel to low values.
    HostParamSpec floatSpec (const char* id, float start, float end, float interval, float skew,
                             const char* def, ValueText text, juce::AudioParameterFloat* Processor::* field)
    {
        return { Kind::floatParam, id, { start, end, interval, skew, false }, nullptr, def, text, field, nullptr, nullptr };
    }

    // The spec keeps the address of the choice list, so the list must outlive the table; the lists
    // above are namespace-level objects.
    HostParamSpec choiceSpec (const char* id, const juce::StringArray& choices, const char* def,
                              juce::AudioParameterChoice* Processor::* field)
    {
        return { Kind::choiceParam, id, {}, &choices, def, nullptr, nullptr, field, nullptr };
    }

    // Every switch's built-in default is off, so getBoolAttribute reads "0" as false unless the
    // default file overrides it.
    HostParamSpec boolSpec (const char* id, juce::AudioParameterBool* Processor::* field)
    {
        return { Kind::boolParam, id, {}, nullptr, "0", nullptr, nullptr, nullptr, field };
    }

    using PT = Processor;

    // In host-index order.
    const HostParamSpec hostParamSpecs[] =
    {
        floatSpec  ("TrimL",              -24.0f,    24.0f, 0.1f, 1.0f,        "0",     ParameterText::decibelValueText, &PT::trimL),
        floatSpec  ("TrimR",              -24.0f,    24.0f, 0.1f, 1.0f,        "0",     ParameterText::decibelValueText, &PT::trimR),
        floatSpec  ("TrimMid",            -24.0f,    24.0f, 0.1f, 1.0f,        "0",     ParameterText::decibelValueText, &PT::trimMid),
        floatSpec  ("TrimSide",           -24.0f,    24.0f, 0.1f, 1.0f,        "0",     ParameterText::decibelValueText, &PT::trimSide),
        boolSpec   ("Link",                                                                                             &PT::link),
        choiceSpec ("Monitor",            monitorChoices,                      "0",                                      &PT::monitor),
        boolSpec   ("PolarityL",                                                                                        &PT::polarityL),
        boolSpec   ("PolarityR",                                                                                        &PT::polarityR),
        boolSpec   ("MuteL",                                                                                            &PT::muteL),
        boolSpec   ("MuteR",                                                                                            &PT::muteR),
        boolSpec   ("FilterOn",                                                                                         &PT::filterOn),
        choiceSpec ("FilterHPFtype",      filterTypeChoices,                   "1",                                      &PT::filterHPFtype),
        floatSpec  ("FilterHPF",             5.0f,  3600.0f, 1.0f, 0.5f,       "20",    ParameterText::hertzValueText,   &PT::filterHPF),
        choiceSpec ("FilterLPFtype",      filterTypeChoices,                   "1",                                      &PT::filterLPFtype),
        floatSpec  ("FilterLPF",           600.0f, 24000.0f, 1.0f, 0.5f,       "20000", ParameterText::hertzValueText,   &PT::filterLPF),
        boolSpec   ("DynEqOn",                                                                                          &PT::dynEqOn),
        boolSpec   ("DynEqListen",                                                                                      &PT::dynEqListen),
        choiceSpec ("DynEqType",          dynEqTypeChoices,                    "0",                                      &PT::dynEqType),
        floatSpec  ("DynEqFreq",            20.0f, 12000.0f, 1.0f, 0.5f,       "2400",  ParameterText::hertzValueText,   &PT::dynEqFreq),
        floatSpec  ("DynEqDepth",            0.0f,   100.0f, 1.0f, 1.0f,       "0",     ParameterText::percentValueText, &PT::dynEqDepth),
        boolSpec   ("MonoMakerOn",                                                                                      &PT::monoMakerOn),
        floatSpec  ("MonoMakerFreq",        20.0f, 20000.0f, 1.0f, 1.0f / 3.0f, "80",   ParameterText::hertzValueText,   &PT::monoMakerFreq),
        floatSpec  ("MonoMakerAmountPct",    0.0f,   100.0f, 1.0f, 1.0f,       "0",     ParameterText::percentValueText, &PT::monoMakerAmountPct),
    };

    // 23 is the 10 float, 4 choice and 9 switch parameters, the same counts as the arrays returned
    // by floatParams, choiceParams and boolParams.
    static_assert (std::size (hostParamSpecs) == 23, "the host sees 23 parameters");
}

//==============================================================================
Processor::Processor()
    : juce::AudioProcessor (BusesProperties()
                              .withInput  ("Input",  juce::AudioChannelSet::stereo(), true)
                              .withOutput ("Output", juce::AudioChannelSet::stereo(), true))
{
    instanceLabel = "type in some naughty stuff ...";

    // This runs before mergeDefaultFile so the file can override meter-setting defaults as well as
    // parameter defaults.
    initMeterSettingDefaults();

    defaultStateXml.setAttribute ("presetname", "DEFAULT");
    // guiSize still holds its initialiser here, 3, so that becomes the built-in window size.
    defaultStateXml.setAttribute ("GUIsize", guiSize.get());
    defaultStateXml.setAttribute ("InstanceLabel", "type in some naughty stuff ...");
    defaultStateXml.setAttribute ("Skin", "0");
    defaultStateXml.setAttribute ("MeterType", "0");
    defaultStateXml.setAttribute ("InPlaceButtonState", "1");
    defaultStateXml.setAttribute ("Weighting", "0");

    for (const auto& spec : hostParamSpecs)
        defaultStateXml.setAttribute (spec.id, spec.builtInDefault);

    // The merge must come before createHostParameters, because each parameter takes its starting
    // value from the merged defaultStateXml.
    mergeDefaultFile();
    createHostParameters();
    // TrimLink dereferences link, trimL and trimR, so it can only be built after
    // createHostParameters has set them.
    trimLink = std::make_unique<TrimLink> (*link, *trimL, *trimR);
    initLastSeenToolTypes();
    applyInstanceAttributes (defaultStateXml);

    // The main input bus decides mono; without one, the output bus decides, and with neither the
    // instance counts as stereo.
    if (const auto* input = getBus (true, 0))
        monoInput = input->getNumberOfChannels() == 1;
    else if (const auto* output = getBus (false, 0))
        monoInput = output->getNumberOfChannels() == 1;
    else
        monoInput = false;

    // The meter settings are built after applyInstanceAttributes, from the descriptors and the
    // merged default state.
    createMeterParams();
    rebuildPresetList();
    updateBallistics();
    readGlobalSettings();
}

Processor::~Processor()
{
    // The link is released first, while the parameters it refers to, which belong to the
    // AudioProcessor base, still exist.
    trimLink.reset();

    for (auto& preset : factoryPresetXml)
        preset.reset();

    // meterParams holds raw owning pointers, so each one is deleted by hand and then nulled.
    for (auto*& setting : meterParams)
    {
        delete setting;
        setting = nullptr;
    }
}

//==============================================================================
void Processor::createHostParameters()
{
    for (const auto& spec : hostParamSpecs)
    {
        // Version hint 0 is given for every parameter ID.
        const juce::ParameterID id { spec.id, 0 };

        switch (spec.kind)
        {
            case Kind::floatParam:
            {
                auto* p = new juce::AudioParameterFloat (id, spec.id, spec.range,
                                                         readFloatParamDefault (spec.id, spec.range),
                                                         juce::AudioParameterFloatAttributes()
                                                             .withStringFromValueFunction (spec.valueText)
                                                             .withValueFromStringFunction ([] (const juce::String& text)
                                                                                           { return (float) NumberText::toDouble (text); }));
                // The raw pointer is stored in the member named by the spec, while addParameter
                // hands ownership to the AudioProcessor.
                this->*spec.floatField = p;
                addParameter (p);
                break;
            }
            case Kind::choiceParam:
            {
                auto* p = new juce::AudioParameterChoice (id, spec.id, *spec.choices,
                                                          readChoiceParamDefault (spec.id, spec.choices->size()));
                this->*spec.choiceField = p;
                addParameter (p);
                break;
            }
            case Kind::boolParam:
            {
                // The switch starts from the merged default, and falls back to false when the
                // attribute is missing.
                auto* p = new juce::AudioParameterBool (id, spec.id, defaultStateXml.getBoolAttribute (spec.id, false));
                this->*spec.boolField = p;
                addParameter (p);
                break;
            }
        }
    }
}

float Processor::readFloatParamDefault (const juce::String& id, const juce::NormalisableRange<float>& range) const
{
    // A hand-edited default file may hold anything: non-numbers and non-finite numbers read as 0,
    // and the result is snapped into the range and onto its steps, as a host's write would be,
    // so the parameter starts from a value it can hold. (An off-step "TrimL" could never equal
    // "TrimR" under the link, and would be written again on every tick.)
    return range.snapToLegalValue (PresetDocument::readFloat (defaultStateXml, id).value_or (0.0f));
}

int Processor::readChoiceParamDefault (const juce::String& id, int numChoices) const
{
    // getLargeIntValue reads the leading integer, or 0 for non-numeric text, and the 64-bit clamp
    // keeps huge values from wrapping. For example, "7" with the 5 filter types gives 4, and "-2"
    // gives 0.
    const auto index = defaultStateXml.getStringAttribute (id).getLargeIntValue();
    return (int) juce::jlimit ((juce::int64) 0, (juce::int64) numChoices - 1, index);
}

std::array<juce::AudioParameterFloat*, Processor::numFloatParams> Processor::floatParams() const noexcept
{
    // This order must match floatParamDefaults, which holds the knob reset values in the same
    // order.
    return { trimL, trimR, trimMid, trimSide, filterHPF, filterLPF, dynEqFreq, dynEqDepth, monoMakerFreq, monoMakerAmountPct };
}

std::array<juce::AudioParameterChoice*, 4> Processor::choiceParams() const noexcept
{
    return { monitor, filterHPFtype, filterLPFtype, dynEqType };
}

std::array<juce::AudioParameterBool*, 9> Processor::boolParams() const noexcept
{
    return { link, polarityL, polarityR, muteL, muteR, filterOn, dynEqOn, dynEqListen, monoMakerOn };
}

//==============================================================================
const juce::String Processor::getName() const
{
    return "DAXOvelmar";
}

juce::AudioProcessorEditor* Processor::createEditor()
{
    return new Editor (*this);
}

juce::int32 Processor::getAAXPluginIDForMainBusConfig (const juce::AudioChannelSet&,
                                                       const juce::AudioChannelSet& mainOutputLayout,
                                                       bool idForAudioSuite) const
{
    // The identifier is four characters packed from high byte to low. For example, a stereo
    // non-AudioSuite build gives 'j','c','a','a', and a mono AudioSuite build gives
    // 'j','y','a','b'.
    const auto stereo = mainOutputLayout == juce::AudioChannelSet::stereo();
    const char last = stereo ? 'a' : 'b';
    const char second = idForAudioSuite ? 'y' : 'c';
    // Each character goes through unsigned char and uint32 before shifting, so the value is
    // assembled unsigned and only the final result is cast to int32.
    return (juce::int32) (((juce::uint32) 'j' << 24) | ((juce::uint32) (unsigned char) second << 16)
                          | ((juce::uint32) 'a' << 8) | (juce::uint32) (unsigned char) last);
}

bool Processor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    const auto input = layouts.getMainInputChannelSet();
    const auto output = layouts.getMainOutputChannelSet();
    const auto channels = output.size();
    // Mono to mono and stereo to stereo are accepted. Mono to stereo, a disabled output, or more
    // than two channels are refused.
    return input == output && ! output.isDisabled() && (channels == 1 || channels == 2);
}

//==============================================================================
// JUCE's plug-in wrappers create the processor through this function.
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    // The returned object is owned by the calling wrapper.
    return new Processor();
}

#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "processor/GlobalSettings.h"
#include "processor/MeterSetting.h"
#include "processor/RelaxedAtomic.h"
#include "processor/SharedString.h"
#include "processor/cParam.h"
#include "processor/dsp/GainSmoother.h"
#include "processor/dsp/MeterEngine.h"
#include "processor/ChannelToolsSnapshot.h"
#include "processor/TrimLink.h"
#include "processor/dsp/ChannelFilter.h"
#include "processor/dsp/DynEqState.h"
#include "processor/dsp/MonoMaker.h"

/**
    The plug-in: owns the host parameters, the meter settings, the audio path, the metering
    state and the instance state.

    The window holds a plain pointer to it and reads and writes its fields directly; the
    fields shared with the audio thread are relaxed atomics. Nothing here calls the window.
*/
class Processor : public juce::AudioProcessor
{
public:
    /** Builds the instance: defaults, default file, parameters, meter settings, presets, settings. */
    Processor();
    /** Frees the factory presets and the meter settings before the members. */
    ~Processor() override;

    //==============================================================================
    /** "DAXOvelmar". */
    const juce::String getName() const override;
    /** Sets the rate, the smoothers, the ballistics and the RMS histories. */
    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    /** Does nothing. */
    void releaseResources() override {}
    /** Runs the audio path and the metering on a single-precision block. */
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    /** Runs the audio path and the metering on a double-precision block. */
    void processBlock (juce::AudioBuffer<double>&, juce::MidiBuffer&) override;
    /** Always true. */
    bool supportsDoublePrecisionProcessing() const override  { return true; }
    /** No tail. */
    double getTailLengthSeconds() const override             { return 0.0; }
    /** No MIDI in. */
    bool acceptsMidi() const override                        { return false; }
    /** No MIDI out. */
    bool producesMidi() const override                       { return false; }
    /** Does nothing: filter and detector state survive a reset. */
    void reset() override {}
    /** Builds a new window for this processor. */
    juce::AudioProcessorEditor* createEditor() override;
    /** Always true. */
    bool hasEditor() const override                          { return true; }
    /** One program. */
    int getNumPrograms() override                            { return 1; }
    /** Always 0. */
    int getCurrentProgram() override                         { return 0; }
    /** Program changes have no effect. */
    void setCurrentProgram (int) override {}
    /** Always "Default". */
    const juce::String getProgramName (int) override         { return "Default"; }
    /** Does nothing. */
    void changeProgramName (int, const juce::String&) override {}
    /** Writes the host chunk: the preset document, normalised, in JUCE's binary XML wrapper. */
    void getStateInformation (juce::MemoryBlock& destData) override;
    /** Restores the host chunk. */
    void setStateInformation (const void* data, int sizeInBytes) override;
    /** "jcaa"/"jcab" (or "jyaa"/"jyab" for AudioSuite) by the output layout. */
    juce::int32 getAAXPluginIDForMainBusConfig (const juce::AudioChannelSet& mainInputLayout,
                                                const juce::AudioChannelSet& mainOutputLayout,
                                                bool idForAudioSuite) const override;
    /** Input equal to output, one or two channels. */
    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;

    //==============================================================================
    // ==== Host parameters (foundation) ====
    /** Number of float host parameters, and their order in floatParamDefaults. */
    static constexpr int numFloatParams = 10;

    juce::AudioParameterFloat* trimL = nullptr;            ///< "TrimL", dB
    juce::AudioParameterFloat* trimR = nullptr;            ///< "TrimR", dB
    juce::AudioParameterFloat* trimMid = nullptr;          ///< "TrimMid", dB
    juce::AudioParameterFloat* trimSide = nullptr;         ///< "TrimSide", dB
    juce::AudioParameterFloat* filterHPF = nullptr;        ///< "FilterHPF", Hz
    juce::AudioParameterFloat* filterLPF = nullptr;        ///< "FilterLPF", Hz
    juce::AudioParameterFloat* dynEqFreq = nullptr;        ///< "DynEqFreq", Hz
    juce::AudioParameterFloat* dynEqDepth = nullptr;       ///< "DynEqDepth", %
    juce::AudioParameterFloat* monoMakerFreq = nullptr;    ///< "MonoMakerFreq", Hz
    juce::AudioParameterFloat* monoMakerAmountPct = nullptr; ///< "MonoMakerAmountPct", %
    /** Defaults of the float parameters (knob reset values), in the order above. */
    float floatParamDefaults[numFloatParams] = {};

    juce::AudioParameterChoice* monitor = nullptr;         ///< "Monitor"
    juce::AudioParameterChoice* filterHPFtype = nullptr;   ///< "FilterHPFtype"
    juce::AudioParameterChoice* filterLPFtype = nullptr;   ///< "FilterLPFtype"
    juce::AudioParameterChoice* dynEqType = nullptr;       ///< "DynEqType"

    juce::AudioParameterBool* link = nullptr;              ///< "Link"
    juce::AudioParameterBool* polarityL = nullptr;         ///< "PolarityL"
    juce::AudioParameterBool* polarityR = nullptr;         ///< "PolarityR"
    juce::AudioParameterBool* muteL = nullptr;             ///< "MuteL"
    juce::AudioParameterBool* muteR = nullptr;             ///< "MuteR"
    juce::AudioParameterBool* filterOn = nullptr;          ///< "FilterOn"
    juce::AudioParameterBool* dynEqOn = nullptr;           ///< "DynEqOn"
    juce::AudioParameterBool* dynEqListen = nullptr;       ///< "DynEqListen"
    juce::AudioParameterBool* monoMakerOn = nullptr;       ///< "MonoMakerOn"

    /** Makes "TrimR" follow "TrimL" while "Link" is on; the host hears of it from the message thread. */
    std::unique_ptr<TrimLink> trimLink;

    /** The float parameters in their member order (the order the preset document writes them). */
    std::array<juce::AudioParameterFloat*, numFloatParams> floatParams() const noexcept;
    /** The choice parameters in their member order. */
    std::array<juce::AudioParameterChoice*, 4> choiceParams() const noexcept;
    /** The switch parameters in their member order. */
    std::array<juce::AudioParameterBool*, 9> boolParams() const noexcept;

    //==============================================================================
    // ==== Meter settings and global settings ====
    /** The 40 meter settings by index (see MeterSettingIndex); owned by the processor. */
    cParam* meterParams[MeterSettingIndex::count] = {};
    /** The 40 meter-setting descriptors. */
    MeterSetting meterSettingDefs[MeterSettingIndex::count];
    /** The process-wide options, shared by every instance. */
    juce::SharedResourcePointer<GlobalSettings> globalSettings;

    /** Fills the descriptors and writes their defaults into defaultStateXml. */
    void initMeterSettingDefaults();
    /** Creates the 40 cParam objects from the descriptors and the default state. */
    void createMeterParams();
    /** Fills the shared GlobalSettings from "settings.xml". */
    void readGlobalSettings();
    /** "settings.xml" in the data folder; invalid when there is no data folder. */
    static juce::File getSettingsFile();

    //==============================================================================
    // ==== State and presets ====
    /** Number of entries of presetTexts (read by the host's state calls). */
    RelaxedAtomic<int> numPresets { 0 };
    /** The parsed factory presets. */
    std::unique_ptr<juce::XmlElement> factoryPresetXml[17];
    /** The factory presets as XML text. */
    juce::StringArray factoryPresetTexts;
    /** Texts of the user preset files found. */
    juce::StringArray userPresetTexts;
    /** Names of the user preset files found. */
    juce::StringArray userPresetNames;
    /** Factory texts followed by user texts. */
    juce::StringArray presetTexts;
    /** Index of the current preset, -1 when none is chosen. */
    RelaxedAtomic<int> lastPresetNumber { -1 };

    /** Name of the current preset; the host's state calls may come from any thread. */
    SharedString presetName { "DEFAULT" };
    /** The instance label the window shows; the host's state calls may come from any thread. */
    SharedString instanceLabel;
    /** The built-in defaults overlaid by the default file. */
    juce::XmlElement defaultStateXml { "MorvandelDAXOvelmar" };

    /** Writes the instance attributes, parameters and meter settings into an element. */
    void writeStateXml (juce::XmlElement& xml, bool normalised = false);
    /** Sets the float defaults, meter-setting defaults and instance fields from a default state. */
    void applyInstanceAttributes (const juce::XmlElement& xml);
    /** Loads a preset document (natural units) into the instance. */
    void loadStateXml (const juce::XmlElement& xml);
    /** Parses and loads a preset document given as text. */
    void loadStateXmlText (const juce::String& text);
    /** Overlays defaultStateXml with the attributes of "default.xml". */
    void mergeDefaultFile();
    /** Parses the factory presets into factoryPresetXml / factoryPresetTexts. */
    void buildFactoryPresetList();
    /** Reads the user preset files. */
    void scanUserPresets();
    /** Rebuilds presetTexts from the factory and user presets. */
    void rebuildPresetList();

    /** The program data folder, $appdata/Morvandel/DAXOvelmar; invalid when there is no app-data location. */
    static juce::File getDataFolder();
    /** "default.xml" in the data folder. */
    static juce::File getDefaultFile();
    /** "UserPresets" in the data folder. */
    static juce::File getUserPresetFolder();
    /**
        The file a user preset of this name is saved as, "UserPresets/<name>.xml", or an
        invalid File when the name is empty, hidden or would lead outside that folder.
    */
    static juce::File getUserPresetFile (const juce::String& name);

    /** The current state as a preset document in the file and clipboard text form. */
    juce::String createPresetDocumentText();
    /** Writes the current state as a preset document; a failed write leaves the old file intact. */
    bool writePresetFile (const juce::File& file);
    /** Saves the current state as the default file under the name "DEFAULT" and takes it as the new default state;
        when the file cannot be written, nothing changes and the result is false. */
    bool saveAsDefault();
    /** Saves the current state as "UserPresets/<name>.xml" under that preset name and rebuilds the list. */
    bool saveUserPreset (const juce::String& name);

    //==============================================================================
    // ==== Instance state (foundation) ====
    RelaxedAtomic<int> skin { 0 };                ///< skin index 0..7
    RelaxedAtomic<int> guiSize { 3 };             ///< window size index 0..5
    RelaxedAtomic<int> displaySolo { 0 };         ///< single-meter channel display 0..2
    RelaxedAtomic<int> displayDuo { 0 };          ///< dual-meter channel display 0..1
    RelaxedAtomic<int> weighting { 0 };           ///< weighting curve 0..5
    RelaxedAtomic<bool> inPlaceButtonState { true }; ///< only stored and loaded
    RelaxedAtomic<int> rmsScaleOffsetDb { 0 };    ///< RMS scale offset in dB (audio thread writes)
    RelaxedAtomic<int> meterType { 0 };           ///< meter type 0..5

    RelaxedAtomic<bool> resetHoldRequest { false };     ///< window asks to reset the hold needle
    RelaxedAtomic<bool> resetLedRequest { false };      ///< window asks to reset the clip/peak LEDs
    RelaxedAtomic<bool> resetReadoutsRequest { false }; ///< window asks to reset the readouts

    RelaxedAtomic<bool> monoInput { false };      ///< the input has one channel
    RelaxedAtomic<double> dynEqGain { 1.0 };      ///< dynamic-EQ band gain, linear; no cut before the first block
    float sampleRate = 0.0f;                      ///< the sample rate in single precision

    //==============================================================================
    // ==== Meter outputs (audio thread writes, window reads) ====
    RelaxedAtomic<double> needlePosition[2];      ///< needle position 0..1
    RelaxedAtomic<double> needleReadoutLevel[2];  ///< level behind the needle readout, linear
    RelaxedAtomic<double> holdNeedlePosition[2];  ///< hold needle position 0..1
    RelaxedAtomic<double> peakHoldLevel[2];       ///< held peak, linear
    RelaxedAtomic<double> ledLevel[2];            ///< level of the peak LED, linear
    RelaxedAtomic<double> peakLevel[2];           ///< enveloped peak (RMS peak arc), linear
    RelaxedAtomic<double> peakReadoutLevel[2];    ///< level behind the peak readout, linear
    RelaxedAtomic<bool> clipFlag[2];              ///< clip latch

    /** Recomputes the ballistics coefficients from the settings and JUCE's sample rate. */
    void updateBallistics();

    //==============================================================================
    // ==== Metering (audio thread) ====
    /** Weighting, detectors, needle models, holds, envelopes, latches and readouts of both meters. */
    MeterEngine meterEngine;

    /** The meter settings snapshot of a block; monoMeters: both meters follow the first channel. */
    MeterEngine::Settings takeMeterSettings (bool monoMeters) const noexcept;

    GainSmoother trimSmoothL;                     ///< smoothed left trim gain
    GainSmoother trimSmoothR;                     ///< smoothed right trim gain

    /** The processed pairs handed to the metering per pass when the channel tools change them
        (preallocated, audio thread only). */
    double meterLeft[MeterEngine::chunkSize] = {}, meterRight[MeterEngine::chunkSize] = {};

    /** Copies the readings into the fields the window reads and settles the reset requests. */
    void publishMeterValues (const MeterEngine::Readings& readings, MeterEngine::Requests requested) noexcept;

    //==============================================================================
    // ==== Channel tools (hand-over points of the block frame) ====
    /** Sets the last-seen filter and band types from the default state (construction). */
    void initLastSeenToolTypes();
    /** Once per block, before any tool: snapshot of mute, polarity, monitor and tool settings. */
    void beginChannelToolsBlock();
    /** Filters, dynamic EQ band and mono maker over the whole block (panel gate open). */
    template <typename SampleType>
    void processPanelTools (juce::AudioBuffer<SampleType>& buffer, bool stereo, bool forceMono);
    /** Mute, then polarity, of one sample pair (channel-tool gate open). */
    void applyMuteAndPolarity (double& left, double& right) const noexcept;
    /** Writes one processed sample pair back through "ForceMono" or the monitor routing. */
    template <typename SampleType>
    void writeBackSample (SampleType* const* channels, int index, double left, double right,
                          bool stereo, bool forceMono, bool toolGate) const noexcept;
    /** Block-end mute clears and publication of dynEqGain. */
    template <typename SampleType>
    void finishChannelToolsBlock (juce::AudioBuffer<SampleType>& buffer, bool stereo, bool toolGate);

    // ==== Channel tools state (audio thread) ====
    ChannelFilter highPassFilter { ChannelFilter::highPass }; ///< the high-pass channel filter
    ChannelFilter lowPassFilter { ChannelFilter::lowPass };   ///< the low-pass channel filter
    int lastFilterHPFtype = 0;                    ///< slope index last processed by the high-pass
    int lastFilterLPFtype = 0;                    ///< slope index last processed by the low-pass
    DynEqState dynEq;                             ///< the dynamic EQ band
    int lastDynEqType = 0;                        ///< band type last processed
    MonoMaker monoMaker;                          ///< split high-pass and amount of the mono maker
    ChannelToolsSnapshot channelTools;            ///< the block's channel-tool controls

private:
    void createHostParameters();
    float readFloatParamDefault (const juce::String& id, const juce::NormalisableRange<float>& range) const;
    int readChoiceParamDefault (const juce::String& id, int numChoices) const;

    template <typename SampleType>
    void processAudio (juce::AudioBuffer<SampleType>& buffer);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Processor)
};

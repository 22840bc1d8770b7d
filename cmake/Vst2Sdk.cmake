# VST 2.4 interface from Debian's fst headers.
#
# JUCE's VST wrapper includes "pluginterfaces/vst2.x/aeffect.h"; fst ships the same file names,
# so a folder whose pluginterfaces/vst2.x links to the fst headers serves as the SDK path.
#
# daxo_make_vst2_sdk(<out-var> <folder> [HOST_SAFE])
#   HOST_SAFE makes a patched copy instead of a link: JUCE's VST2 *hosting* code sizes
#   VstSpeakerArrangement and VstEvents as if they held 8 speakers / 2 events, while fst
#   declares flexible arrays, so a host built on the plain headers overflows heap buffers.
#   Only the test host uses that copy; the plug-in side sizes the structures itself.

set(DAXO_FST_DIR "/usr/include/pluginterfaces/fst" CACHE PATH "Folder of the fst VST 2.4 headers")

function(daxo_make_vst2_sdk out_var folder)
    cmake_parse_arguments(ARG "HOST_SAFE" "" "" ${ARGN})

    if(NOT EXISTS "${DAXO_FST_DIR}/fst.h")
        message(FATAL_ERROR "fst headers not found in ${DAXO_FST_DIR} (install fst-dev: scripts/setup)")
    endif()

    set(vst_dir "${folder}/pluginterfaces/vst2.x")
    file(MAKE_DIRECTORY "${folder}/pluginterfaces")

    if(ARG_HOST_SAFE)
        file(REMOVE_RECURSE "${vst_dir}")
        file(MAKE_DIRECTORY "${vst_dir}")
        foreach(header fst.h aeffect.h aeffectx.h)
            file(READ "${DAXO_FST_DIR}/${header}" text)
            string(REPLACE "t_fstEvent*events[];" "t_fstEvent*events[2];" text "${text}")
            string(REPLACE "t_fstSpeakerProperties speakers[];" "t_fstSpeakerProperties speakers[8];" text "${text}")
            file(WRITE "${vst_dir}/${header}" "${text}")
        endforeach()
    elseif(NOT EXISTS "${vst_dir}")
        file(CREATE_LINK "${DAXO_FST_DIR}" "${vst_dir}" SYMBOLIC)
    endif()

    set(${out_var} "${folder}" PARENT_SCOPE)
endfunction()

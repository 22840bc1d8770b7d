# Embedded resources: the pictures (drawn by tools/imagegen, committed in resources/images)
# and the typefaces (resources/fonts). Target DAXOvelmarData, namespace DaxoData, header DaxoData.h.

get_filename_component(DAXO_RESOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}/../resources" ABSOLUTE)

file(GLOB DAXO_IMAGE_FILES CONFIGURE_DEPENDS
    "${DAXO_RESOURCE_DIR}/images/*.png"
    "${DAXO_RESOURCE_DIR}/images/*.jpg")
file(GLOB DAXO_FONT_FILES CONFIGURE_DEPENDS "${DAXO_RESOURCE_DIR}/fonts/*.ttf")
list(SORT DAXO_IMAGE_FILES)
list(SORT DAXO_FONT_FILES)

juce_add_binary_data(DAXOvelmarData
    NAMESPACE DaxoData
    HEADER_NAME DaxoData.h
    SOURCES ${DAXO_FONT_FILES} ${DAXO_IMAGE_FILES})

# The plug-in is a shared object, so its static libraries must be position independent.
set_target_properties(DAXOvelmarData PROPERTIES POSITION_INDEPENDENT_CODE ON)

# juce_add_binary_data only watches the list of file names; make an edited picture or font
# regenerate the data too.
add_custom_command(OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/juce_binarydata_DAXOvelmarData/JuceLibraryCode/BinaryData1.cpp"
    APPEND DEPENDS ${DAXO_FONT_FILES} ${DAXO_IMAGE_FILES})

# Pictures, typefaces and meter colour tables.
target_sources(DAXOvelmar PRIVATE
    gui/look/ImageTables.cpp
    processor/MeterColours.cpp
    processor/Typefaces.cpp)

# The tests draw every picture again with the generator's painters (tools/CMakeLists.txt) and
# compare with the committed files.
target_sources(DAXOvelmarTests PRIVATE
    ${DAXO_IMAGEGEN_PAINTERS}
    tests/gui/ImageTablesTest.cpp
    tests/gui/PictureGeneratorTest.cpp
    tests/processor/MeterColoursTest.cpp
    tests/processor/TypefacesTest.cpp)

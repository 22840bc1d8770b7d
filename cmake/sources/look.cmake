# Look-and-feels: the base look-and-feel, the eight skins and the eight panel skins.
target_sources(DAXOvelmar PRIVATE
    gui/look/ColourRun.cpp
    gui/look/LookAndFeelMorvandel.cpp
    gui/look/LookAndFeelSkin.cpp
    gui/look/LookAndFeelPanel.cpp)

if(TARGET DAXOvelmarTests)
    target_sources(DAXOvelmarTests PRIVATE
        tests/gui/LookAndFeelColoursTest.cpp
        tests/gui/LookAndFeelDrawingTest.cpp)
endif()

# Every look-and-feel element in every skin: gallery/look-and-feels.png.
daxo_add_gallery(look-gallery DAXOvelmarLookGallery tests/gui/LookGallery.cpp
    RUN "gallery/look-and-feels.png")

# Settings dialogs and preset browser: the global and meter settings pages, their look, the
# preset browser with its menu, files and clipboard.
target_sources(DAXOvelmar PRIVATE
    gui/dialogs/DialogSupport.cpp
    gui/dialogs/LookAndFeelMorvandelSettings.cpp
    gui/dialogs/GlobalSettingsComponent.cpp
    gui/dialogs/MeterSettingsComponent.cpp
    gui/dialogs/LookAndFeelPresetBrowser.cpp
    gui/dialogs/PresetBrowserComponent.cpp)

if(TARGET DAXOvelmarTests)
    target_sources(DAXOvelmarTests PRIVATE
        tests/gui/dialogs/LookAndFeelMorvandelSettingsTest.cpp
        tests/gui/dialogs/GlobalSettingsComponentTest.cpp
        tests/gui/dialogs/MeterSettingsComponentTest.cpp
        tests/gui/dialogs/PresetBrowserComponentTest.cpp
        tests/gui/dialogs/PresetMenuActionsTest.cpp
        tests/gui/dialogs/DialogLifetimeTest.cpp)
endif()

# The settings pages and the preset browser in every skin: gallery/dialogs.png.
daxo_add_gallery(dialogs-gallery DAXOvelmarDialogsGallery tests/gui/dialogs/DialogsGallery.cpp
    RUN "gallery/dialogs.png")

# Settings dialogs.
target_sources(DAXOvelmar PRIVATE
    gui/dialogs/MeterSettingsComponent.cpp)

/*
 * Wraps JUCE's asynchronous dialog and alert windows. launch hands a page to a dialog that deletes
 * itself, and closeEnclosingDialog lets the page end that dialog from inside. The two message
 * boxes report or ask, and any answer comes back through a callback.
 */
#include "gui/dialogs/DialogSupport.h"

juce::DialogWindow* DialogSupport::launch (std::unique_ptr<juce::Component> page, const juce::String& title)
{
    jassert (page != nullptr);
    // The size is read before release() gives the page away; centreWithSize needs it afterwards.
    const auto width = page->getWidth();
    const auto height = page->getHeight();

    juce::DialogWindow::LaunchOptions options;
    options.content.setOwned (page.release());
    options.dialogTitle = title;
    options.dialogBackgroundColour = juce::Colour (dialogBackground);
    options.escapeKeyTriggersCloseButton = true;
    options.useNativeTitleBar = true;
    options.resizable = false;

    // launchAsync may return null; the window is centred only when one was made.
    auto* window = options.launchAsync();

    if (window != nullptr)
        window->centreWithSize (width, height);

    return window;
}

void DialogSupport::closeEnclosingDialog (juce::Component& page)
{
    // A page with no DialogWindow ancestor is left untouched.
    if (auto* window = page.findParentComponentOfClass<juce::DialogWindow>())
        window->exitModalState (0);
}

void DialogSupport::showFailure (const juce::String& title, const juce::String& message)
{
    juce::AlertWindow::showMessageBoxAsync (juce::MessageBoxIconType::WarningIcon, title, message);
}

void DialogSupport::askToReplace (const juce::File& file, std::function<void (bool)> answer)
{
    // The translated text must keep the token FILE, because the file name is substituted after
    // translation.
    juce::AlertWindow::showOkCancelBox (juce::MessageBoxIconType::QuestionIcon,
                                        juce::translate ("Replace file?"),
                                        juce::translate ("\"FILE\" already exists. Do you want to replace it?")
                                            .replace ("FILE", file.getFileName()),
                                        juce::translate ("Replace"), juce::translate ("Cancel"), nullptr,
                                        juce::ModalCallbackFunction::create ([answer = std::move (answer)] (int result)
                                        {
                                            // Result 1 is the Replace button; Cancel or closing
                                            // the box gives 0, which answers false.
                                            answer (result == 1);
                                        }));
}

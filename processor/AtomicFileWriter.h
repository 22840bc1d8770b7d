#pragma once

#include <juce_core/juce_core.h>

/**
    Writes the program's own files (presets, the default file) so that a failed write never
    leaves a half-written file behind and never widens anyone's permissions.

    The text goes into a fresh hidden file beside the target, is flushed to disk and is then
    renamed over the target in one step: readers see either the old file or the new one.
    A target that is a symbolic link or anything other than a regular file is refused.
*/
class AtomicFileWriter
{
public:
    /**
        Replaces (or creates) the file with the text in UTF-8, creating missing parent
        folders. A replaced file keeps its permission bits, with write permission for its
        owner and never for others; a new file gets 0644 less the process's umask.
        Returns false, with the target untouched, when anything fails.
    */
    static bool writeText (const juce::File& target, const juce::String& text);

    /** Creates the folder and its missing parents (0755 less the umask); true when it exists. */
    static bool createFolder (const juce::File& folder);

    /**
        Adds write permission for the owner, and for nobody else, to a regular file or a
        folder that lacks it. Symbolic links and other kinds of entry are left alone.
    */
    static void grantOwnerWrite (const juce::File& file);

private:
    AtomicFileWriter() = delete;
    JUCE_DECLARE_NON_COPYABLE (AtomicFileWriter)
};

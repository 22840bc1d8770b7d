#pragma once

#include <juce_core/juce_core.h>

/**
    A text shared between the window, the preset code and the host's state calls, which may
    come from any thread.

    A small lock of its own guards the one string and is held only to copy it, so no caller
    ever waits for another thread's work, the message thread's least of all. Replaced text is
    released after the lock is let go.
*/
class SharedString
{
public:
    /** Creates the text. */
    explicit SharedString (const juce::String& initial = {}) : text (initial) {}

    /** A copy of the current text. */
    juce::String get() const
    {
        const juce::SpinLock::ScopedLockType hold (lock);
        return text;
    }

    /** Replaces the text. */
    void set (juce::String newText)
    {
        {
            const juce::SpinLock::ScopedLockType hold (lock);
            std::swap (text, newText);
        }
        // newText now holds the old string, freed here outside the lock
    }

    /** A copy of the current text. */
    operator juce::String() const                       { return get(); }

    /** Replaces the text. */
    SharedString& operator= (const juce::String& newText) { set (newText); return *this; }

    /** Replaces the text. */
    SharedString& operator= (const char* newText)       { set (juce::String (newText)); return *this; }

    /** Compares the current text. */
    friend bool operator== (const SharedString& a, const juce::String& b)  { return a.get() == b; }
    /** Compares the current text. */
    friend bool operator== (const SharedString& a, const char* b)          { return a.get() == b; }
    /** Compares the current texts. */
    friend bool operator== (const SharedString& a, const SharedString& b)  { return a.get() == b.get(); }
    /** Compares the current text. */
    friend bool operator!= (const SharedString& a, const juce::String& b)  { return ! (a == b); }
    /** Compares the current text. */
    friend bool operator!= (const SharedString& a, const char* b)          { return ! (a == b); }

    /** Writes the current text. */
    friend std::ostream& operator<< (std::ostream& stream, const SharedString& s)  { return stream << s.get(); }

private:
    mutable juce::SpinLock lock;
    juce::String text;

    JUCE_DECLARE_NON_COPYABLE (SharedString)
};

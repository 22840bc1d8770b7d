/*
 * Tests AtomicFileWriter inside a temporary home folder. New files and any missing folders get
 * 0644 and 0755, less the umask. Replacing an existing file adds owner write, removes write for
 * others and otherwise keeps its mode. Symlinks, directories, FIFOs and an empty File are refused,
 * and the file a link points at stays untouched. A write cut short by a file-size limit returns
 * false, leaving the old content and the same number of folder entries.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "processor/AtomicFileWriter.h"
#include "tests/support/TempHome.h"

namespace
{
    // Uses lstat, so a symlink reports its own mode rather than its target's. The mask keeps the
    // permission, setuid, setgid and sticky bits. The lstat result is not checked, so a missing
    // path reads as mode 0.
    mode_t modeOf (const juce::File& f)
    {
        struct stat info {};
        ::lstat (f.getFullPathName().toRawUTF8(), &info);
        return info.st_mode & 07777;
    }

    mode_t currentUmask()
    {
        // The umask can only be read by setting it, so it is set to 0 and the old value is put
        // straight back.
        const auto mask = ::umask (0);
        ::umask (mask);
        return mask;
    }

    class AtomicFileWriterTest : public testing::Test
    {
    protected:
        TempHome home;
        juce::File folder { home.home().getChildFile ("presets") };

        juce::File existing (const char* name, const juce::String& text, mode_t mode)
        {
            const auto f = folder.getChildFile (name);
            EXPECT_TRUE (folder.createDirectory());
            EXPECT_TRUE (f.replaceWithText (text, false, false, nullptr));
            EXPECT_EQ (::chmod (f.getFullPathName().toRawUTF8(), mode), 0);
            return f;
        }

        int entriesInFolder() const
        {
            // The first count skips dot files, and the second counts only names starting with a
            // dot. Together they include hidden temporaries that a failed write might leave
            // behind.
            return folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories | juce::File::ignoreHiddenFiles, "*")
                 + folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories, ".*");
        }
    };
}

TEST_F (AtomicFileWriterTest, CreatesMissingFoldersAndFilesWithoutWriteForOthers)
{
    const auto target = folder.getChildFile ("deep").getChildFile ("er").getChildFile ("new.xml");
    ASSERT_TRUE (AtomicFileWriter::writeText (target, "<a/>\r\n"));
    EXPECT_EQ (target.loadFileAsString(), "<a/>\r\n");
    // The expected modes depend on the umask. With umask 022 they are 0644 and 0755; with 077 they
    // become 0600 and 0700.
    EXPECT_EQ (modeOf (target), (mode_t) (0644 & ~currentUmask()));
    EXPECT_EQ (modeOf (target.getParentDirectory()), (mode_t) (0755 & ~currentUmask()));
}

TEST_F (AtomicFileWriterTest, ReplacedFilesGainOwnerWriteOnly)
{
    struct Case { mode_t before, after; };
    // Owner write is added, and write for group and others is kept except for others. For example,
    // 0757 becomes 0755 and 0444 becomes 0644.
    const Case cases[] =
    {
        { 0444, 0644 },
        { 0400, 0600 },
        { 0640, 0640 },
        { 0666, 0664 },   // never left writable for everyone
        { 0757, 0755 },
    };

    for (const auto& c : cases)
    {
        // The same file name is reused, and each case first sets its own starting mode with chmod.
        const auto f = existing ("p.xml", "old", c.before);
        ASSERT_TRUE (AtomicFileWriter::writeText (f, "new"));
        EXPECT_EQ (f.loadFileAsString(), "new");
        EXPECT_EQ (modeOf (f), c.after) << std::oct << c.before;
    }
}

TEST_F (AtomicFileWriterTest, RefusesLinksAndNonFiles)
{
    const auto outside = home.home().getChildFile ("outside.xml");
    ASSERT_TRUE (outside.replaceWithText ("precious"));
    ASSERT_EQ (::chmod (outside.getFullPathName().toRawUTF8(), 0444), 0);
    ASSERT_TRUE (folder.createDirectory());

    const auto link = folder.getChildFile ("link.xml");
    ASSERT_EQ (::symlink (outside.getFullPathName().toRawUTF8(), link.getFullPathName().toRawUTF8()), 0);
    const auto dir = folder.getChildFile ("dir.xml");
    ASSERT_TRUE (dir.createDirectory());
    const auto fifo = folder.getChildFile ("fifo.xml");
    ASSERT_EQ (::mkfifo (fifo.getFullPathName().toRawUTF8(), 0644), 0);

    // juce::File() is the default, empty path, which must be refused like the link, directory and
    // FIFO.
    for (const auto& target : { link, dir, fifo, juce::File() })
        EXPECT_FALSE (AtomicFileWriter::writeText (target, "overwritten")) << target.getFullPathName();

    EXPECT_TRUE (link.isSymbolicLink());
    EXPECT_EQ (outside.loadFileAsString(), "precious");
    EXPECT_EQ (modeOf (outside), 0444u);

    // Granting write through a link must not change the mode of the file it points at.
    AtomicFileWriter::grantOwnerWrite (link);
    EXPECT_EQ (modeOf (outside), 0444u);
}

TEST_F (AtomicFileWriterTest, FailedWriteLeavesTheOldFileWholeAndNoLeftovers)
{
    const auto f = existing ("keep.xml", "the old preset", 0644);
    const auto entries = entriesInFolder();

    // A file-size limit makes the write fail part-way, whoever runs the test.
    const auto previousHandler = std::signal (SIGXFSZ, SIG_IGN);
    rlimit previous {};
    ASSERT_EQ (::getrlimit (RLIMIT_FSIZE, &previous), 0);
    rlimit small = previous;
    // The limit is 16 bytes, far below the 12000 characters that 1000 copies of "new content "
    // need.
    small.rlim_cur = 16;
    ASSERT_EQ (::setrlimit (RLIMIT_FSIZE, &small), 0);

    const bool written = AtomicFileWriter::writeText (f, juce::String::repeatedString ("new content ", 1000));

    ::setrlimit (RLIMIT_FSIZE, &previous);
    // The limit and the signal handler are restored before the checks, so a failed expectation
    // does not leave them in force.
    std::signal (SIGXFSZ, previousHandler);

    EXPECT_FALSE (written);
    EXPECT_EQ (f.loadFileAsString(), "the old preset");
    EXPECT_EQ (entriesInFolder(), entries);
}

TEST_F (AtomicFileWriterTest, GrantsOwnerWriteToReadOnlyFilesAndFolders)
{
    const auto f = existing ("p.xml", "old", 0444);
    const auto sub = folder.getChildFile ("sub");
    ASSERT_TRUE (sub.createDirectory());
    ASSERT_EQ (::chmod (sub.getFullPathName().toRawUTF8(), 0555), 0);

    AtomicFileWriter::grantOwnerWrite (f);
    AtomicFileWriter::grantOwnerWrite (sub);

    EXPECT_EQ (modeOf (f), 0644u);
    // 0555 becomes 0755: only the owner write bit is added to the folder.
    EXPECT_EQ (modeOf (sub), 0755u);
}

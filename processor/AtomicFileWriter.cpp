/*
 * Implements the atomic write with POSIX calls. writeText checks the target with lstat and creates
 * a uniquely named temporary file beside it with O_EXCL. It then writes, fsyncs, closes and
 * renames that file over the target, then fsyncs the folder so the rename also reaches the disk.
 * createFolder builds missing parents recursively, and grantOwnerWrite checks and changes a mode
 * through one open handle.
 */
#include "processor/AtomicFileWriter.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
    bool writeAll (int fd, const char* data, size_t size)
    {
        while (size > 0)
        {
            const auto n = ::write (fd, data, size);

            // An interrupted write is retried and a short write advances and continues. A return
            // of zero counts as failure, so the loop cannot spin forever.
            if (n < 0 && errno == EINTR)
                continue;

            if (n <= 0)
                return false;

            data += n;
            size -= (size_t) n;
        }

        return true;
    }

    void syncFolder (const juce::File& folder)
    {
        // Any failure here is ignored: the rename has already happened, so the result stays true.
        const int fd = ::open (folder.getFullPathName().toRawUTF8(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);

        if (fd >= 0)
        {
            ::fsync (fd);
            ::close (fd);
        }
    }
}

bool AtomicFileWriter::createFolder (const juce::File& folder)
{
    const auto path = folder.getFullPathName();

    if (path.isEmpty())
        return false;

    if (folder.isDirectory())
        return true;

    const auto parent = folder.getParentDirectory();

    // parent != folder stops the recursion at the root, whose parent is itself.
    if (parent != folder && ! createFolder (parent))
        return false;

    if (::mkdir (path.toRawUTF8(), 0755) == 0)
        return true;

    // EEXIST counts as success only if a folder now stands there, created between the check and
    // mkdir; an existing file fails.
    return errno == EEXIST && folder.isDirectory();
}

bool AtomicFileWriter::writeText (const juce::File& target, const juce::String& text)
{
    const auto path = target.getFullPathName();

    if (path.isEmpty() || target.getFileName().isEmpty())
        return false;

    const auto folder = target.getParentDirectory();

    if (! createFolder (folder))
        return false;

    // Never through a link, never over a folder, pipe or device.
    struct stat existing {};
    const bool replacing = ::lstat (path.toRawUTF8(), &existing) == 0;

    if (replacing && ! S_ISREG (existing.st_mode))
        return false;

    // Any lstat error other than ENOENT, such as a denied search, refuses the write rather than
    // guessing.
    if (! replacing && errno != ENOENT)
        return false;

    juce::File temporary;
    int fd = -1;

    // Tries up to eight random hidden names. EEXIST moves on to the next name; any other error
    // aborts with nothing created.
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt)
    {
        temporary = folder.getChildFile ("." + target.getFileName() + ".tmp"
                                         + juce::String::toHexString (juce::Random::getSystemRandom().nextInt64()));
        fd = ::open (temporary.getFullPathName().toRawUTF8(),
                     O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);

        if (fd < 0 && errno != EEXIST)
            return false;
    }

    if (fd < 0)
        return false;

    bool ok = true;

    if (replacing)
    {
        // Example: an existing 0666 file gets 0664 and a 0444 file gets 0644; the 0777 mask drops
        // the set-id and sticky bits.
        const auto mode = (mode_t) ((existing.st_mode & 0777 & ~(mode_t) S_IWOTH) | S_IWUSR);
        ok = ::fchmod (fd, mode) == 0;
    }

    const auto utf8 = text.toUTF8();
    ok = ok && writeAll (fd, utf8.getAddress(), text.getNumBytesAsUTF8());
    ok = ok && ::fsync (fd) == 0;
    // close always runs, even after a failure, so the descriptor never leaks; its result still
    // counts.
    ok = (::close (fd) == 0) && ok;
    ok = ok && ::rename (temporary.getFullPathName().toRawUTF8(), path.toRawUTF8()) == 0;

    if (! ok)
    {
        ::unlink (temporary.getFullPathName().toRawUTF8());
        return false;
    }

    syncFolder (folder);
    return true;
}

void AtomicFileWriter::grantOwnerWrite (const juce::File& file)
{
    // The check and the change happen on one handle opened without following links, so a
    // link swapped in between cannot redirect the change to another file.
    const int fd = ::open (file.getFullPathName().toRawUTF8(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);

    if (fd < 0)
        return;

    struct stat info {};

    // 07777 keeps any special bits, and only a mode that lacks owner write changes, e.g. 0444
    // becomes 0644.
    if (::fstat (fd, &info) == 0 && (S_ISREG (info.st_mode) || S_ISDIR (info.st_mode)) && (info.st_mode & S_IWUSR) == 0)
        ::fchmod (fd, (mode_t) ((info.st_mode & 07777) | S_IWUSR));

    ::close (fd);
}

#include "encode/TagInFront.h"

#include "encode/EarlierOutput.h"

#include <cerrno>

namespace fs = std::filesystem;

namespace tonquill {

namespace {

// Writes the tag and then the MP3's bytes into the new file.
std::error_code writeTagged(const FileLock& mp3, FileLock& tagged, const std::vector<char>& tag)
{
    if (const std::error_code error = tagged.write(tag.data(), tag.size()))
        return error;
    // Static: a helper starts for each file, and fresh memory costs it a page
    // fault per page, which for a large buffer outweighs the copy of a short MP3.
    static char block[64 * 1024];
    unsigned long long at = 0;
    for (;;) {
        const long long got = mp3.read(at, block, sizeof block);
        if (got < 0)
            return {errno != 0 ? errno : EIO, std::generic_category()};
        if (got == 0)
            return {};
        if (const std::error_code error = tagged.write(block, std::size_t(got)))
            return error;
        at += std::size_t(got);
    }
}

} // namespace

std::size_t Id3TagBytes(const unsigned char* header)
{
    if (header[0] != 'I' || header[1] != 'D' || header[2] != '3')
        return 0;
    std::size_t size = 0;
    for (int i = 6; i < 10; ++i)
        size = size << 7 | (header[i] & 0x7f);
    return 10 + size + ((header[5] & 0x10) ? 10 : 0);
}

bool IsWholeId3Tag(const std::vector<char>& tag)
{
    return tag.size() >= 10 && Id3TagBytes(reinterpret_cast<const unsigned char*>(tag.data())) == tag.size();
}

fs::path TaggingPathFor(const fs::path& mp3)
{
    fs::path tagging = EarlierOutput::HiddenPathFor(mp3);
    tagging += ".tagged";
    return tagging;
}

std::error_code WriteTagInFront(const fs::path& mp3, const std::vector<char>& tag, FileLock& mp3File,
                                const FileSteps& steps,
                                const std::function<void(const fs::path&)>& afterCreate)
{
    const fs::path tagged = TaggingPathFor(mp3);
    (void)steps.remove(tagged); // what a run cut off while tagging left
    int created = 0;
    FileLock taggedFile = FileLock::OnNew(tagged, created);
    if (created != 0)
        return {created, std::generic_category()};
    if (afterCreate)
        afterCreate(tagged);
    std::error_code error = writeTagged(mp3File, taggedFile, tag);
    if (!error)
        error = steps.flush(taggedFile, tagged);
    // Another user of the folder put something else under the copy's name:
    // it must not take the MP3's.
    if (!error && !taggedFile.isAt(tagged))
        error = std::make_error_code(std::errc::file_exists);
    if (!error) {
#if defined(_WIN32)
        // Windows neither renames nor replaces a file that is open; it has no
        // locks to keep either.
        mp3File = {};
        taggedFile = {};
#endif
        error = steps.rename(tagged, mp3);
    }
    if (error) {
        // Windows removes no open file: the copy is closed first. A link put
        // under its name goes, not what it leads to.
        taggedFile = {};
        (void)steps.remove(tagged);
        return error;
    }
    mp3File = std::move(taggedFile);
    return steps.flushFolderOf(mp3);
}

} // namespace tonquill

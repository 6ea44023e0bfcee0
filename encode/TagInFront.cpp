#include "encode/TagInFront.h"

#include "encode/EarlierOutput.h"

#include <cerrno>
#include <cstdio>
#include <memory>

namespace fs = std::filesystem;

namespace tonquill {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File openFile(const fs::path& path, bool write)
{
#if defined(_WIN32)
    return File(_wfopen(path.c_str(), write ? L"wb" : L"rb"));
#else
    return File(std::fopen(path.c_str(), write ? "wb" : "rb"));
#endif
}

std::error_code lastError()
{
    return {errno != 0 ? errno : EIO, std::generic_category()};
}

// Writes the tag and then the MP3's bytes into the new file.
std::error_code writeTagged(const fs::path& mp3, const fs::path& tagged, const std::vector<char>& tag)
{
    errno = 0;
    const File in = openFile(mp3, false);
    File out = openFile(tagged, true);
    if (!in || !out)
        return lastError();
    if (std::fwrite(tag.data(), 1, tag.size(), out.get()) != tag.size())
        return lastError();
    // Static: a helper starts for each file, and fresh memory costs it a page
    // fault per page, which for a large buffer outweighs the copy of a short MP3.
    static char block[64 * 1024];
    while (const std::size_t got = std::fread(block, 1, sizeof block, in.get())) {
        if (std::fwrite(block, 1, got, out.get()) != got)
            return lastError();
    }
    if (std::ferror(in.get()))
        return lastError();
    if (std::fclose(out.release()) != 0)
        return lastError();
    return {};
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

std::error_code WriteTagInFront(const fs::path& mp3, const std::vector<char>& tag, FileLock& lock)
{
    const fs::path tagged = TaggingPathFor(mp3);
    std::error_code error;
    fs::remove(tagged, error); // what a run cut off while tagging left
    int created = 0;
    FileLock taggedLock = FileLock::OnNew(tagged, created);
    if (created != 0)
        return {created, std::generic_category()};
    error = writeTagged(mp3, tagged, tag);
    if (!error) {
#if defined(_WIN32)
        // Windows neither renames nor replaces a file that is open; it has no
        // locks to keep either.
        lock = {};
        taggedLock = {};
#endif
        fs::rename(tagged, mp3, error);
    }
    if (error) {
        std::error_code ignored;
        fs::remove(tagged, ignored);
        return error;
    }
    lock = std::move(taggedLock);
    return {};
}

} // namespace tonquill

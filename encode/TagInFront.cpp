#include "encode/TagInFront.h"

#include <algorithm>
#include <cerrno>

namespace tonquill {

namespace {

std::error_code lastReadError()
{
    return {errno != 0 ? errno : EIO, std::generic_category()};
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

std::error_code WriteTagInFront(FileLock& mp3, const std::vector<char>& tag)
{
    const std::optional<unsigned long long> size = mp3.size();
    if (!size)
        return lastReadError();
    // Static: a helper starts for each file, and fresh memory costs it a page
    // fault per page, which for a large buffer outweighs the copy of a short MP3.
    static char block[64 * 1024];
    // The audio moves back by the tag's length, its end first, so that no
    // byte is overwritten before it has moved.
    for (unsigned long long end = *size; end > 0;) {
        const std::size_t count = std::size_t(std::min<unsigned long long>(end, sizeof block));
        const unsigned long long from = end - count;
        const long long got = mp3.readFully(from, block, count);
        if (got != static_cast<long long>(count))
            return got < 0 ? lastReadError() : std::make_error_code(std::errc::io_error);
        if (const std::error_code error = mp3.writeAt(from + tag.size(), block, count))
            return error;
        end = from;
    }
    return mp3.writeAt(0, tag.data(), tag.size());
}

} // namespace tonquill

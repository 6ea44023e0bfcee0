#include "encode/HiddenNames.h"

#if defined(_WIN32)
#include <windows.h>
#endif

namespace fs = std::filesystem;

namespace tonquill {

namespace {

// Enough of the name to recognise it; a file system's limit is 255 bytes or
// 255 UTF-16 units, far above the hidden name's length.
constexpr std::size_t NameUnitsKept = 64;

// The name's beginning, not cut inside a UTF-8 sequence or a UTF-16 pair.
fs::path::string_type shortened(fs::path::string_type name)
{
    if (name.size() <= NameUnitsKept)
        return name;
    std::size_t end = NameUnitsKept;
    if constexpr (sizeof(name[0]) == 1) {
        while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80)
            --end;
    } else if ((name[end] & 0xFC00) == 0xDC00) {
        --end;
    }
    name.resize(end);
    return name;
}

} // namespace

fs::path::string_type HiddenNameStem(const fs::path& output)
{
    return fs::path(".").native() + shortened(output.filename().native());
}

bool HasHiddenMark([[maybe_unused]] const fs::path& path)
{
#if defined(_WIN32)
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_HIDDEN);
#else
    return false;
#endif
}

void SetHiddenMark([[maybe_unused]] const fs::path& path, [[maybe_unused]] bool hidden)
{
#if defined(_WIN32)
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES)
        SetFileAttributesW(path.c_str(), hidden ? attributes | FILE_ATTRIBUTE_HIDDEN
                                                : attributes & ~DWORD(FILE_ATTRIBUTE_HIDDEN));
#endif
}

} // namespace tonquill

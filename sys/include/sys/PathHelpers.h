#pragma once

#include "sys/PathStyle.h"

#include <QString>

#include <filesystem>

namespace tonquill {

inline constexpr int CSIDL_DESKTOP = 0;

// The shell's answer for a special folder: the path, a NUL and blanks up to 512
// characters; the empty text when the folder is unknown.
[[nodiscard]] QString GetSpecialFolderPath(int folderId);

// The desktop folder with one separator added. Throws an invalid-argument
// Failure when the lookup gave no path.
[[nodiscard]] QString GetDesktopFolder(PathStyle style = NativePathStyle);
[[nodiscard]] QString DesktopFolderFromLookup(const QString& lookup, PathStyle style = NativePathStyle);

[[nodiscard]] bool FileExists(const QString& path);

// Text after the last separator.
[[nodiscard]] QString GetFileName(const QString& path, PathStyle style = NativePathStyle);

// The path without the extension of its file's name: the text before the
// last "." of that name. Throws an invalid-argument Failure naming the path
// when the name has no ".".
[[nodiscard]] QString StripExtension(const QString& path, PathStyle style = NativePathStyle);

// A drive root joined with a separator reads "C:\\"; Windows paths are mended
// back to "C:\". POSIX has no drives and a backslash is a name character there.
[[nodiscard]] QString RepairDriveRoot(const QString& path, PathStyle style = NativePathStyle);

// Application folder + "\name", the way everything beside the program is addressed.
[[nodiscard]] QString BesideProgram(const QString& applicationDir, const QString& relative,
                                    PathStyle style = NativePathStyle);

// The extended-length form of a Windows path ("\\?\C:\...",
// "\\?\UNC\server\share\..."), in which the system takes paths past 260
// characters. That form is taken literally, so the path is cleaned first
// (doubled separators, "." and ".."); a relative path is made absolute on
// Windows itself and left as it is elsewhere. POSIX paths stay as they are.
// Only what is handed to the system takes this form; the user sees the other.
[[nodiscard]] QString ExtendedLengthPath(const QString& path, PathStyle style = NativePathStyle);

// The path in the file system's own encoding, for std::filesystem; on
// Windows in its extended-length form.
[[nodiscard]] std::filesystem::path ToFilesystemPath(const QString& path);

} // namespace tonquill

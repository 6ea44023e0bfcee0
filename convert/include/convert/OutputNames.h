#pragma once

#include "sys/PathStyle.h"

#include <QSet>
#include <QString>

namespace tonquill {

// The MP3 files one run has written, so that two inputs with the same name do
// not overwrite each other's result: the later gets "x (2).mp3", "x (3).mp3"...
// Names that differ only in letter case count as the same name, since FAT and
// exFAT drives hold them as one file; so do two paths to one folder.
class OutputNames {
public:
    explicit OutputNames(PathStyle style = NativePathStyle)
        : m_style(style)
    {
    }

    // path itself unless this run already wrote it; then the first free variant.
    [[nodiscard]] QString pick(const QString& path) const;
    void markWritten(const QString& path);

private:
    [[nodiscard]] QString folderKey(const QString& folder) const;

    PathStyle m_style;
    QSet<QString> m_written;
};

// The path with each character of its file name that FAT and exFAT drives
// refuse (? : * " < > | \ and control characters) replaced by "_".
[[nodiscard]] QString ReplaceRefusedCharacters(const QString& path, PathStyle style = NativePathStyle);

} // namespace tonquill

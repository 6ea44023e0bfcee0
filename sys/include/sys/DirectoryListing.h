#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace tonquill {

enum class EntryKind { Files, Folders };
enum class HiddenEntries { Include, Exclude };

// What one folder holds of one kind, in the order a file manager shows it.
struct DirectoryListing {
    QStringList names;
    // Names the file system holds in another encoding than UTF-8: they cannot
    // be shown or handed on faithfully, so they are left out and counted.
    int undecodable = 0;
    // Why the folder could not be read; empty when it could.
    QString error;
};

// The one directory listing every caller uses. Files are regular files (or
// links to them); FIFOs, sockets and devices are never files. Folders are
// directories, links to directories included; "." and ".." are never names.
// The pattern is a wildcard ("*", "?") matched ignoring letter case, and
// "*.*" also matches a name without a dot. Hidden means a leading "." on
// POSIX and the hidden or system mark on Windows.
// yield, when given, is called now and then, so that a folder of many
// thousand names does not stop the window.
[[nodiscard]] DirectoryListing ListDirectory(const QString& folder, const QString& pattern, EntryKind kind,
                                             HiddenEntries hidden, const std::function<void()>& yield = {});

// Every file and folder of one folder, read in one pass, in the folder's own
// order: a scan that needs a folder's sub-folders and then its files reads
// it once. What is neither (a FIFO, a device, a broken link) is left out.
struct FolderEntries {
    struct Entry {
        QString name;
        EntryKind kind;
        bool hidden;
        bool faithful; // false: not UTF-8 (POSIX), and so never listed
    };
    QList<Entry> entries;
    QString error;
};
[[nodiscard]] FolderEntries ReadFolder(const QString& folder, const std::function<void()>& yield = {});
// What ListDirectory gives, from a folder read already.
[[nodiscard]] DirectoryListing FilterFolder(const FolderEntries& read, const QString& pattern, EntryKind kind,
                                            HiddenEntries hidden, const std::function<void()>& yield = {});

// Sorts as a file manager does: letter case ignored, numbers by value.
void SortLikeFileManager(QStringList& names, const std::function<void()>& yield = {});

// Device and inode of a folder (links followed): the same for every path
// that leads to it. Zero when it cannot be read.
struct FolderIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool operator==(const FolderIdentity&) const = default;
};
[[nodiscard]] FolderIdentity IdentifyFolder(const QString& folder);

} // namespace tonquill

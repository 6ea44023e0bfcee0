#include "sys/DirectoryListing.h"

#include "sys/PathHelpers.h"

#include <QCollator>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#if defined(Q_OS_WIN)
#include <windows.h>
#else
#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#endif

using namespace Qt::StringLiterals;
namespace fs = std::filesystem;

namespace tonquill {

namespace {

// "*" any run, "?" one character, everything else literal; "[" is no class
// in a file-name pattern.
QRegularExpression wildcardExpression(const QString& pattern)
{
    QString expression;
    for (const QChar c : pattern) {
        if (c == u'*')
            expression += u".*"_s;
        else if (c == u'?')
            expression += u'.';
        else
            expression += QRegularExpression::escape(QString(c));
    }
    return QRegularExpression(QRegularExpression::anchoredPattern(expression),
                              QRegularExpression::CaseInsensitiveOption |
                                  QRegularExpression::DotMatchesEverythingOption);
}

// A compiled pattern. The two common shapes, "everything" and "*.ext", are
// plain text tests; a listing of a large tree spends its time elsewhere then.
class Wildcard {
public:
    explicit Wildcard(const QString& pattern)
        : m_all(pattern == u"*"_s || pattern == u"*.*"_s)
        , m_trailingDotStar(pattern.endsWith(u".*"_s))
    {
        const QString rest = pattern.mid(1);
        if (pattern.startsWith(u'*') && !rest.contains(u'*') && !rest.contains(u'?'))
            m_suffix = rest;
        else if (!m_all)
            m_expression = wildcardExpression(pattern);
    }

    [[nodiscard]] bool matches(const QString& name) const
    {
        if (m_all)
            return true;
        if (!m_suffix.isNull())
            return name.endsWith(m_suffix, Qt::CaseInsensitive) ||
                   (m_trailingDotStar && (name + u'.').endsWith(m_suffix, Qt::CaseInsensitive));
        // A pattern that ends in ".*" also takes a name without an extension,
        // as if the name ended in a dot.
        return m_expression.match(name).hasMatch() ||
               (m_trailingDotStar && m_expression.match(name + u'.').hasMatch());
    }

private:
    bool m_all;
    bool m_trailingDotStar;
    QString m_suffix;
    QRegularExpression m_expression;
};

struct DecodedName {
    QString text;
    bool faithful = true;
};

// A name as the file system keeps it: UTF-16 on Windows, bytes elsewhere.
using NativeName = std::basic_string_view<fs::path::value_type>;

// Windows keeps names in UTF-16; POSIX keeps bytes, which are UTF-8 on any
// system set up in this century, and a name in another encoding is not shown.
DecodedName decodeName(NativeName raw)
{
#if defined(Q_OS_WIN)
    return {QString::fromWCharArray(raw.data(), qsizetype(raw.size()))};
#else
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(QByteArrayView(raw.data(), qsizetype(raw.size())));
    return {std::move(text), !decoder.hasError()};
#endif
}

#if defined(Q_OS_WIN)

// "E:" alone is the current folder of drive E to Windows, not its root; a
// scan that took the separator off a drive root means the root.
fs::path folderPath(const QString& folder)
{
    const bool bareDrive = folder.size() == 2 && folder.at(0).isLetter() && folder.at(1) == u':';
    return ToFilesystemPath(bareDrive ? folder + u'\\' : folder);
}

// Why a folder could not be listed, in the words a POSIX system uses for the
// common cases, so that both systems report them alike.
std::error_code listingError(const fs::path& folder, DWORD code)
{
    const DWORD attributes = GetFileAttributesW(folder.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES &&
        (code == ERROR_PATH_NOT_FOUND || code == ERROR_FILE_NOT_FOUND || code == ERROR_INVALID_NAME))
        return std::make_error_code(std::errc::no_such_file_or_directory);
    if (attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY))
        return std::make_error_code(std::errc::not_a_directory);
    if (code == ERROR_ACCESS_DENIED)
        return std::make_error_code(std::errc::permission_denied);
    return {int(code), std::system_category()};
}

// Calls visit(name, hidden, kindOf) for each entry of the folder; hidden is
// Windows' hidden or system mark, and kindOf() tells the entry's kind, links
// followed (nothing for neither). FindFirstFileEx names each entry's
// attributes, so only links cost a look of their own.
template <typename Visit> std::error_code visitEntries(const QString& folder, Visit&& visit)
{
    const fs::path base = folderPath(folder);
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileExW((base / L"*").c_str(), FindExInfoBasic, &found, FindExSearchNameMatch,
                                     nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (search == INVALID_HANDLE_VALUE) {
        const DWORD code = GetLastError();
        return code == ERROR_FILE_NOT_FOUND ? std::error_code() : listingError(base, code);
    }
    std::error_code error;
    do {
        const NativeName name(found.cFileName);
        if (name == L"." || name == L"..")
            continue;
        const DWORD attributes = found.dwFileAttributes;
        const bool hidden = attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
        visit(name, hidden, [&]() -> std::optional<EntryKind> {
            bool folderEntry = attributes & FILE_ATTRIBUTE_DIRECTORY;
            if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) {
                std::error_code typeError;
                const fs::file_status target = fs::status(base / name, typeError);
                if (!fs::is_directory(target) && !fs::is_regular_file(target))
                    return std::nullopt;
                folderEntry = fs::is_directory(target);
            }
            return folderEntry ? EntryKind::Folders : EntryKind::Files;
        });
    } while (FindNextFileW(search, &found));
    const DWORD code = GetLastError();
    if (code != ERROR_NO_MORE_FILES)
        error = {int(code), std::system_category()};
    FindClose(search);
    return error;
}

#else

// What an entry is, links followed; nothing for neither a file nor a folder.
// readdir names the type itself on most file systems, so only links and
// entries of an unknown type cost a stat.
std::optional<EntryKind> kindOf(int folderFd, const dirent& entry)
{
    unsigned char type = entry.d_type;
    if (type == DT_LNK || type == DT_UNKNOWN) {
        struct stat info {};
        if (::fstatat(folderFd, entry.d_name, &info, 0) != 0)
            return std::nullopt;
        type = S_ISDIR(info.st_mode) ? DT_DIR : S_ISREG(info.st_mode) ? DT_REG : DT_UNKNOWN;
    }
    if (type == DT_DIR)
        return EntryKind::Folders;
    if (type == DT_REG)
        return EntryKind::Files;
    return std::nullopt;
}

// Calls visit(name, hidden, kindOf) for each entry of the folder; hidden is a
// leading dot, and kindOf() tells the entry's kind, links followed (nothing
// for neither). Read with readdir, not
// std::filesystem: its iterator builds a whole path object per entry, which
// was half of what listing a large tree cost.
template <typename Visit> std::error_code visitEntries(const QString& folder, Visit&& visit)
{
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return {errno, std::generic_category()};
    std::error_code error;
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (!entry) {
            if (errno != 0)
                error = {errno, std::generic_category()};
            break;
        }
        const NativeName name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        visit(name, name.front() == '.', [&] { return kindOf(::dirfd(dir), *entry); });
    }
    ::closedir(dir);
    return error;
}

#endif

// Sorting as a file manager does, set up once: setting a collator up costs
// more than sorting a folder of ten names.
const QCollator& fileManagerCollator()
{
    thread_local const QCollator collator = [] {
        // The C locale has no collation rules (Qt compares plainly then), yet
        // a file manager still sorts by words and numbers there.
        const QLocale system = QLocale::system();
        QCollator made(system.language() == QLocale::C ? QLocale(QLocale::English) : system);
        made.setNumericMode(true);
        made.setCaseSensitivity(Qt::CaseInsensitive);
        return made;
    }();
    return collator;
}

} // namespace

// How many names pass between two calls of yield, and how many keys are
// sorted in one go.
constexpr qsizetype NamesPerYield = 512;
constexpr std::size_t SortRun = 2048;

void SortLikeFileManager(QStringList& names, const std::function<void()>& yield)
{
    const QCollator& collator = fileManagerCollator();
    if (names.size() < 64) {
        std::sort(names.begin(), names.end(), [&](const QString& a, const QString& b) {
            const int order = collator.compare(a, b);
            // Names the collator holds equal ("A" and "a") still get one fixed order.
            return order != 0 ? order < 0 : a < b;
        });
        return;
    }
    // A large folder: each name's key is made once, then keys are compared.
    std::vector<std::pair<QCollatorSortKey, qsizetype>> keys;
    keys.reserve(std::size_t(names.size()));
    for (qsizetype i = 0; i < names.size(); ++i) {
        keys.emplace_back(collator.sortKey(names.at(i)), i);
        if (yield && i % NamesPerYield == 0)
            yield();
    }
    const auto less = [&](const auto& a, const auto& b) {
        const int order = a.first.compare(b.first);
        return order != 0 ? order < 0 : names.at(a.second) < names.at(b.second);
    };
    // Sorted in runs that are then merged a pair at a time, with yields in
    // between: one sort of 50,000 keys would keep the window still for tens
    // of milliseconds.
    const auto at = [&](std::size_t i) { return keys.begin() + std::ptrdiff_t(std::min(i, keys.size())); };
    for (std::size_t start = 0; start < keys.size(); start += SortRun) {
        std::sort(at(start), at(start + SortRun), less);
        if (yield)
            yield();
    }
    for (std::size_t width = SortRun; width < keys.size(); width *= 2) {
        for (std::size_t start = 0; start + width < keys.size(); start += 2 * width) {
            std::inplace_merge(at(start), at(start + width), at(start + 2 * width), less);
            if (yield)
                yield();
        }
    }
    QStringList sorted;
    sorted.reserve(names.size());
    for (const auto& key : keys) {
        sorted += names.at(key.second);
        if (yield && sorted.size() % NamesPerYield == 0)
            yield();
    }
    names = std::move(sorted);
    // Each key holds memory of its own: freeing 50,000 at once kept the
    // window still for 20 ms and more.
    while (yield && !keys.empty()) {
        keys.erase(keys.end() - std::ptrdiff_t(std::min(keys.size(), std::size_t(NamesPerYield))), keys.end());
        yield();
    }
}

FolderEntries ReadFolder(const QString& folder, const std::function<void()>& yield)
{
    FolderEntries read;
    qsizetype seen = 0;
    const std::error_code error = visitEntries(folder, [&](NativeName raw, bool hidden, const auto& kindOf) {
        if (yield && ++seen % NamesPerYield == 0)
            yield();
        const std::optional<EntryKind> kind = kindOf();
        if (!kind)
            return;
        DecodedName name = decodeName(raw);
        read.entries.append({std::move(name.text), *kind, hidden, name.faithful});
    });
    if (error)
        read.error = QString::fromStdString(error.message());
    return read;
}

DirectoryListing FilterFolder(const FolderEntries& read, const QString& pattern, EntryKind kind,
                              HiddenEntries hidden, const std::function<void()>& yield)
{
    DirectoryListing listing;
    listing.error = read.error;
    const Wildcard wildcard(pattern);
    qsizetype seen = 0;
    for (const FolderEntries::Entry& entry : read.entries) {
        if (yield && ++seen % NamesPerYield == 0)
            yield();
        if (entry.kind != kind || (hidden == HiddenEntries::Exclude && entry.hidden) ||
            !wildcard.matches(entry.name))
            continue;
        if (entry.faithful)
            listing.names += entry.name;
        else
            ++listing.undecodable;
    }
    SortLikeFileManager(listing.names, yield);
    return listing;
}

DirectoryListing ListDirectory(const QString& folder, const QString& pattern, EntryKind kind,
                               HiddenEntries hidden, const std::function<void()>& yield)
{
    return FilterFolder(ReadFolder(folder, yield), pattern, kind, hidden, yield);
}

FolderIdentity IdentifyFolder(const QString& folder)
{
#if defined(Q_OS_WIN)
    // The volume and the file index, links and junctions followed: Windows'
    // device and inode.
    HANDLE handle =
        CreateFileW(folderPath(folder).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return {};
    BY_HANDLE_FILE_INFORMATION info{};
    const bool known = GetFileInformationByHandle(handle, &info);
    CloseHandle(handle);
    if (!known)
        return {};
    return {info.dwVolumeSerialNumber,
            (std::uint64_t(info.nFileIndexHigh) << 32 | info.nFileIndexLow) + 1}; // never 0: 0 is "unknown"
#else
    struct stat info {};
    if (::stat(QFile::encodeName(folder).constData(), &info) != 0)
        return {};
    return {std::uint64_t(info.st_dev), std::uint64_t(info.st_ino)};
#endif
}

} // namespace tonquill

#include "sys/DirectoryListing.h"

#include "sys/PathHelpers.h"

#include <QCollator>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#if !defined(Q_OS_WIN)
#include <sys/stat.h>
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

// Windows keeps names in UTF-16; POSIX keeps bytes, which are UTF-8 on any
// system set up in this century, and a name in another encoding is not shown.
DecodedName decodeName(const fs::path::string_type& raw)
{
#if defined(Q_OS_WIN)
    return {QString::fromStdWString(raw)};
#else
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(QByteArrayView(raw.data(), qsizetype(raw.size())));
    return {std::move(text), !decoder.hasError()};
#endif
}

bool isKind(const fs::directory_entry& entry, EntryKind kind)
{
    std::error_code error;
    // Both follow links, so a link counts as what it leads to.
    return kind == EntryKind::Folders ? entry.is_directory(error) : entry.is_regular_file(error);
}

} // namespace

// How many names pass between two calls of yield, and how many keys are
// sorted in one go.
constexpr qsizetype NamesPerYield = 512;
constexpr std::size_t SortRun = 2048;

void SortLikeFileManager(QStringList& names, const std::function<void()>& yield)
{
    // The C locale has no collation rules (Qt compares plainly then), yet a
    // file manager still sorts by words and numbers there.
    const QLocale system = QLocale::system();
    QCollator collator(system.language() == QLocale::C ? QLocale(QLocale::English) : system);
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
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
    for (const auto& key : keys)
        sorted += names.at(key.second);
    names = std::move(sorted);
}

DirectoryListing ListDirectory(const QString& folder, const QString& pattern, EntryKind kind,
                               HiddenEntries hidden, const std::function<void()>& yield)
{
    DirectoryListing listing;
    const Wildcard wildcard(pattern);

    std::error_code error;
    fs::directory_iterator it(ToFilesystemPath(folder), error);
    for (qsizetype seen = 0; !error && it != fs::directory_iterator(); it.increment(error)) {
        if (yield && ++seen % NamesPerYield == 0)
            yield();
        const fs::path::string_type raw = it->path().filename().native();
        if (hidden == HiddenEntries::Exclude && !raw.empty() && raw.front() == '.')
            continue;
        const DecodedName name = decodeName(raw);
        if (!wildcard.matches(name.text) || !isKind(*it, kind))
            continue;
        if (!name.faithful) {
            ++listing.undecodable;
            continue;
        }
        listing.names += name.text;
    }
    if (error)
        listing.error = QString::fromStdString(error.message());
    SortLikeFileManager(listing.names, yield);
    return listing;
}

FolderIdentity IdentifyFolder(const QString& folder)
{
#if defined(Q_OS_WIN)
    // Windows gives no inode here: the canonical path, links and junctions
    // resolved, names the folder instead.
    std::error_code error;
    const fs::path canonical = fs::canonical(ToFilesystemPath(folder), error);
    if (error)
        return {};
    return {0, std::uint64_t(std::hash<std::wstring>{}(canonical.native()))};
#else
    struct stat info {};
    if (::stat(QFile::encodeName(folder).constData(), &info) != 0)
        return {};
    return {std::uint64_t(info.st_dev), std::uint64_t(info.st_ino)};
#endif
}

} // namespace tonquill

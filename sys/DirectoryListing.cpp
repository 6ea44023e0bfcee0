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

#include <sys/stat.h>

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

bool isKind(const fs::directory_entry& entry, EntryKind kind)
{
    std::error_code error;
    // Both follow links, so a link counts as what it leads to.
    return kind == EntryKind::Folders ? entry.is_directory(error) : entry.is_regular_file(error);
}

} // namespace

bool MatchesWildcard(const QString& name, const QString& pattern)
{
    return Wildcard(pattern).matches(name);
}

// How many names pass between two calls of yield.
constexpr qsizetype NamesPerYield = 512;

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
    std::sort(keys.begin(), keys.end(), [&](const auto& a, const auto& b) {
        const int order = a.first.compare(b.first);
        return order != 0 ? order < 0 : names.at(a.second) < names.at(b.second);
    });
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
        const std::string raw = it->path().filename().native();
        if (hidden == HiddenEntries::Exclude && raw.starts_with('.'))
            continue;
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString name = decoder(QByteArrayView(raw.data(), qsizetype(raw.size())));
        if (!wildcard.matches(name) || !isKind(*it, kind))
            continue;
        if (decoder.hasError()) {
            ++listing.undecodable;
            continue;
        }
        listing.names += name;
    }
    if (error)
        listing.error = QString::fromStdString(error.message());
    SortLikeFileManager(listing.names, yield);
    return listing;
}

FolderIdentity IdentifyFolder(const QString& folder)
{
    struct stat info {};
    if (::stat(QFile::encodeName(folder).constData(), &info) != 0)
        return {};
    return {std::uint64_t(info.st_dev), std::uint64_t(info.st_ino)};
}

} // namespace tonquill

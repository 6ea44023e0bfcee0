#include "convert/BatchReport.h"

using namespace Qt::StringLiterals;

namespace tonquill {

namespace {

constexpr qsizetype ListedEntries = 10;

template <typename Entries> QString listed(const Entries& entries)
{
    QString text;
    for (qsizetype i = 0; i < qMin(entries.size(), ListedEntries); ++i)
        text += u"\n%1: %2"_s.arg(entries.at(i).input, entries.at(i).text);
    if (entries.size() > ListedEntries)
        text += u"\nand %1 more"_s.arg(entries.size() - ListedEntries);
    return text;
}

} // namespace

void BatchReport::fail(const QString& input, const QString& reason)
{
    ++m_attempted;
    m_failed.append({input, reason});
}

void BatchReport::rename(const QString& input, const QString& writtenAs)
{
    ++m_attempted;
    m_renamed.append({input, writtenAs});
}

QString BatchReport::message() const
{
    QString text = u"Done."_s;
    if (!m_renamed.isEmpty()) {
        text +=
            m_renamed.size() == 1
                ? u"\n\n1 file was written under another name, because the output drive cannot hold its name:"_s
                : u"\n\n%1 files were written under other names, because the output drive cannot hold "
                  "their names:"_s.arg(m_renamed.size());
        text += listed(m_renamed);
    }
    if (!m_failed.isEmpty()) {
        text += m_failed.size() == 1 && m_attempted == 1
                    ? u"\n\n1 of 1 file could not be converted:"_s
                    : u"\n\n%1 of %2 files could not be converted:"_s.arg(m_failed.size()).arg(m_attempted);
        text += listed(m_failed);
    }
    return text;
}

} // namespace tonquill

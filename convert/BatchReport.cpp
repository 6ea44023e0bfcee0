#include "convert/BatchReport.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace tonquill {

namespace {

// The words this file shows the user, in the user's language.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(BatchReport)
};

constexpr qsizetype ListedEntries = 10;

template <typename Entries> QString lines(const Entries& entries, qsizetype count)
{
    QString text;
    for (qsizetype i = 0; i < count; ++i)
        text += u"\n%1: %2"_s.arg(entries.at(i).input, entries.at(i).text);
    return text;
}

// The first entries; the rest are in the details.
template <typename Entries> QString listed(const Entries& entries)
{
    QString text = lines(entries, qMin(entries.size(), ListedEntries));
    if (entries.size() > ListedEntries)
        //: Ends a list of the first ten files in the final report; %n: how many files more. "Show Details"
        //: names the box's button.
        text += u'\n' + Words::tr("and %n more, listed under Show Details", nullptr,
                                  int(entries.size() - ListedEntries));
    return text;
}

} // namespace

void BatchReport::fail(const QString& input, const QString& reason)
{
    ++m_attempted;
    m_failed.append({input, reason});
}

void BatchReport::rename(const QString& input, const QString& writtenAs, Renamed why)
{
    ++m_attempted;
    m_renamed.append({input, writtenAs});
    m_renamedFor.append(why);
}

bool BatchReport::renamedFor(Renamed why) const
{
    return m_renamedFor.contains(why);
}

QString BatchReport::renamedHeading() const
{
    const int count = int(m_renamed.size());
    if (!renamedFor(Renamed::TakenInThisRun)) {
        if (count == 1)
            //: A heading, followed by a line "input file: name it was written under".
            return Words::tr(
                "1 file was written under another name, because the output drive cannot hold its name:");
        //: A heading, followed by lines "input file: name it was written under"; %n: how many files (2 or
        //: more: one file has a text of its own).
        return Words::tr("%n files were written under other names, because the output drive cannot hold their "
                         "names:",
                         nullptr, count);
    }
    if (!renamedFor(Renamed::RefusedByDrive)) {
        if (count == 1)
            //: A heading, followed by a line "input file: name it was written under".
            return Words::tr("1 file was written under another name, because another file of this run was "
                             "written under its name:");
        //: A heading, followed by lines "input file: name it was written under"; %n: how many files (2 or
        //: more: one file has a text of its own).
        return Words::tr("%n files were written under other names, because other files of this run were "
                         "written under their names:",
                         nullptr, count);
    }
    //: A heading, followed by lines "input file: name it was written under (why)"; %n: how many files,
    //: always 2 or more.
    return Words::tr("%n files were written under other names:", nullptr, count);
}

QList<BatchReport::Entry> BatchReport::renamedEntries() const
{
    // Under a heading that gives no reason, each line says its own.
    if (!renamedFor(Renamed::TakenInThisRun) || !renamedFor(Renamed::RefusedByDrive))
        return m_renamed;
    //: Added, with its leading blank, after the name a file was written under: why it did not get its own.
    const QString takenInThisRun = Words::tr(" (another file of this run was written under its name)");
    //: Added, with its leading blank, after the name a file was written under: why it did not get its own.
    const QString refusedByDrive = Words::tr(" (the output drive cannot hold its name)");
    QList<Entry> entries = m_renamed;
    for (qsizetype i = 0; i < entries.size(); ++i)
        entries[i].text += m_renamedFor.at(i) == Renamed::TakenInThisRun ? takenInThisRun : refusedByDrive;
    return entries;
}

QString BatchReport::failedHeading() const
{
    if (m_failed.size() == 1 && m_attempted == 1)
        //: A heading, followed by a line "input file: why".
        return Words::tr("1 of 1 file could not be converted:");
    //: A heading, followed by lines "input file: why"; %1: how many files failed; %n: how many files the run
    //: tried.
    return Words::tr("%1 of %n files could not be converted:", nullptr, m_attempted).arg(m_failed.size());
}

QString BatchReport::message() const
{
    QString text = Words::tr("Done.");
    if (!m_renamed.isEmpty())
        text += u"\n\n"_s + renamedHeading() + listed(renamedEntries());
    if (!m_failed.isEmpty())
        text += u"\n\n"_s + failedHeading() + listed(m_failed);
    return text;
}

QString BatchReport::details() const
{
    QStringList parts;
    if (!m_renamed.isEmpty())
        parts += renamedHeading() + lines(renamedEntries(), m_renamed.size());
    if (!m_failed.isEmpty())
        parts += failedHeading() + lines(m_failed, m_failed.size());
    return parts.join(u"\n\n"_s);
}

} // namespace tonquill

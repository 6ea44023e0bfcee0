#include "convert/BatchReport.h"

using namespace Qt::StringLiterals;

namespace tonquill {

namespace {
constexpr qsizetype ListedFailures = 10;
}

void BatchReport::fail(const QString& input, const QString& reason)
{
    ++m_attempted;
    m_failed.append({input, reason});
}

QString BatchReport::message() const
{
    if (m_failed.isEmpty())
        return u"Done."_s;
    QString text = u"Done.\n\n%1 of %2 files could not be converted:"_s.arg(m_failed.size()).arg(m_attempted);
    if (m_failed.size() == 1 && m_attempted == 1)
        text = u"Done.\n\n1 of 1 file could not be converted:"_s;
    for (qsizetype i = 0; i < qMin(m_failed.size(), ListedFailures); ++i)
        text += u"\n%1: %2"_s.arg(m_failed.at(i).input, m_failed.at(i).reason);
    if (m_failed.size() > ListedFailures)
        text += u"\nand %1 more"_s.arg(m_failed.size() - ListedFailures);
    return text;
}

} // namespace tonquill

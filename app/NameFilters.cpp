/*
 * Turns a pipe-separated filter such as "Text|*.txt;*.log" into Qt name filters such as "Text
 * (*.txt *.log)". The patterns are added only when the description does not already end with them.
 */
#include "app/NameFilters.h"

using namespace Qt::StringLiterals;

namespace tonquill {

QStringList ToQtNameFilters(const QString& filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    // A trailing description that has no patterns after it is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts.at(i);
        const QString patterns = parts.at(i + 1).split(u';', Qt::SkipEmptyParts).join(u' ');
        const QString shown = u'(' + patterns + u')';
        filters += description.endsWith(shown) ? description : description + u' ' + shown;
    }
    return filters;
}

} // namespace tonquill

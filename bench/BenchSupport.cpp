#include "BenchSupport.h"

#include <QTextStream>

#include <algorithm>
#include <sys/resource.h>

namespace tonquill::bench {

ShownWindow::ShownWindow()
{
    window.Form_Load();
    window.show();
    QCoreApplication::processEvents();
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0.0 : values.at(values.size() / 2);
}

long peakMemoryKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void useOffscreenUnlessChosen()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

void printFigure(const QString& name, double value, const QString& unit)
{
    QTextStream(stdout) << name << ": " << QString::number(value, 'f', 2) << ' ' << unit << Qt::endl;
}

void printRatio(const QString& name, double measured, double baseline, double target)
{
    const double ratio = baseline > 0 ? measured / baseline : 0.0;
    QTextStream(stdout) << name << ": ratio " << QString::number(ratio, 'f', 3) << " (target at most "
                        << QString::number(target, 'f', 2) << ") " << (ratio <= target ? "OK" : "MISSED")
                        << Qt::endl;
}

} // namespace tonquill::bench

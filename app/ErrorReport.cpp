#include "app/ErrorReport.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace tonquill {

namespace {

// The words this file shows the user, in the user's language.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(ErrorReport)
};
} // namespace

QString FormatErrorReport(const QString& procedureId, int label, const QString& description,
                          const QString& supportAddress)
{
    //: Second line of an error report, under the error's description. %1: the name of the routine (kept as it
    //: is); %2: the number of the step that failed.
    const QString where = Words::tr("in %1 at line %2").arg(procedureId, QString::number(label));
    //: Last line of an error report; %1: the support e-mail address.
    const QString askForScreenshot =
        Words::tr("Please email screenshot of this message to %1").arg(supportAddress);
    return description + u"\r\n"_s + where + u"\r\r"_s + askForScreenshot;
}

void ShowErrorReport(Desktop& desktop, const QString& supportAddress, const QString& procedureId, int label,
                     const QString& description, const QString& details)
{
    desktop.showMessage(FormatErrorReport(procedureId, label, description, supportAddress),
                        Words::tr("Application Error"), MessageButtons::Ok, MessageIcon::Warning, details);
}

} // namespace tonquill

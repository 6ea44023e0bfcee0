#include "app/ErrorReport.h"

using namespace Qt::StringLiterals;

namespace tonquill {

QString FormatErrorReport(const QString& procedureId, int label, const QString& description,
                          const QString& supportAddress)
{
    return description + u"\r\n"_s + u"in "_s + procedureId + u' ' + u"at line "_s + QString::number(label) +
           u"\r\r"_s + u"Please email screenshot of this message to "_s + supportAddress;
}

void ShowErrorReport(Desktop& desktop, const QString& supportAddress, const QString& procedureId, int label,
                     const QString& description)
{
    desktop.showMessage(FormatErrorReport(procedureId, label, description, supportAddress),
                        u"Application Error"_s, MessageButtons::Ok, MessageIcon::Warning);
}

} // namespace tonquill

/*
 * Lets the user pick an output folder and puts it in the folder box with a separator of the given
 * style at its end. An empty pick returns at once and leaves the box unchanged. Each step goes
 * through trap under its own number.
 */
#include "convert/OutputFolder.h"

#include "sys/FolderPicker.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace tonquill {

namespace {

// The words this file shows the user, in the user's language.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(OutputFolder)
};
} // namespace

void BrowseOutputFolder(Desktop& desktop, QWidget* owner, const Trap::Report& report,
                        const std::function<void(const QString&)>& setFolderText, PathStyle style)
{
    Trap trap(report, u"KORVA11/7/2013.Form1.PushButton4_Click"_s);
    QString folder;
    trap.assign(100, folder,
                [&] { return BrowseForFolder(desktop, owner, Words::tr("Please select folder:")); });
    if (trap.test(102, [&] { return folder.isEmpty(); }))
        return;
    // A folder that already ends in the separator is passed on as it is, so the text never ends in
    // two.
    if (trap.test(104, [&] { return !folder.endsWith(Separator(style)); }))
        trap.step(106, [&] { setFolderText(folder + Separator(style)); });
    else
        trap.step(108, [&] { setFolderText(folder); });
}

} // namespace tonquill

#include "filelist/AddSampleFiles.h"

#include "filelist/FolderScan.h"
#include "sys/PathHelpers.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace tonquill {

namespace {

// The words this file shows the user, in the user's language.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(AddSampleFiles)
};
} // namespace

void AddSampleFiles(Desktop& desktop, FileListModel& list, const QString& applicationDir,
                    const Trap::Report& report, PathStyle style)
{
    Trap trap(report, u"KORVA11/7/2013.Form1.PushButton9_Click"_s);
    const QString sampleFolder = BesideProgram(applicationDir, u"Samples"_s, style);
    ScanProblems problems;
    FolderScan scan(problems, {}, style);
    QStringList names;
    // A missing folder simply has no samples, as an empty one has.
    trap.assign(100, names, [&] {
        return QFileInfo::exists(sampleFolder) ? scan.ListFiles(sampleFolder, u"*.*"_s) : QStringList();
    });
    for (const QString& name : names)
        trap.step(104, [&] { list.AddFileToList(sampleFolder + Separator(style) + name); });

    MessageAnswer answer = MessageAnswer::No;
    trap.assign(106, answer, [&] {
        return desktop.showMessage(
            Words::tr("Would you like this software to open the folder where these sample files "
                      "are stored (so that you can view them before working with them)?"),
            u"Tonquill"_s, MessageButtons::YesNo, MessageIcon::None);
    });
    if (answer != MessageAnswer::Yes)
        return;
    // Whether the file manager opened it is not reported.
    trap.step(108,
              [&] { (void)desktop.openForViewing(QUrl::fromLocalFile(sampleFolder + Separator(style))); });
}

} // namespace tonquill

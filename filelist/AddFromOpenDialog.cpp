/*
 * Prepares the CommonDialog for several WAV files and shows it, then splits its FileName on NUL
 * characters. A single part is one full path. Several parts are a folder followed by file names,
 * so each name is joined to that folder before it is listed.
 */
#include "filelist/AddFromOpenDialog.h"

#include "sys/PathHelpers.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace tonquill {

namespace {

// The words this file shows the user, in the user's language.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(AddFromOpenDialog)
};
} // namespace

void AddFilesFromOpenDialog(CommonDialog& dialog, Desktop& desktop, FileListModel& list,
                            const Trap::Report& report, PathStyle style, const std::function<void()>& yield)
{
    Trap trap(report, u"KORVA11/7/2013.Form1.PushButton1_Click"_s);
    trap.step(104, [&] { dialog.FileName = QString(); });
    trap.step(106,
              [&] { dialog.Flags = OFN_READONLY | OFN_ALLOWMULTISELECT | OFN_EXPLORER | OFN_LONGNAMES; });
    trap.step(108, [&] {
        dialog.DialogTitle = Words::tr("Add File(s) - Hold Ctrl or Shift to select multiple files");
    });
    trap.step(110, [&] { dialog.Filter = Words::tr("Wav Files (*.wav)") + u"|*.wav|"_s; });
    trap.step(112, [&] { dialog.ShowOpen(desktop); });
    if (trap.test(114, [&] { return dialog.FileName.isEmpty(); }))
        return;

    QStringList parts;
    trap.assign(116, parts, [&] { return dialog.FileName.split(QChar(u'\0')); });
    // One part means the dialog returned a whole path, and it is listed as it is.
    if (trap.test(118, [&] { return parts.size() == 1; })) {
        QString single;
        trap.assign(120, single, [&] { return parts.value(0); });
        trap.step(122, [&] { list.AddFileToList(single); });
        return;
    }

    // 126 to 134 set up the loop over parts 1 to n; 142 is its "next i".
    QString path;
    // Part 0 is the folder, so the names start at 1. For example, "C:\Music", "a.wav", "b.wav"
    // give "C:\Music\a.wav" and "C:\Music\b.wav" in Windows style.
    for (qsizetype i = 1; i < parts.size(); ++i) {
        trap.assign(136, path, [&] { return parts.at(0) + Separator(style) + parts.at(i); });
        trap.assign(138, path, [&] { return RepairDriveRoot(path, style); });
        trap.step(140, [&] { list.AddFileToList(path); });
        // Yielding after each file lets the window react while many files go in.
        if (yield)
            yield();
    }
}

} // namespace tonquill

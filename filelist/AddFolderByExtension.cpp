/*
 * Asks the user for a file extension and saves it in the settings, then asks for a folder,
 * collects that folder's whole tree level by level through one FolderScan, and lists every file
 * matching "*.<extension>" in each folder, skipping names that begin with "~". Each step runs
 * through the Trap under its own number. Folders that cannot be read are reported together, once,
 * from step 118 after the tree is collected. Undecodable names are shown as one warning at the
 * end, after the hourglass is off.
 */
#include "filelist/AddFolderByExtension.h"

#include "filelist/FolderScan.h"
#include "sys/Failure.h"
#include "sys/FolderPicker.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace tonquill {

namespace {

// The words this file shows the user, in the user's language.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(AddFolderByExtension)
};
} // namespace

void AddFolderByExtension(Desktop& desktop, SettingsStore& settings, FileListModel& list, QWidget* owner,
                          const Trap::Report& report, const FolderScanHooks& hooks, PathStyle style)
{
    Trap trap(report, u"KORVA11/7/2013.Form1.PushButton3_Click"_s);
    QString extension;
    trap.assign(100, extension, [&] {
        return desktop.promptText(
            Words::tr("Enter file extension to load:\r\r"
                      "(* for all files, txt for all txt files, doc for all doc files, etc.)"),
            QString(), u"wav"_s);
    });
    // An empty extension ends the command before anything is saved or asked.
    if (trap.test(102, [&] { return extension.isEmpty(); }))
        return;
    // The extension is saved before the folder is asked for, so it stays stored even when no
    // folder is chosen.
    trap.step(104,
              [&] { settings.WriteSetting(TonquillAppKey, TonquillSection, u"Extension"_s, extension); });
    QString folder;
    trap.assign(106, folder,
                [&] { return BrowseForFolder(desktop, owner, Words::tr("Please select folder to add:")); });
    if (trap.test(108, [&] { return folder.isEmpty(); }))
        return;

    // The extension is used as typed: "*" gives "*.*" and "txt" gives "*.txt".
    const QString pattern = u"*."_s + extension;
    const QChar separator = Separator(style);
    ScanProblems problems;
    FolderScan scan(problems, hooks.yield, style);
    trap.step(114, [&] { hooks.setHourglass(true); });
    QStringList collection;
    // The folder carries a trailing separator because CollectSubfolders appends sub-folder names
    // straight to each entry. It stays first in the collection, so its own files are listed too.
    trap.step(116, [&] { collection = {folder + separator}; });
    trap.step(118, [&] {
        scan.CollectSubfolders(collection, true);
        // The rest of the tree is collected; the folders that could not be read are told here, once.
        if (problems.hasUnreadable())
            throw Failure(errors::PathFileAccess, problems.describe(ScanProblems::Part::Unreadable),
                          problems.details(ScanProblems::Part::Unreadable));
    });
    // f is a copy, so chopping its separator leaves the collection as it was.
    for (QString f : collection) {
        QStringList names;
        trap.step(122, [&] { f.chop(1); });
        if (problems.isUnreadable(f))
            continue; // told at 118 already
        // When the listing fails, this folder is skipped and the rest of the tree is still listed.
        if (!trap.assign(124, names, [&] { return scan.ListFiles(f, pattern); }))
            continue;
        for (const QString& name : names) {
            // Yielding once per name keeps the window answering while a large folder goes in.
            scan.yield();
            if (trap.test(128, [&] { return name.startsWith(u'~'); }))
                continue;
            QString path;
            trap.assign(130, path, [&] { return f + separator + name; });
            trap.step(134, [&] { list.AddFileToList(path); });
        }
    }
    trap.step(138, [&] { hooks.setHourglass(false); });
    if (problems.hasUndecodable())
        desktop.showMessage(problems.describe(ScanProblems::Part::Undecodable), u"Tonquill"_s,
                            MessageButtons::Ok, MessageIcon::Warning,
                            problems.details(ScanProblems::Part::Undecodable));
}

} // namespace tonquill

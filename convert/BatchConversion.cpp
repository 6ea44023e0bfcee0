#include "convert/BatchConversion.h"

#include "convert/BatchReport.h"
#include "convert/EarlierOutput.h"
#include "convert/EncoderFailure.h"
#include "convert/EncoderLocator.h"
#include "convert/InputCheck.h"
#include "convert/OutputChecks.h"
#include "convert/OutputNames.h"
#include "convert/SoundLength.h"
#include "sys/PathHelpers.h"

#include <QFileInfo>
#include <QStorageInfo>

using namespace Qt::StringLiterals;

namespace tonquill {

namespace {

QString missingEncoderMessage(const EncoderLookup& lookup)
{
    return u"The MP3 encoder \"%1\" was not found, so nothing was converted.\n\n"
           "Tonquill looked for it here:\n%2\n\n"
           "Install the \"lame\" package, or put the encoder beside Tonquill, and try again."_s.arg(
               EncoderFileName(), lookup.searched.join(u'\n'));
}

QString formationFailure(int label)
{
    if (label == 114)
        return u"its path has no \".\", so no MP3 name could be formed"_s;
    return u"skipped after the error at line %1"_s.arg(label);
}

std::optional<qint64> freeSpaceOf(const QString& outputPath)
{
    const QStorageInfo storage(QFileInfo(outputPath).absolutePath());
    if (!storage.isValid())
        return std::nullopt;
    return storage.bytesAvailable();
}

} // namespace

BatchConversion::BatchConversion(Desktop& desktop, Trap::Report report, BatchHooks hooks,
                                 QString applicationDir, PathStyle style)
    : m_desktop(desktop)
    , m_report(std::move(report))
    , m_hooks(std::move(hooks))
    , m_applicationDir(std::move(applicationDir))
    , m_style(style)
{
}

void BatchConversion::showPlain(const QString& text, MessageIcon icon) const
{
    m_desktop.showMessage(text, u"Tonquill"_s, MessageButtons::Ok, icon);
}

void BatchConversion::run()
{
    Trap trap(m_report, u"KORVA11/7/2013.Form1.PushButton2_Click"_s);
    EncoderLookup encoder;
    trap.assign(100, encoder, [&] { return FindEncoder(m_applicationDir); });
    if (trap.test(102, [&] { return m_hooks.itemCount() == 0; })) {
        trap.step(130, [&] { showPlain(u"No files added."_s); });
        return;
    }
    if (encoder.path.isEmpty()) {
        showPlain(missingEncoderMessage(encoder), MessageIcon::Warning);
        return;
    }

    int itemCount = 0;
    trap.assign(104, itemCount, [&] { return m_hooks.itemCount(); });
    BatchReport report;
    OutputNames names(m_style);
    for (int cycle = 1; cycle <= itemCount; ++cycle) {
        // The list may have shrunk while an encoder ran; that position holds no file any more.
        if (cycle > m_hooks.itemCount())
            continue;
        trap.step(106, [&] { m_hooks.setHourglass(true); });
        trap.step(108, [&] { m_hooks.setProgress(double(cycle) / double(m_hooks.itemCount()) * 100.0); });

        // A failed step below would leave a value from an earlier item; such an
        // item is skipped rather than encoded under a stale name.
        const int failuresBefore = trap.failures();
        QString input, extension, output, arguments;
        ProcessCommand command;
        trap.assign(110, input, [&] { return m_hooks.itemText(cycle); });
        trap.assign(112, extension, [] { return u"mp3"_s; });
        trap.assign(114, output, [&] { return StripExtension(input) + u'.' + extension; });
        trap.assign(115, output, [&] {
            const QString built =
                m_hooks.outputFolderText() + Separator(m_style) + GetFileName(output, m_style);
            return names.pick(RepairDriveRoot(built, m_style));
        });
        trap.assign(116, arguments, [&] { return EncoderArguments(input, output); });
        trap.assign(118, command,
                    [&] { return EncoderCommand(encoder.path, arguments, input, output, m_style); });
        if (trap.failures() > failuresBefore) {
            report.fail(input, formationFailure(trap.lastFailedLabel()));
            continue;
        }

        QString reason = u"stopped by the error at line 120"_s;
        trap.assign(120, reason, [&] { return convertItem(command, input, output); });
        // The program is being asked to end: start no further encoder and say nothing.
        if (m_abandoned)
            return;
        if (reason.isEmpty()) {
            names.markWritten(output);
            report.succeed();
        } else {
            report.fail(input, reason);
        }
    }
    trap.step(124, [&] { m_hooks.setHourglass(false); });
    trap.step(126, [&] { m_hooks.setProgress(0.0); });
    trap.step(128, [&] {
        showPlain(report.message(), report.allSucceeded() ? MessageIcon::None : MessageIcon::Warning);
    });
}

QString BatchConversion::convertItem(const ProcessCommand& command, const QString& input,
                                     const QString& output)
{
    for (const QString& path : {input, output}) {
        if (QString tooLong = CheckPathLength(path); !tooLong.isEmpty())
            return tooLong;
    }
    if (QString notWav = CheckWavInput(input); !notWav.isEmpty())
        return notWav;
    if (QString folder = CheckOutputFolder(output); !folder.isEmpty())
        return folder;
    if (IsSameFile(input, output))
        return u"its MP3 would replace the file itself"_s;

    EarlierOutput earlier(output);
    if (!earlier.isSafe())
        return u"the earlier \"%1\" could not be set aside, so it was left untouched"_s.arg(output);
    const RunOutcome outcome = RunAndWait(command, 0);
    if (outcome.end == RunOutcome::End::Abandoned) {
        m_abandoned = true;
        earlier.leaveAsIs();
        return DescribeEncoderFailure(outcome, std::nullopt);
    }
    const bool exitedCleanly = outcome.end == RunOutcome::End::Exited && outcome.result == 0;
    // Success is a non-empty file that this run wrote; the earlier one is
    // out of the way, so whatever lies under the name now is this run's.
    const bool written = QFileInfo(output).isFile() && QFileInfo(output).size() > 0;
    const bool cutShort = exitedCleanly && written && IsCutShort(input, output);
    if (exitedCleanly && written && !cutShort) {
        earlier.dropEarlier();
        return {};
    }
    const std::optional<qint64> freeBytes = freeSpaceOf(output);
    earlier.restoreEarlier();
    if (exitedCleanly) {
        if (freeBytes && *freeBytes < FullDiskBytes)
            return u"the disk is full"_s;
        return cutShort ? u"the encoder stopped before the end of the file"_s
                        : u"the encoder wrote no MP3 file"_s;
    }
    return DescribeEncoderFailure(outcome, freeBytes);
}

} // namespace tonquill

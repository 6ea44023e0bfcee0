#include "convert/BatchConversion.h"

#include "convert/BatchReport.h"
#include "convert/EncoderFailure.h"
#include "convert/EncoderLocator.h"
#include "convert/InputCheck.h"
#include "convert/OutputChecks.h"
#include "convert/OutputNames.h"
#include "encode/EncodeGuard.h"
#include "sys/Failure.h"
#include "sys/PathHelpers.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <utility>

using namespace Qt::StringLiterals;

namespace tonquill {

namespace {

// The words this file shows the user, in the user's language.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(BatchConversion)
};

QString missingEncoderMessage(const EncoderLookup& lookup)
{
    //: %1: the encoder's file name (lame, or lame.exe on Windows); %2: the places searched, one a line.
    return Words::tr("The MP3 encoder \"%1\" was not found, so nothing was converted.\n\n"
                     "Tonquill looked for it here:\n%2\n\n"
                     "Install the \"lame\" package, or put the encoder beside Tonquill, and try again.")
        .arg(EncoderFileName(), lookup.searched.join(u'\n'));
}

QString missingGuardMessage(const QString& applicationDir)
{
    //: %1: the helper's file name; %2: the folder Tonquill is installed in.
    return Words::tr("Tonquill's encode helper \"%1\" is missing from %2, so nothing was converted.\n\n"
                     "Reinstall Tonquill and try again.")
        .arg(GuardFileName(), applicationDir);
}

QString formationFailure(int label)
{
    if (label == 114)
        //: Why a file was not converted; follows its path and a colon in the final report.
        return Words::tr("its path has no \".\", so no MP3 name could be formed");
    //: Why a file was not converted; follows its path and a colon in the final report. %1: the number of the
    //: step that failed.
    return Words::tr("skipped after the error at line %1").arg(label);
}

} // namespace

// The next cycle's file, formed and checked while the current one encodes,
// and handed to the helper with the current answer when nothing it was
// formed from has changed since.
class BatchConversion::NextItem : public EncodeSession::FollowUp {
public:
    NextItem(BatchConversion& batch, int position, const OutputNames& names, QString output)
        : m_batch(batch)
        , m_position(position)
        , m_names(names)
        , m_output(std::move(output))
    {
    }

    void prepare() override { m_formed = m_batch.formItem(m_position, m_names); }

    std::optional<ProcessCommand> next(std::string_view answer) override
    {
        if (!m_formed)
            return std::nullopt;
        // A refused name is tried again first; an answer without a verdict
        // is judged before anything goes on.
        const ParsedLog parsed = ParseGuardLog(answer);
        if (!parsed.verdict || parsed.verdict->kind == EncodeVerdict::Kind::NameRefused)
            return std::nullopt;
        // The MP3 just written may have taken the name the next file was given.
        OutputNames written(m_batch.m_style);
        written.markWritten(m_output);
        if (written.pick(m_formed->output) != m_formed->output)
            return std::nullopt;
        if (!m_batch.isStillListed(*m_formed, m_position))
            return std::nullopt;
        const FormedItem& item = *(m_batch.m_handedOver = std::move(m_formed));
        return GuardedCommand(m_batch.m_guardPath, item.command, item.input, item.output, item.tag,
                              m_batch.m_style);
    }

private:
    BatchConversion& m_batch;
    int m_position;
    const OutputNames& m_names;
    QString m_output;
    std::optional<FormedItem> m_formed;
};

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
        trap.step(130, [&] { showPlain(Words::tr("No files added.")); });
        return;
    }
    if (encoder.path.isEmpty()) {
        showPlain(missingEncoderMessage(encoder), MessageIcon::Warning);
        return;
    }
    m_encoderPath = encoder.path;
    m_guardPath = FindGuard(m_applicationDir);
    if (m_guardPath.isEmpty()) {
        showPlain(missingGuardMessage(m_applicationDir), MessageIcon::Warning);
        return;
    }

    m_session = std::make_unique<EncodeSession>(m_guardPath);
    int itemCount = 0;
    trap.assign(104, itemCount, [&] { return m_hooks.itemCount(); });
    BatchReport report;
    OutputNames names(m_style);
    ListedFiles listed = listedFiles(itemCount);
    for (int cycle = 1; cycle <= itemCount; ++cycle) {
        // Formed and checked while the file before it encoded, and already
        // with the helper: it is this cycle's file.
        const std::optional<FormedItem> handed = std::exchange(m_handedOver, std::nullopt);
        // The list may have shrunk while an encoder ran; that position holds no file any more.
        if (!handed && cycle > m_hooks.itemCount())
            continue;
        trap.step(106, [&] { m_hooks.setHourglass(true); });
        trap.step(108, [&] { m_hooks.setProgress(double(cycle) / double(m_hooks.itemCount()) * 100.0); });

        QString input, extension, output, formed;
        ProcessCommand command;
        if (handed) {
            input = handed->input;
            formed = handed->formed;
            output = handed->output;
            command = handed->command;
            listed.remove(input);
        } else {
            // A failed step below would leave a value from an earlier item; such an
            // item is skipped rather than encoded under a stale name.
            const int failuresBefore = trap.failures();
            QStringList arguments;
            trap.assign(110, input, [&] { return m_hooks.itemText(cycle); });
            listed.remove(input);
            trap.assign(112, extension, [] { return u"mp3"_s; });
            trap.assign(114, output, [&] { return StripExtension(input, m_style) + u'.' + extension; });
            trap.assign(115, output, [&] {
                formed = formedPath(output, m_hooks.outputFolderText());
                return names.pick(formed);
            });
            trap.assign(116, arguments, [&] { return EncoderArguments(input, output, m_style); });
            trap.assign(118, command, [&] { return EncoderCommand(encoder.path, arguments); });
            if (trap.failures() > failuresBefore) {
                report.fail(input, formationFailure(trap.lastFailedLabel()));
                continue;
            }
        }

        //: Why a file was not converted; follows its path and a colon in the final report.
        QString reason = Words::tr("stopped by the error at line 120");
        QString written = output;
        // None past the run's last cycle: the run ends there.
        std::optional<NextItem> next;
        if (cycle < itemCount)
            next.emplace(*this, cycle + 1, names, output);
        EncodeSession::FollowUp* followUp = next ? &*next : nullptr;
        trap.assign(120, reason, [&] {
            return handed ? encodeItem(command, input, written, names, handed->tag, followUp)
                          : convertItem(command, input, written, names, followUp);
        });
        // The program is being asked to end: start no further encoder and say nothing.
        if (m_abandoned)
            return;
        if (!reason.isEmpty()) {
            report.fail(input, reason);
            continue;
        }
        names.markWritten(written);
        if (written == formed)
            report.succeed();
        else
            report.rename(input, QFileInfo(written).fileName(),
                          written == output ? BatchReport::Renamed::TakenInThisRun
                                            : BatchReport::Renamed::RefusedByDrive);
    }
    // Its input closed, the helper ends: nothing is left running after the run.
    m_session.reset();
    for (const QString& missed : listed.left())
        //: Why a listed file was not converted; follows its path and a colon in the final report.
        report.fail(missed, Words::tr("the list changed during the run, so it was not converted"));
    trap.step(124, [&] { m_hooks.setHourglass(false); });
    trap.step(126, [&] { m_hooks.setProgress(0.0); });
    trap.step(128, [&] {
        const MessageIcon icon = !report.allSucceeded() ? MessageIcon::Warning
                                 : report.anyRenamed()  ? MessageIcon::Information
                                                        : MessageIcon::None;
        m_desktop.showMessage(report.message(), u"Tonquill"_s, MessageButtons::Ok, icon, report.details());
    });
}

QString BatchConversion::checkItem(const QString& input, const QString& output) const
{
    for (const QString& path : {input, output}) {
        if (QString tooLong = CheckPathLength(path); !tooLong.isEmpty())
            return tooLong;
    }
    for (const QString& path : {input, output}) {
        if (QString refused = CheckWindowsNames(path, m_style); !refused.isEmpty())
            return refused;
    }
    if (QString notWav = CheckWavInput(input); !notWav.isEmpty())
        return notWav;
    if (QString folder = CheckOutputFolder(output); !folder.isEmpty())
        return folder;
    if (IsSameFile(input, output))
        //: Why a file was not converted; follows its path and a colon in the final report.
        return Words::tr("its MP3 would replace the file itself");
    return {};
}

QString BatchConversion::formedPath(const QString& output, const QString& folderText) const
{
    return RepairDriveRoot(folderText + Separator(m_style) + GetFileName(output, m_style), m_style);
}

std::optional<BatchConversion::FormedItem> BatchConversion::formItem(int position, const OutputNames& names) const
{
    try {
        if (position > m_hooks.itemCount())
            return std::nullopt;
        FormedItem item;
        item.input = m_hooks.itemText(position);
        item.folderText = m_hooks.outputFolderText();
        item.formed = formedPath(StripExtension(item.input, m_style) + u".mp3"_s, item.folderText);
        item.output = names.pick(item.formed);
        if (!checkItem(item.input, item.output).isEmpty())
            return std::nullopt;
        item.command = EncoderCommand(m_encoderPath, EncoderArguments(item.input, item.output, m_style));
        item.tag = CarriedTagOf(item.input);
        return item;
    } catch (const std::exception&) {
        // Formed again in its own cycle, where the failing step is reported.
        return std::nullopt;
    }
}

bool BatchConversion::isStillListed(const FormedItem& item, int position) const
{
    try {
        return position <= m_hooks.itemCount() && m_hooks.itemText(position) == item.input &&
               m_hooks.outputFolderText() == item.folderText;
    } catch (const std::exception&) {
        return false;
    }
}

QString BatchConversion::convertItem(const ProcessCommand& command, const QString& input, QString& output,
                                     const OutputNames& names, EncodeSession::FollowUp* followUp)
{
    if (QString refused = checkItem(input, output); !refused.isEmpty())
        return refused;
    return encodeItem(command, input, output, names, CarriedTagOf(input), followUp);
}

QString BatchConversion::encodeItem(const ProcessCommand& command, const QString& input, QString& output,
                                    const OutputNames& names, const QByteArray& tag,
                                    EncodeSession::FollowUp* followUp)
{
    GuardedRun run = runGuarded(command, input, output, tag, followUp);
    if (run.verdict && run.verdict->kind == EncodeVerdict::Kind::NameRefused) {
        // The drive refuses a character that the input's own drive took:
        // write the MP3 with "_" in its place, and say so at the end.
        const QString safe = names.pick(ReplaceRefusedCharacters(output, m_style));
        if (safe != output && CheckPathLength(safe).isEmpty()) {
            GuardedRun renamed = runGuarded(
                EncoderCommand(command.program, EncoderArguments(input, safe, m_style)), input, safe, tag);
            if (!renamed.verdict || renamed.verdict->kind != EncodeVerdict::Kind::NameRefused)
                output = safe;
            run = std::move(renamed);
        }
    }
    if (!run.verdict) {
        // The guard itself was stopped before it could settle; Tonquill is
        // still here to do it, so the earlier MP3 does not wait hidden.
        if (!m_abandoned)
            SettleLeftover(ToFilesystemPath(input), ToFilesystemPath(output));
        return DescribeGuardFailure(run.outcome);
    }
    return DescribeFailure(*run.verdict, run.encoderText, output);
}

BatchConversion::ListedFiles BatchConversion::listedFiles(int count) const
{
    ListedFiles listed;
    try {
        for (int position = 1; position <= count; ++position)
            listed.add(m_hooks.itemText(position));
    } catch (const Failure&) {
        // A list that cannot be read is reported by the run's own steps.
    }
    return listed;
}

void BatchConversion::ListedFiles::add(const QString& file)
{
    m_files += file;
    ++m_unreached[file];
}

void BatchConversion::ListedFiles::remove(const QString& file)
{
    if (const auto found = m_unreached.find(file); found != m_unreached.end() && found.value() > 0)
        --found.value();
}

QStringList BatchConversion::ListedFiles::left() const
{
    QStringList files;
    QHash<QString, int> unreached = m_unreached;
    for (const QString& file : m_files) {
        if (int& count = unreached[file]; count > 0) {
            files += file;
            --count;
        }
    }
    return files;
}

BatchConversion::GuardedRun BatchConversion::runGuarded(const ProcessCommand& encoder, const QString& input,
                                                        const QString& output, const QByteArray& tag,
                                                        EncodeSession::FollowUp* followUp)
{
    GuardedRun run;
    run.outcome = m_session->run(GuardedCommand(m_guardPath, encoder, input, output, tag, m_style), followUp);
    // The program is being asked to end: the guard goes on and settles alone.
    if (run.outcome.end == RunOutcome::End::Abandoned) {
        m_abandoned = true;
        return run;
    }
    const QByteArray log = run.outcome.output.toLocal8Bit();
    const ParsedLog parsed = ParseGuardLog(std::string_view(log.constData(), std::size_t(log.size())));
    run.verdict = parsed.verdict;
    run.encoderText = QString::fromLocal8Bit(parsed.encoderText.data(), qsizetype(parsed.encoderText.size()));
    return run;
}

} // namespace tonquill

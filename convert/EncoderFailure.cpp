#include "convert/EncoderFailure.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace tonquill {

namespace {

bool isProgress(const QString& line)
{
    // Frame counters, the bitrate table and its rulers: figures, "%", "|",
    // "/", ":" and the table's header words.
    static const QRegularExpression figures(u"^[\\d\\s.%|/:()x+-]*$"_s);
    static const QRegularExpression header(u"^(kbps|Frame|Writing LAME Tag|ReplayGain|WARNING: ReplayGain|"
                                           "high to be stored)"_s);
    return figures.match(line).hasMatch() || header.match(line).hasMatch();
}

} // namespace

QString LastEncoderMessage(const QString& output)
{
    // LAME redraws its progress with CR and terminal escapes, so an error can
    // follow figures on the same line; each escape ends a piece of text.
    static const QRegularExpression breaks(u"\\x1b\\[[0-9;?]*[A-Za-z]|[\\r\\n]"_s);
    static const QRegularExpression controls(u"[\\x00-\\x1f\\x7f]"_s);
    QStringList messages;
    for (QString piece : output.split(breaks, Qt::SkipEmptyParts)) {
        piece.remove(controls);
        piece = piece.trimmed();
        if (!piece.isEmpty() && !isProgress(piece))
            messages += piece;
    }
    if (messages.isEmpty())
        return {};
    // "Can't init infile" follows the line that says what is wrong with it.
    if (messages.last().startsWith(u"Can't init infile"_s) && messages.size() > 1)
        return messages.at(messages.size() - 2);
    return messages.last();
}

QString DescribeEncoderFailure(const RunOutcome& outcome, std::optional<qint64> freeBytes)
{
    using End = RunOutcome::End;
    switch (outcome.end) {
    case End::FailedToStart:
        return u"the encoder could not be started (%1)"_s.arg(outcome.startError);
    case End::Crashed:
        return u"the encoder crashed"_s;
    case End::Abandoned:
        return u"the encoder was left running"_s;
    case End::Exited:
        break;
    }
    const QString said = LastEncoderMessage(outcome.output);
    if ((freeBytes && *freeBytes < FullDiskBytes) || said.startsWith(u"Error writing mp3 output"_s))
        return u"the disk is full"_s;
    if (said.startsWith(u"Can't init outfile"_s))
        return u"the output folder cannot be written"_s;
    if (said.isEmpty())
        return u"the encoder failed with exit code %1"_s.arg(outcome.result);
    return u"the encoder failed: %1"_s.arg(said);
}

} // namespace tonquill

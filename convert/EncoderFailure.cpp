#include "convert/EncoderFailure.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <filesystem>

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

QString kindOfFile(int type)
{
    switch (std::filesystem::file_type(type)) {
    case std::filesystem::file_type::directory:
        return u"folder"_s;
    case std::filesystem::file_type::fifo:
        return u"FIFO"_s;
    case std::filesystem::file_type::socket:
        return u"socket"_s;
    case std::filesystem::file_type::block:
    case std::filesystem::file_type::character:
        return u"device"_s;
    default:
        return u"special file"_s;
    }
}

bool isFullDiskError(int error)
{
#if defined(EDQUOT)
    if (error == EDQUOT) // a user's quota, where the system has quotas
        return true;
#endif
    return error == ENOSPC;
}

QString whyNotCreated(int error)
{
    if (error == EACCES || error == EPERM || error == EROFS)
        return u"the output folder cannot be written"_s;
    if (isFullDiskError(error))
        return u"the disk is full"_s;
    return u"the MP3 file could not be created (%1)"_s.arg(qt_error_string(error));
}

QString whyEncoderFailed(const EncodeVerdict& verdict, const QString& encoderText)
{
    const QString said = LastEncoderMessage(encoderText);
    if (said.startsWith(u"Error writing mp3 output"_s))
        return u"the disk is full"_s;
    if (said.startsWith(u"Can't init outfile"_s))
        return u"the output folder cannot be written"_s;
    if (said.isEmpty())
        return u"the encoder failed with exit code %1"_s.arg(verdict.code);
    return u"the encoder failed: %1"_s.arg(said);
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

QString DescribeFailure(const EncodeVerdict& verdict, const QString& encoderText, const QString& output)
{
    using Kind = EncodeVerdict::Kind;
    const QString name = QFileInfo(output).fileName();
    const bool diskFull = verdict.freeBytes && *verdict.freeBytes < quint64(FullDiskBytes);
    switch (verdict.kind) {
    case Kind::Converted:
        return {};
    case Kind::EncoderUnstarted:
        return u"the encoder could not be started (%1)"_s.arg(qt_error_string(verdict.code));
    case Kind::EncoderCrashed:
        return u"the encoder crashed"_s;
    case Kind::EncoderFailed:
        return diskFull ? u"the disk is full"_s : whyEncoderFailed(verdict, encoderText);
    case Kind::NoOutput:
        return diskFull ? u"the disk is full"_s : u"the encoder wrote no MP3 file"_s;
    case Kind::CutShort:
        return diskFull ? u"the disk is full"_s : u"the encoder stopped before the end of the file"_s;
    case Kind::NameRefused:
        return u"the output drive cannot hold the name \"%1\""_s.arg(name);
    case Kind::NameTooLong:
        return u"the name \"%1\" is too long for the output drive"_s.arg(name);
    case Kind::CannotCreate:
        return whyNotCreated(verdict.code);
    case Kind::NotAFile:
        return u"\"%1\" in the output folder is a %2, so it was left alone"_s.arg(name,
                                                                                  kindOfFile(verdict.code));
    case Kind::NotSetAside:
        return u"the earlier \"%1\" could not be set aside (%2), so it was left untouched"_s.arg(
            output, qt_error_string(verdict.code));
    case Kind::Busy:
        return u"\"%1\" is being written by another conversion right now"_s.arg(name);
    case Kind::TagNotWritten:
        if (diskFull || isFullDiskError(verdict.code))
            return u"the disk is full"_s;
        return u"the title, artist and other tags could not be written into the MP3 file (%1)"_s.arg(
            qt_error_string(verdict.code));
    case Kind::ReadOnly:
        return u"%1 is read-only, so it was left as it is"_s.arg(output);
    case Kind::TagNotReceived:
        return u"the title, artist and other tags did not reach the encode helper whole, so nothing was "
               "converted"_s;
    case Kind::NotStored:
        if (diskFull || isFullDiskError(verdict.code))
            return u"the disk is full"_s;
        return u"the MP3 file could not be written to the disk (%1)"_s.arg(qt_error_string(verdict.code));
    }
    return {};
}

QString DescribeGuardFailure(const RunOutcome& outcome)
{
    using End = RunOutcome::End;
    switch (outcome.end) {
    case End::FailedToStart:
        return u"Tonquill's encode helper could not be started (%1)"_s.arg(outcome.startError);
    case End::Crashed:
        return u"the encode was stopped before it could end"_s;
    case End::Abandoned:
        return u"the encoder was left running"_s;
    case End::Exited:
        break;
    }
    const QString said = LastEncoderMessage(outcome.output);
    return said.isEmpty() ? u"Tonquill's encode helper failed with exit code %1"_s.arg(outcome.result)
                          : u"Tonquill's encode helper failed: %1"_s.arg(said);
}

} // namespace tonquill

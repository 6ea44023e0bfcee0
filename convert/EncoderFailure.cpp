#include "convert/EncoderFailure.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <filesystem>

using namespace Qt::StringLiterals;

namespace tonquill {

namespace {

// The words this file shows the user, in the user's language.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(EncoderFailure)
};

bool isProgress(const QString& line)
{
    // Frame counters, the bitrate table and its rulers: figures, "%", "|",
    // "/", ":" and the table's header words.
    static const QRegularExpression figures(u"^[\\d\\s.%|/:()x+-]*$"_s);
    static const QRegularExpression header(u"^(kbps|Frame|Writing LAME Tag|ReplayGain|WARNING: ReplayGain|"
                                           "high to be stored)"_s);
    return figures.match(line).hasMatch() || header.match(line).hasMatch();
}

// Whole sentences: the kind of file decides the words around it in many languages.
QString whyLeftAlone(int type, const QString& name)
{
    switch (std::filesystem::file_type(type)) {
    case std::filesystem::file_type::directory:
        //: Why a file was not converted; follows its path and a colon in the final report. %1: the MP3's file
        //: name, which a folder already has; "it" is that folder.
        return Words::tr("\"%1\" in the output folder is a folder, so it was left alone").arg(name);
    case std::filesystem::file_type::fifo:
        //: Why a file was not converted; follows its path and a colon in the final report. %1: the MP3's file
        //: name, which a FIFO (named pipe) already has; "it" is that FIFO.
        return Words::tr("\"%1\" in the output folder is a FIFO, so it was left alone").arg(name);
    case std::filesystem::file_type::socket:
        //: Why a file was not converted; follows its path and a colon in the final report. %1: the MP3's file
        //: name, which a socket already has; "it" is that socket.
        return Words::tr("\"%1\" in the output folder is a socket, so it was left alone").arg(name);
    case std::filesystem::file_type::block:
    case std::filesystem::file_type::character:
        //: Why a file was not converted; follows its path and a colon in the final report. %1: the MP3's file
        //: name, which a device already has; "it" is that device.
        return Words::tr("\"%1\" in the output folder is a device, so it was left alone").arg(name);
    default:
        //: Why a file was not converted; follows its path and a colon in the final report. %1: the MP3's file
        //: name, which a special file already has; "it" is that file.
        return Words::tr("\"%1\" in the output folder is a special file, so it was left alone").arg(name);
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
        //: Why a file was not converted; follows its path and a colon in the final report.
        return Words::tr("the output folder cannot be written");
    if (isFullDiskError(error))
        //: Why a file was not converted; follows its path and a colon in the final report.
        return Words::tr("the disk is full");
    //: Why a file was not converted; follows its path and a colon in the final report. %1: the system's
    //: reason.
    return Words::tr("the MP3 file could not be created (%1)").arg(qt_error_string(error));
}

QString whyEncoderFailed(const EncodeVerdict& verdict, const QString& encoderText)
{
    const QString said = LastEncoderMessage(encoderText);
    if (said.startsWith(u"Error writing mp3 output"_s))
        return Words::tr("the disk is full");
    if (said.startsWith(u"Can't init outfile"_s))
        return Words::tr("the output folder cannot be written");
    if (said.isEmpty())
        //: Why a file was not converted; follows its path and a colon in the final report. %1: the number the
        //: encoder's process ended with.
        return Words::tr("the encoder failed with exit code %1").arg(verdict.code);
    //: Why a file was not converted; follows its path and a colon in the final report. %1: the encoder's own
    //: last message, in English.
    return Words::tr("the encoder failed: %1").arg(said);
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
        //: Why a file was not converted; follows its path and a colon in the final report. %1: the system's
        //: reason.
        return Words::tr("the encoder could not be started (%1)").arg(qt_error_string(verdict.code));
    case Kind::EncoderCrashed:
        //: Why a file was not converted; follows its path and a colon in the final report.
        return Words::tr("the encoder crashed");
    case Kind::EncoderFailed:
        return diskFull ? Words::tr("the disk is full") : whyEncoderFailed(verdict, encoderText);
    case Kind::NoOutput:
        if (diskFull)
            return Words::tr("the disk is full");
        //: Why a file was not converted; follows its path and a colon in the final report.
        return Words::tr("the encoder wrote no MP3 file");
    case Kind::CutShort:
        if (diskFull)
            return Words::tr("the disk is full");
        //: Why a file was not converted; follows its path and a colon in the final report.
        return Words::tr("the encoder stopped before the end of the file");
    case Kind::NameRefused:
        //: Why a file was not converted; follows its path and a colon in the final report. %1: the MP3's file
        //: name.
        return Words::tr("the output drive cannot hold the name \"%1\"").arg(name);
    case Kind::NameTooLong:
        //: Why a file was not converted; follows its path and a colon in the final report. %1: the MP3's file
        //: name.
        return Words::tr("the name \"%1\" is too long for the output drive").arg(name);
    case Kind::CannotCreate:
        return whyNotCreated(verdict.code);
    case Kind::NotAFile:
        return whyLeftAlone(verdict.code, name);
    case Kind::NotReplaced:
        //: Why a file was not converted; follows its path and a colon in the final report. %1: the
        //: full path of the MP3 file that was already there; %2: the system's reason.
        return Words::tr("the earlier \"%1\" could not be replaced (%2), so it was left as it was")
            .arg(output, qt_error_string(verdict.code));
    case Kind::TagNotWritten:
        if (diskFull || isFullDiskError(verdict.code))
            return Words::tr("the disk is full");
        //: Why a file was not converted; follows its path and a colon in the final report. %1: the system's
        //: reason.
        return Words::tr("the title, artist and other tags could not be written into the MP3 file (%1)")
            .arg(qt_error_string(verdict.code));
    case Kind::ReadOnly:
        //: Why a file was not converted; follows its path and a colon in the final report. %1: the full path
        //: of the MP3 file that was already there.
        return Words::tr("%1 is read-only, so it was left as it is").arg(output);
    case Kind::TagNotReceived:
        //: Why a file was not converted; follows its path and a colon in the final report.
        return Words::tr(
            "the title, artist and other tags did not reach the encode helper whole, so nothing was "
            "converted");
    case Kind::NotStored:
        if (diskFull || isFullDiskError(verdict.code))
            return Words::tr("the disk is full");
        //: Why a file was not converted; follows its path and a colon in the final report. %1: the system's
        //: reason.
        return Words::tr("the MP3 file could not be written to the disk (%1)")
            .arg(qt_error_string(verdict.code));
    }
    return {};
}

QString DescribeGuardFailure(const RunOutcome& outcome)
{
    using End = RunOutcome::End;
    switch (outcome.end) {
    case End::FailedToStart:
        //: Why a file was not converted; follows its path and a colon in the final report. %1: the system's
        //: reason.
        return Words::tr("Tonquill's encode helper could not be started (%1)").arg(outcome.startError);
    case End::Crashed:
        //: Why a file was not converted; follows its path and a colon in the final report.
        return Words::tr("the encode was stopped before it could end");
    case End::Abandoned:
        //: Why a file was not converted; follows its path and a colon in the final report.
        return Words::tr("the encoder was left running");
    case End::Exited:
        break;
    }
    const QString said = LastEncoderMessage(outcome.output);
    if (said.isEmpty())
        //: Why a file was not converted; follows its path and a colon in the final report. %1: the number the
        //: helper's process ended with.
        return Words::tr("Tonquill's encode helper failed with exit code %1").arg(outcome.result);
    //: Why a file was not converted; follows its path and a colon in the final report. %1: the helper's own
    //: last message, in English.
    return Words::tr("Tonquill's encode helper failed: %1").arg(said);
}

} // namespace tonquill

/*
 * Runs one guarded encode: GuardEncode refuses a busy or non-file earlier MP3, settles any
 * leftover, sets the earlier MP3 aside, creates the new one under a FileLock, runs the encoder and
 * lets JudgeEncode grade the exit, output and length. A Converted verdict drops what was set
 * aside; a failed encode restores it. JudgeEncode records the output folder's free space with
 * every verdict.
 */
#include "convert/EncodeGuard.h"

#include "convert/EarlierOutput.h"
#include "convert/FileLock.h"
#include "convert/SoundLength.h"

#include <cerrno>

namespace fs = std::filesystem;

namespace tonquill {

namespace {

using Kind = EncodeVerdict::Kind;

EncodeVerdict verdictOf(Kind kind, int code = 0)
{
    EncodeVerdict verdict;
    verdict.kind = kind;
    verdict.code = code;
    return verdict;
}

bool isNonEmptyFile(const fs::path& path)
{
    std::error_code error;
    // symlink_status is used so that a link to a file does not count as output.
    const bool regular = fs::symlink_status(path, error).type() == fs::file_type::regular;
    // With an error code, file_size returns the largest value on failure, which is above 0; the
    // error check keeps that from passing.
    return regular && fs::file_size(path, error) > 0 && !error;
}

fs::path folderOf(const fs::path& file)
{
    // A bare file name lies in the current folder: "out.mp3" gives ".", so the space and folder
    // checks still have a path.
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

// FAT and exFAT drives refuse names with characters they cannot hold; the
// kernel says EINVAL, exFAT through FUSE says ENOENT although the folder is there.
EncodeVerdict whyNotCreated(int error, const fs::path& mp3)
{
    std::error_code ignored;
    // ENOENT counts as a refused name only when the folder exists; a missing folder falls through
    // to CannotCreate with ENOENT as its code.
    if (error == EINVAL || error == EILSEQ || (error == ENOENT && fs::is_directory(folderOf(mp3), ignored)))
        return verdictOf(Kind::NameRefused);
    if (error == ENAMETOOLONG)
        return verdictOf(Kind::NameTooLong);
    return verdictOf(Kind::CannotCreate, error);
}

} // namespace

void SettleLeftover(const fs::path& wav, const fs::path& mp3)
{
    EarlierOutput earlier(mp3);
    if (earlier.isBusy() || !earlier.hasLeftover())
        return;
    // A leftover beside a complete MP3 is no longer needed; beside an incomplete one it is put
    // back.
    if (IsComplete(wav, mp3))
        earlier.drop();
    else
        earlier.restore();
}

EncodeVerdict GuardEncode(const fs::path& wav, const fs::path& mp3, const NativeArguments& encoder)
{
    EarlierOutput earlier(mp3);
    if (earlier.isBusy())
        return verdictOf(Kind::Busy);
    SettleLeftover(wav, mp3);
    if (const std::optional<fs::file_type> obstacle = earlier.obstacle())
        return verdictOf(Kind::NotAFile, static_cast<int>(*obstacle));
    if (const std::error_code error = earlier.setAside())
        return verdictOf(Kind::NotSetAside, error.value());

    int error = 0;
    const FileLock written = FileLock::OnNew(mp3, error);
    // A failed create puts back what setAside moved.
    if (error != 0) {
        if (earlier.hasLeftover())
            earlier.restore();
        return whyNotCreated(error, mp3);
    }
    const EncodeVerdict verdict = JudgeEncode(SpawnAndWait(encoder), wav, mp3);
    if (verdict.kind == Kind::Converted)
        earlier.drop();
    else
        earlier.restore();
    return verdict;
}

EncodeVerdict JudgeEncode(const ProcessEnd& end, const fs::path& wav, const fs::path& mp3)
{
    EncodeVerdict verdict;
    std::error_code error;
    const fs::space_info space = fs::space(folderOf(mp3), error);
    if (!error)
        verdict.freeBytes = space.available;
    switch (end.how) {
    case ProcessEnd::How::Unstarted:
        verdict.kind = Kind::EncoderUnstarted;
        verdict.code = end.code;
        return verdict;
    case ProcessEnd::How::Signalled:
        verdict.kind = Kind::EncoderCrashed;
        verdict.code = end.code;
        return verdict;
    case ProcessEnd::How::Exited:
        break;
    }
    if (end.code != 0) {
        verdict.kind = Kind::EncoderFailed;
        verdict.code = end.code;
    } else if (!isNonEmptyFile(mp3)) {
        verdict.kind = Kind::NoOutput;
    } else if (IsCutShort(wav, mp3)) {
        verdict.kind = Kind::CutShort;
    }
    return verdict;
}

} // namespace tonquill

#include "encode/EncodeGuard.h"

#include "encode/EarlierOutput.h"
#include "encode/FileLock.h"
#include "encode/SoundLength.h"
#include "encode/TagInFront.h"

#include <cerrno>

#if defined(_WIN32)
#include <windows.h>
#endif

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
    const bool regular = fs::symlink_status(path, error).type() == fs::file_type::regular;
    return regular && fs::file_size(path, error) > 0 && !error;
}

fs::path folderOf(const fs::path& file)
{
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

// FAT and exFAT drives refuse names with characters they cannot hold; the
// kernel says EINVAL, exFAT through FUSE says ENOENT although the folder is there.
EncodeVerdict whyNotCreated(int error, const fs::path& mp3)
{
    std::error_code ignored;
    if (error == EINVAL || error == EILSEQ || (error == ENOENT && fs::is_directory(folderOf(mp3), ignored)))
        return verdictOf(Kind::NameRefused);
    if (error == ENAMETOOLONG)
        return verdictOf(Kind::NameTooLong);
    return verdictOf(Kind::CannotCreate, error);
}

// What the user may still write in the folder's file system. The system
// asked directly on Windows: std::filesystem there takes no extended-length path for it.
std::optional<std::uint64_t> freeBytesIn(const fs::path& folder)
{
#if defined(_WIN32)
    ULARGE_INTEGER available{};
    // With its separator: "\\?\R:" alone names no folder.
    if (!GetDiskFreeSpaceExW((folder / L"").c_str(), &available, nullptr, nullptr))
        return std::nullopt;
    return available.QuadPart;
#else
    std::error_code error;
    const fs::space_info space = fs::space(folder, error);
    return error ? std::nullopt : std::optional<std::uint64_t>(space.available);
#endif
}

// The encoder's MP3 on the disk, and its name with it.
std::error_code putOnDisk(const FileLock& mp3File, const fs::path& mp3, const FileSteps& steps)
{
    if (const std::error_code error = steps.flush(mp3File, mp3))
        return error;
    return steps.flushFolderOf(mp3);
}

// The MP3 under the name stays only when it is complete; otherwise, or when
// the hidden earlier file was marked read-only meanwhile, that goes back.
void settle(EarlierOutput& earlier, const fs::path& wav, const fs::path& mp3)
{
    if (!earlier.hasLeftover())
        return;
    if (IsComplete(wav, mp3) && !earlier.keptIsReadOnly())
        earlier.drop();
    else
        earlier.restore();
}

} // namespace

void SettleLeftover(const fs::path& wav, const fs::path& mp3)
{
    EarlierOutput earlier(mp3);
    if (!earlier.isBusy())
        settle(earlier, wav, mp3);
}

EncodeVerdict GuardEncode(const fs::path& wav, const fs::path& mp3, const NativeArguments& encoder,
                          const std::optional<std::vector<char>>& tag, const FileSteps& steps,
                          std::string* encoderOutput)
{
    if (tag && !IsWholeId3Tag(*tag))
        return verdictOf(Kind::TagNotReceived);
    EarlierOutput earlier(mp3, steps);
    if (earlier.isBusy())
        return verdictOf(Kind::Busy);
    settle(earlier, wav, mp3);
    (void)steps.remove(TaggingPathFor(mp3));
    if (const std::optional<fs::file_type> obstacle = earlier.obstacle())
        return verdictOf(Kind::NotAFile, static_cast<int>(*obstacle));
    if (earlier.isReadOnly())
        return verdictOf(Kind::ReadOnly);
    if (const std::error_code error = earlier.setAside())
        return verdictOf(Kind::NotSetAside, error.value());

    int error = 0;
    FileLock written = FileLock::OnNew(mp3, error);
    if (error != 0) {
        if (earlier.hasLeftover())
            earlier.restore();
        return whyNotCreated(error, mp3);
    }
    const ProcessEnd end = SpawnAndWait(encoder, encoderOutput);
    // The tag goes in while the MP3 is still this run's own, before it is
    // judged: a tag that cannot be written fails the encode. Then the MP3 is
    // put on the disk, under its name, before the earlier one may go.
    int tagError = 0, storeError = 0;
    if (end.how == ProcessEnd::How::Exited && end.code == 0 && isNonEmptyFile(mp3)) {
        if (tag)
            tagError = WriteTagInFront(mp3, *tag, written, steps).value();
        else
            storeError = putOnDisk(written, mp3, steps).value();
    }
    EncodeVerdict verdict = JudgeEncode(end, wav, mp3, tagError, storeError);
    // Marked read-only while the encoder ran: it stays the user's, and takes
    // its name back rather than wait hidden, as Windows would not remove it.
    if (verdict.kind == Kind::Converted && earlier.keptIsReadOnly())
        verdict = verdictOf(Kind::ReadOnly);
    // Windows neither replaces nor removes a file that is open; the kept
    // file's own lock still marks the name as at work until it is settled.
    written = {};
    if (verdict.kind == Kind::Converted)
        earlier.drop();
    else
        earlier.restore();
    return verdict;
}

EncodeVerdict JudgeEncode(const ProcessEnd& end, const fs::path& wav, const fs::path& mp3, int tagError,
                          int storeError)
{
    EncodeVerdict verdict;
    switch (end.how) {
    case ProcessEnd::How::Unstarted:
        verdict = verdictOf(Kind::EncoderUnstarted, end.code);
        break;
    case ProcessEnd::How::Signalled:
        verdict = verdictOf(Kind::EncoderCrashed, end.code);
        break;
    case ProcessEnd::How::Exited:
        if (end.code != 0)
            verdict = verdictOf(Kind::EncoderFailed, end.code);
        else if (!isNonEmptyFile(mp3))
            verdict = verdictOf(Kind::NoOutput);
        else if (tagError != 0)
            verdict = verdictOf(Kind::TagNotWritten, tagError);
        else if (storeError != 0)
            verdict = verdictOf(Kind::NotStored, storeError);
        else if (IsCutShort(wav, mp3))
            verdict = verdictOf(Kind::CutShort);
        break;
    }
    // Only a failure is explained by a full disk.
    if (verdict.kind != Kind::Converted)
        verdict.freeBytes = freeBytesIn(folderOf(mp3));
    return verdict;
}

} // namespace tonquill

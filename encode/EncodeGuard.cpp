#include "encode/EncodeGuard.h"

#include "encode/EarlierOutput.h"
#include "encode/SoundLength.h"
#include "encode/TagInFront.h"
#include "encode/WorkingOutput.h"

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

// FAT and exFAT drives refuse names with characters they cannot hold; the
// kernel says EINVAL, exFAT through FUSE says ENOENT although the folder is there.
EncodeVerdict whyNotCreated(int error, const fs::path& mp3)
{
    std::error_code ignored;
    if (error == EINVAL || error == EILSEQ || (error == ENOENT && fs::is_directory(FolderOf(mp3), ignored)))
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

// What went wrong when the new MP3 would take its name.
EncodeVerdict whyNotReplaced(const WorkingOutput::Failure& failure, const fs::path& mp3)
{
    using Step = WorkingOutput::Failure::Step;
    const std::error_code error = failure.error;
    if (failure.step != Step::Rename)
        return verdictOf(Kind::NotStored, error.value());
#if defined(_WIN32)
    if (error.category() == std::system_category()) {
        if (error.value() == ERROR_INVALID_NAME)
            return verdictOf(Kind::NameRefused);
        if (error.value() == ERROR_FILENAME_EXCED_RANGE)
            return verdictOf(Kind::NameTooLong);
        return verdictOf(Kind::NotReplaced, error.value());
    }
#endif
    if (error.value() == EINVAL || error.value() == EILSEQ || error.value() == ENAMETOOLONG)
        return whyNotCreated(error.value(), mp3);
    return verdictOf(Kind::NotReplaced, error.value());
}

// A path as it names its file, whichever form it is written in: Windows'
// extended-length form names the same file as the ordinary one.
fs::path comparable(const fs::path& path)
{
#if defined(_WIN32)
    const std::wstring& text = path.native();
    if (text.starts_with(L"\\\\?\\UNC\\"))
        return fs::path(L"\\\\" + text.substr(8)).lexically_normal();
    if (text.starts_with(L"\\\\?\\"))
        return fs::path(text.substr(4)).lexically_normal();
#endif
    return path.lexically_normal();
}

// The encoder's arguments with the working file where they name the MP3;
// nothing when none does.
std::optional<NativeArguments> writingInto(NativeArguments encoder, const fs::path& mp3,
                                           const fs::path& working)
{
    const fs::path named = comparable(mp3);
    for (auto argument = encoder.rbegin(); argument + 1 < encoder.rend(); ++argument) {
        if (comparable(*argument) == named) {
            // A relative path that starts with a dash would read as an option.
            *argument = working.native();
            if (!argument->empty() && (*argument)[0] == '-')
                *argument = fs::path(".").native() + fs::path::preferred_separator + *argument;
            return encoder;
        }
    }
    return std::nullopt;
}

} // namespace

void SettleLeftover(const fs::path& wav, const fs::path& mp3)
{
    EarlierOutput(mp3).settleKept(wav);
    WorkingOutput::RemoveLeftovers(mp3, {});
}

EncodeVerdict GuardEncode(const fs::path& wav, const fs::path& mp3, const NativeArguments& encoder,
                          const std::optional<std::vector<char>>& tag, const FileSteps& steps,
                          std::string* encoderOutput, LeftoverSweep* sweep)
{
    if (tag && !IsWholeId3Tag(*tag))
        return verdictOf(Kind::TagNotReceived);
    EarlierOutput earlier(mp3, steps);
    if (const std::optional<fs::file_type> obstacle = earlier.obstacle())
        return verdictOf(Kind::NotAFile, static_cast<int>(*obstacle));
    earlier.settleKept(wav);
    if (sweep)
        sweep->sweepFolderOf(mp3, steps);
    else
        WorkingOutput::RemoveLeftovers(mp3, steps);
    if (earlier.isReadOnly())
        return verdictOf(Kind::ReadOnly);

    int error = 0;
    WorkingOutput working = WorkingOutput::Create(mp3, steps, error);
    if (error != 0)
        return whyNotCreated(error, mp3);
    const std::optional<NativeArguments> command = writingInto(encoder, mp3, working.path());
    EncodeVerdict verdict = verdictOf(Kind::EncoderUnstarted, EINVAL);
    if (command)
        verdict = JudgeEncode(SpawnAndWait(*command, encoderOutput), wav, working.file());
    // The tag goes in while the MP3 is still this run's own working file: a
    // tag that cannot be written fails the encode, and the earlier MP3 stays.
    if (verdict.kind == Kind::Converted && tag) {
        if (const std::error_code tagError = WriteTagInFront(working.file(), *tag))
            verdict = verdictOf(Kind::TagNotWritten, tagError.value());
    }
    // Marked read-only while the encoder ran: the user's protection still.
    if (verdict.kind == Kind::Converted && earlier.isReadOnly())
        verdict = verdictOf(Kind::ReadOnly);
    if (verdict.kind == Kind::Converted) {
        if (const WorkingOutput::Failure failure = working.replace(mp3, steps);
            failure.step != WorkingOutput::Failure::Step::None)
            verdict = whyNotReplaced(failure, mp3);
    }
    // Only a failure is explained by a full disk, read before the run's file goes.
    if (verdict.kind != Kind::Converted) {
        verdict.freeBytes = freeBytesIn(FolderOf(mp3));
        working.discard(steps);
    }
    return verdict;
}

EncodeVerdict JudgeEncode(const ProcessEnd& end, const fs::path& wav, const FileLock& mp3)
{
    switch (end.how) {
    case ProcessEnd::How::Unstarted:
        return verdictOf(Kind::EncoderUnstarted, end.code);
    case ProcessEnd::How::Signalled:
        return verdictOf(Kind::EncoderCrashed, end.code);
    case ProcessEnd::How::Exited:
        if (end.code != 0)
            return verdictOf(Kind::EncoderFailed, end.code);
        if (mp3.size().value_or(0) == 0)
            return verdictOf(Kind::NoOutput);
        if (IsCutShort(wav, mp3))
            return verdictOf(Kind::CutShort);
        break;
    }
    return verdictOf(Kind::Converted);
}

} // namespace tonquill

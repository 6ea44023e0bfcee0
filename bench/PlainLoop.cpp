// bench_plain_loop OUTDIR LAME INPUT...
// The baseline of the window's batch: "LAME -h INPUT OUTDIR/NAME.mp3" for
// each input, one after another, each MP3 and its folder then put on the
// disk, as a small program or a shell loop runs them. Prints the time in ms.
// A program of its own, because spawning from a large process with threads
// (the window's) costs more than from a small one.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

void flush(const std::string& path, int flags)
{
    const int descriptor = ::open(path.c_str(), flags | O_CLOEXEC);
    if (descriptor < 0 || ::fsync(descriptor) != 0) {
        std::fprintf(stderr, "cannot flush %s\n", path.c_str());
        std::exit(1);
    }
    ::close(descriptor);
}

std::string mp3For(const std::string& folder, const std::string& input)
{
    const std::string name = input.substr(input.rfind('/') + 1);
    return folder + '/' + name.substr(0, name.rfind('.')) + ".mp3";
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fputs("usage: bench_plain_loop OUTDIR LAME INPUT...\n", stderr);
        return 2;
    }
    const std::string folder = argv[1];
    const auto start = std::chrono::steady_clock::now();
    for (int i = 3; i < argc; ++i) {
        const std::string output = mp3For(folder, argv[i]);
        std::vector<char*> command{argv[2], const_cast<char*>("-h"), argv[i],
                                   const_cast<char*>(output.c_str()), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        if (posix_spawn(&pid, argv[2], &actions, nullptr, command.data(), environ) != 0)
            return 1;
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        waitpid(pid, &status, 0);
        flush(output, O_RDONLY);
        flush(folder, O_RDONLY | O_DIRECTORY);
    }
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    std::printf("%.3f\n", took.count());
    return 0;
}

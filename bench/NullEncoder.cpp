// An encoder that encodes nothing: it writes to its last argument MPEG frames
// that last as long as any WAV of the input's size (one 72-byte, 72 ms frame
// per 72 input bytes) and ends, so a run measures only what the driver adds
// around each file, the length check of a good encode included.
#include <fstream>
#include <string>

int main(int argc, char* argv[])
{
    if (argc < 3)
        return 2;
    std::string frame(72, '\0');
    frame.replace(0, 4, "\xff\xe3\x18\xc0");
    std::ifstream in(argv[argc - 2], std::ios::binary | std::ios::ate);
    const long long frames = static_cast<long long>(in.tellg()) / 72 + 1;
    std::ofstream out(argv[argc - 1], std::ios::binary);
    for (long long i = 0; i < frames; ++i)
        out << frame;
    return 0;
}

// An encoder that encodes nothing: it writes a few bytes to its last argument
// and ends, so a run measures only what the driver adds around each file.
#include <fstream>

int main(int argc, char* argv[])
{
    if (argc < 2)
        return 2;
    std::ofstream(argv[argc - 1], std::ios::binary) << "ID3";
    return 0;
}

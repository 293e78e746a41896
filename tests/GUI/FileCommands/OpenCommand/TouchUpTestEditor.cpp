// A stand-in for the user's image editor: appends its arguments after the first, tab-separated,
// as one line to the file the first names, then saves each file it got as editors do: its
// bytes and one more written to a file beside it, moved into its place.

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    {
        std::ofstream out(argv[1], std::ios::app);
        for (int index = 2; index < argc; ++index)
            out << (index > 2 ? "\t" : "") << argv[index];
        out << '\n';
    }
    for (int index = 2; index < argc; ++index) {
        std::ifstream in(argv[index], std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string saved = std::string(argv[index]) + ".saving";
        std::ofstream(saved, std::ios::binary) << bytes << '\n';
        if (std::rename(saved.c_str(), argv[index]) != 0) return 1;
    }
    return 0;
}

// A stand-in for a photo editor in the touch-up test: appends its arguments after the first,
// tab-separated, as one line to the file the first names.

#include <fstream>

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    std::ofstream out(argv[1], std::ios::app);
    for (int index = 2; index < argc; ++index)
        out << (index > 2 ? "\t" : "") << argv[index];
    out << '\n';
    return out ? 0 : 1;
}

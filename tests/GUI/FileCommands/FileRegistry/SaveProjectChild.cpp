// A program for the save tests: saves the sign of a seed to a file through the file registry a
// number of times, reading it back after each save, optionally under a limit of the size of
// any file it writes (RLIMIT_FSIZE, with SIGXFSZ ignored so a write past it fails with EFBIG).
//
//   SaveProjectChild FOLDER NAME SEED SAVES [FILE-SIZE-LIMIT]
//
// Prints 0 when every save came back as the sign, the error code of the first failure, or
// "not its own" when a file read back holds another sign; exits 0 only in the first case.

#include "SavedSigns.h"

#include "GUI/FileCommands/FileRegistry/SFileRegistry.h"
#include "GUI/Sites/SModelTypeRegistry.h"

#include "Platform/Core/LException.h"
#include "Toolbox/MFileSpec.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>

int main(int argc, char** argv) {
    if (argc != 5 && argc != 6) {
        std::fprintf(stderr, "usage: %s FOLDER NAME SEED SAVES [FILE-SIZE-LIMIT]\n", argv[0]);
        return 64;
    }
    const std::string path = std::string(argv[1]) + "/" + argv[2];
    const int seed = std::atoi(argv[3]);
    const int saves = std::atoi(argv[4]);
    if (argc == 6) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlim_t limit = rlim_t(std::strtoull(argv[5], nullptr, 10));
        const rlimit fileSize = {limit, limit};
        if (::setrlimit(RLIMIT_FSIZE, &fileSize) != 0) return 65;
    }
    SModelTypeRegistry types;
    RegisterModelTypes();
    SFileRegistry registry(1001);
    std::string colon = "Computer";
    for (char c : path)
        colon += c == '/' ? ':' : c;
    const MFileSpec file(colon.c_str());
    try {
        for (int i = 0; i < saves; ++i) {
            registry.PutDocument(file, *SavedSigns::Sign(seed));
            std::unique_ptr<SQuilloryModel> read = SavedSigns::Empty();
            registry.ParseDocument(*read, file);
            if (!SavedSigns::IsSign(*read, seed)) {
                std::printf("not its own\n");
                return 2;
            }
        }
    } catch (const LException& failure) {
        std::printf("%d\n", int(failure.GetErrorCode()));
        return 1;
    } catch (UInt16 code) {
        std::printf("%d\n", int(code));
        return 1;
    }
    std::printf("0\n");
    return 0;
}

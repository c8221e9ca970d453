// Feeds arbitrary bytes to the document reader in both generations. Any input must end in
// an archive error or a sound document (see ReadCheck), never a crash.
#include "tests/editor/archive/ReadCheck.h"

#include "editor/model/AppSettings.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vyx::ResetApp();
    for (int flag : {1, 0}) {
        const readcheck::Outcome out = readcheck::ReadAndCheck(data, size, flag);
        if (!out.problem.empty()) {
            std::fprintf(stderr, "generation flag %d: %s\n", flag, out.problem.c_str());
            std::abort();
        }
    }
    return 0;
}

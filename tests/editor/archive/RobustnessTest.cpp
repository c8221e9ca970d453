// Damaged files: every cut and random byte changes end in an archive error or a sound
// document, never a crash (run under the sanitizer build as well).
#include "FileBuilder.h"
#include "ReadCheck.h"
#include "SampleDocs.h"

#include "editor/archive/DocArchive.h"
#include "editor/model/AppSettings.h"

#include <gtest/gtest.h>

#include <random>

using namespace vyx;
using filebuilder::Bytes;

namespace {

class Robustness : public ::testing::Test {
protected:
    void SetUp() override { ResetApp(); }
    void TearDown() override { ResetApp(); }

    static Bytes sample() {
        VyxDocument doc;
        samples::FillRich(doc, false);
        return archive::SaveToBytes(doc);
    }
    static Bytes sample15() {
        using namespace filebuilder;
        return oneScheme({thing("CVyxObj", 16, 1), thing("CInstance", 18, 2, 30),
                          thing("CProcess", 17, 3, 300), link(6, {3, 1}), link(12, {4, 5})},
                         6, false);
    }
};

}  // namespace

TEST_F(Robustness, EveryCutOfAValidFileIsAnErrorOrASoundDocument) {
    for (const Bytes& file : {sample(), sample15()}) {
        int read = 0;
        for (std::size_t n = 0; n < file.size(); ++n) {
            for (int flag : {1, 0}) {
                const auto out = readcheck::ReadAndCheck(file.data(), n, flag);
                read += out.read;
                ASSERT_TRUE(out.problem.empty()) << "cut at " << n << ": " << out.problem;
            }
        }
        EXPECT_EQ(read, 0);  // a cut file never passes as a document
    }
}

TEST_F(Robustness, RandomByteChangesAreErrorsOrSoundDocuments) {
    std::mt19937 random(20240607);
    int read = 0;
    for (const Bytes& file : {sample(), sample15()}) {
        std::uniform_int_distribution<std::size_t> position(0, file.size() - 1);
        std::uniform_int_distribution<int> value(0, 255), changes(1, 4);
        for (int round = 0; round < 1500; ++round) {
            Bytes damaged = file;
            for (int k = changes(random); k > 0; --k)
                damaged[position(random)] = static_cast<std::uint8_t>(value(random));
            for (int flag : {1, 0}) {
                const auto out = readcheck::ReadAndCheck(damaged.data(), damaged.size(), flag);
                read += out.read;
                ASSERT_TRUE(out.problem.empty()) << "round " << round << ": " << out.problem;
            }
        }
    }
    EXPECT_GT(read, 0);  // many changes only touch values, and those files still read
}

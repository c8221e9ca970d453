// The guards over the shared run-time state put it back however their scope ends: an
// exception thrown inside leaves no flag set.
#include "store/StateGuards.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

void ThrowInside(const std::function<void()>& guarded) {
    try {
        guarded();
    } catch (const std::runtime_error&) {
        return;
    }
    ADD_FAILURE() << "nothing was thrown";
}

}  // namespace

TEST(ScopedState, AnExceptionLeavesNothingSet) {
    ResetGlobals();
    gConnectorArmed = kTrue;
    ThrowInside([] {
        const PageEventsSuppressed drawing;
        const LinkStoringDisarmed disarmed;
        EXPECT_EQ(gSuppressPageEvents, 1);
        EXPECT_EQ(gConnectorArmed, 0);
        throw std::runtime_error("drop failed");
    });
    EXPECT_EQ(gSuppressPageEvents, 0);
    EXPECT_EQ(gConnectorArmed, kTrue);

    // Nested, the inner guard gives the outer one's setting back.
    {
        const PageEventsSuppressed outer;
        ThrowInside([] {
            const PageEventsSuppressed inner;
            throw std::runtime_error("glue failed");
        });
        EXPECT_EQ(gSuppressPageEvents, 1);
    }
    EXPECT_EQ(gSuppressPageEvents, 0);

    // A batch inside a batch, and the last step told apart, end at the depth they found.
    {
        const OplBatch outer;
        ThrowInside([] {
            const OplBatch inner;
            EXPECT_EQ(gBatchDepth, 2);
            const OplUnbatched last;
            EXPECT_EQ(gBatchDepth, 0);
            throw std::runtime_error("drop failed");
        });
        EXPECT_EQ(gBatchDepth, 1);
    }
    EXPECT_EQ(gBatchDepth, 0);
    ResetGlobals();
}

/*
 * Checks a writer that works on its own thread and keeps at most one text waiting behind the one
 * being written. The tests hold the first write open with a pair of promises, so that what is in
 * flight and what waits is certain and not a matter of timing.
 */
#include "model/persistence/SaveWriter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <future>

namespace vask {
namespace {

/// Holds the first write until told, so that texts pile up behind it; a text starting with "!" fails.
struct HeldWrites {
    std::promise<void> started;
    // Must stand before `released`, which is made from it as the members are set up in order.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::vector<std::string> written;  ///< Read only once the writer is idle or gone.

    SaveWriter<std::string>::Write Write() {
        return [this](std::string text) -> Status {
            // True for the first write alone, as its text is added only after the wait. A promise
            // can be set just once.
            if (written.empty()) {
                started.set_value();
                released.wait();
            }
            written.push_back(text);
            if (text.starts_with("!")) return Fail("refused {}", text);
            return {};
        };
    }
};

TEST(SaveWriterTest, ANewerTextReplacesAWaitingOneAndFailuresAreKeptInOrder) {
    HeldWrites held;
    SaveWriter<std::string> writer(held.Write());
    writer.Submit("!first");
    // Without this wait "!first" might still be waiting and be replaced by the next text.
    held.started.get_future().wait();
    for (const char* text : {"second", "!third", "fourth"}) writer.Submit(text);
    EXPECT_FALSE(writer.isIdle());
    held.release.set_value();
    writer.Finish();
    EXPECT_TRUE(writer.isIdle());
    // "!third" was replaced before its turn, so it is neither written nor counted as a failure.
    EXPECT_THAT(held.written, testing::ElementsAre("!first", "fourth"));
    // This tells of the last write only, while the failure of "!first" stays in the list until it
    // is taken.
    EXPECT_TRUE(writer.lastOutcome());
    std::vector<Error> failures = writer.TakeFailures();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].message, "refused !first");
    EXPECT_TRUE(writer.TakeFailures().empty());

    writer.Submit("!fifth");
    writer.Finish();
    EXPECT_FALSE(writer.lastOutcome());
    EXPECT_EQ(writer.TakeFailures().size(), 1u);
}

TEST(SaveWriterTest, GoingAwayWritesWhatIsInFlightAndWhatWaits) {
    HeldWrites held;
    {
        SaveWriter<std::string> writer(held.Write());
        writer.Submit("first");
        held.started.get_future().wait();
        writer.Submit("second");
        // Must come before the writer goes, since its destructor waits for the write that is held
        // here.
        held.release.set_value();
    }
    EXPECT_THAT(held.written, testing::ElementsAre("first", "second"));
}

}  // namespace
}  // namespace vask

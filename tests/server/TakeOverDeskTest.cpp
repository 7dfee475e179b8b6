/*
 * Takes a save through an upload, fetches and the confirmation that ends it, all under one user id
 * and a password. By switching the inherited client address and clock, the tests check that one
 * caller's limits do not harm another and that wrong guesses are counted across addresses. The
 * last test searches the database files for the password and looks at the save that another player
 * is lent.
 */
#include "server/desks/TakeOverDesk.h"

#include "ServiceTest.h"

namespace vask {
namespace {

using enum ServiceStatus;

const std::string kId = "0123456789ab";
const std::string kPassword = "secret234";

class TakeOverDeskTest : public ServiceTest {
protected:
    ServiceStatus Upload(const std::string& password) {
        return Post(Endpoint::kTakeOverPost,
                    {{"pass", password}, {"uid", kId}, {"savedata", Save(password)}, {"version", "28"}});
    }
    ServiceAnswer Fetch(const std::string& password, const std::string& id = kId) {
        return Get(Endpoint::kTakeOverGet, {{"pass", password}, {"uid", id}, {"version", "28"}});
    }
    ServiceStatus Confirm(const std::string& password) {
        return Post(Endpoint::kTakeOverConfirm, {{"pass", password}, {"uid", kId}, {"complete", "1"}});
    }
    static std::string Fetched(const std::string& password) {
        // The save is compressed again here, so the comparison relies on equal JSON giving equal
        // compressed text.
        return fmt::format(R"([{{"pass":"{}","savedata":"{}","version":28}}])", password, Save(password));
    }
};

TEST_F(TakeOverDeskTest, ASaveCanBeFetchedUntilItIsConfirmed) {
    ASSERT_EQ(Upload(kPassword), Ok);
    // Reopening the service shows that the upload is read back from the database and not from
    // memory.
    Restart();
    EXPECT_EQ(Fetch("wrong2345").text, "null");
    // An id written as a piece of SQL has to be matched as plain text, so it finds nothing.
    EXPECT_EQ(Fetch(kPassword, "' OR 1=1 --").text, "null");
    EXPECT_EQ(Fetch(kPassword).text, Fetched(kPassword));
    EXPECT_EQ(Fetch(kPassword).text, Fetched(kPassword));
    EXPECT_EQ(Confirm(kPassword), Ok);
    EXPECT_EQ(Fetch(kPassword).text, "null");
}

TEST_F(TakeOverDeskTest, AStrangerCanNeitherBlockNorReplaceNorCancelNorLockOut) {
    // `std::exchange` sets the new address and returns the previous one, which lets the test
    // switch callers back and forth.
    const std::string owner = std::exchange(client, "198.51.100.7");
    ASSERT_EQ(Upload("squatter1"), Ok);
    const std::string stranger = std::exchange(client, owner);
    ASSERT_EQ(Upload(kPassword), Ok);

    client = stranger;
    // Starts at 1 because the "squatter1" upload already used one of this address's allowance. The
    // loop uses up the rest, and the next upload is turned down.
    for (int i = 1; i < ServiceLimits{}.takeOverUploads; ++i) ASSERT_EQ(Upload(fmt::format("flood{}", i)), Ok);
    EXPECT_EQ(Upload("onemore23"), TooManyRequests);
    EXPECT_EQ(Confirm("squatter1"), Ok);
    for (int i = 0; i < ServiceLimits{}.wrongGuesses; ++i) EXPECT_EQ(Confirm("wrong2345"), Forbidden);
    // Once the guesses are spent, even the right password is refused from this address, so the
    // owner's save stays unconfirmed and can still be fetched below.
    EXPECT_EQ(Confirm(kPassword), TooManyRequests);

    client = owner;
    EXPECT_EQ(Fetch(kPassword).text, Fetched(kPassword));
}

TEST_F(TakeOverDeskTest, WrongGuessesRunOutWhateverSucceedsBetweenThem) {
    ASSERT_EQ(Upload(kPassword), Ok);
    for (int i = 0; i < ServiceLimits{}.wrongGuesses; ++i) {
        // A new address in every round rules out a limit by address alone. The correct fetch
        // before each wrong one shows that a success does not reset the count.
        client = fmt::format("2001:db8::{}", i);
        ASSERT_EQ(Fetch(kPassword).status, Ok);
        ASSERT_EQ(Fetch("wrong2345").text, "null");
    }
    EXPECT_EQ(Fetch(kPassword).status, TooManyRequests);
    now += ServiceLimits::kSeconds;
    EXPECT_EQ(Fetch(kPassword).text, Fetched(kPassword));
}

TEST_F(TakeOverDeskTest, ThePasswordIsNeitherStoredNorHandedToOthers) {
    ASSERT_EQ(Upload(kPassword), Ok);
    ASSERT_EQ(Post(Endpoint::kProfilePost, Profile(kId, Save(kPassword))), Ok);

    // SQLite may still hold recent writes in the write-ahead log, so both files are searched.
    const std::string stored = folder.Read("server.db") + folder.Read("server.db-wal");
    // Finding the id proves that the search covers the stored data; without it, the two checks
    // below would also pass on empty files.
    ASSERT_TRUE(stored.find(kId) != stored.npos);
    EXPECT_EQ(stored.find(kPassword), stored.npos);
    EXPECT_EQ(stored.find(Save(kPassword)), stored.npos);
    const ServiceAnswer lent = Get(Endpoint::kArenaEnemyGet, {{"uid", "other"}, {"mugenrank", "0"}});
    EXPECT_EQ(Read<ArenaEnemyResponse>(lent).savedata, Save(""));
}

}  // namespace
}  // namespace vask

#include <cstring>
#include <filesystem>

#include "engine/net/HttpTransport.h"
#include "engine/scene/Stage.h"
#include "menus/settings/TakeOverPanel.h"
#include "model/persistence/SaveID.h"
#include "model/persistence/SavePersistence.h"
#include "model/save/Current.h"
#include "protocol/Endpoints.h"
#include "server/GameService.h"
#include "shell/Shell.h"
#include "support/GameTest.h"

namespace vask {
namespace {

namespace fs = std::filesystem;

constexpr char kServer[] = "https://server.test";
constexpr int64_t kFirstDay = 1'800'000'000;
constexpr int64_t kDay = 86'400;

/// Where a take-over is broken off. A kill ends the process, which then neither writes nor hears anything more.
enum class Cut {
    KillBeforeSaving,   ///< At the press, while what it changed is only in memory.
    KillBeforeSending,  ///< When the request is about to leave.
    KillAfterServer,    ///< When the server has done its work, before the answer is back.
    KillOnAnswer,       ///< While the answer is being read.
    KillBeforeWriting,  ///< When the answer has been read and the save is about to be written.
    KillAfterFrame,     ///< At the end of the frame in which the answer arrived.
    KillLater,          ///< Two seconds on, when all should be done.
    Drop,               ///< The connection drops before the request reaches the server.
    LoseAnswer,         ///< The server does the work, but the answer never arrives.
};

enum class Device { Old, New };

/// One point of a take-over and the way it is broken off there.
struct Case {
    const char* name;
    Device device;
    std::string_view path;  ///< The request at which the cut happens; empty for one on the device alone.
    Cut cut;
};

void PrintTo(const Case& point, std::ostream* out) {
    *out << point.name;
}

/// The game's server in this process, for two devices, on a line that can be cut at one chosen request.
class CutLine : public HttpTransport {
public:
    explicit CutLine(GameService& service) : service_(service) {}

    void Arm(const Case& at, std::function<void()> kill) {
        armed_ = at;
        kill_ = std::move(kill);
    }
    void Disarm() { armed_.reset(); }

    /// The process died: from now on it sends nothing and hears nothing.
    void Kill() {
        isDead_ = true;
        if (kill_) std::exchange(kill_, {})();
    }
    void Revive() {
        isDead_ = false;
        killAtFrameEnd_ = false;
        killAtNextWrite_ = false;
        killOnDelivery_.reset();
        writeKillTicket_.reset();
        frameKillTicket_.reset();
    }

    bool isDead() const { return isDead_; }
    bool killsAtFrameEnd() const { return killAtFrameEnd_; }
    bool killsAtNextWrite() const { return killAtNextWrite_; }

    void Send(Ticket ticket, const HttpRequest& request) override {
        const size_t mark = request.url.find('?');
        const std::string path = request.url.substr(std::strlen(kServer), mark - std::strlen(kServer));
        const std::optional<Cut> cut = armed_ && armed_->path == path ? std::optional(armed_->cut) : std::nullopt;
        if (cut) armed_.reset();
        if (isDead_ || cut == Cut::Drop || cut == Cut::KillBeforeSending) {
            if (cut == Cut::KillBeforeSending) Kill();
            return Answer(ticket, HttpResponse::Unreachable("cut off"));
        }

        const bool isPost = request.method == HttpMethod::Post;
        const ServiceAnswer answer =
            service_.Handle({.isPost = isPost,
                             .path = path,
                             .fields = isPost ? EncodeForm(request.form) : request.url.substr(mark + 1),
                             .client = "device"});
        if (cut == Cut::KillAfterServer) Kill();
        if (cut == Cut::LoseAnswer || cut == Cut::KillAfterServer)
            return Answer(ticket, HttpResponse::Unreachable("cut off"));
        if (cut == Cut::KillOnAnswer) killOnDelivery_ = ticket;
        if (cut == Cut::KillAfterFrame) frameKillTicket_ = ticket;
        if (cut == Cut::KillBeforeWriting) writeKillTicket_ = ticket;
        Answer(ticket, HttpResponse::Answered(static_cast<int>(answer.status), answer.text));
    }

    std::vector<Finished> Poll() override {
        if (isDead_) return std::exchange(finished_, {});
        for (const Finished& done : finished_) {
            if (done.ticket == killOnDelivery_) Kill();
            if (done.ticket == frameKillTicket_) killAtFrameEnd_ = true;
            if (done.ticket == writeKillTicket_) killAtNextWrite_ = true;
        }
        return std::exchange(finished_, {});
    }

private:
    void Answer(Ticket ticket, HttpResponse response) { finished_.push_back({ticket, std::move(response)}); }

    GameService& service_;
    std::optional<Case> armed_;
    std::function<void()> kill_;
    bool isDead_ = false;
    bool killAtFrameEnd_ = false;
    bool killAtNextWrite_ = false;
    std::optional<Ticket> killOnDelivery_;
    std::optional<Ticket> frameKillTicket_;
    std::optional<Ticket> writeKillTicket_;
    std::vector<Finished> finished_;
};

/// What a device shows when it is started again.
enum class Start { Plays, HandedOver, Fresh };

std::ostream& operator<<(std::ostream& out, Start start) {
    return out << (start == Start::Plays ? "plays" : start == Start::HandedOver ? "handed over" : "fresh");
}

/// The save goes from the old device to the new one, broken off at one point; afterwards at least one device plays it,
/// or what the player can still do brings it back.
class TakeOverCutTest : public GameTest, public Tracked, public testing::WithParamInterface<Case> {
protected:
    static constexpr int64_t kGold = 24'680;

    void SetUp() override {
        auto opened = GameService::Open({.databaseFile = serverFolder.path() / "server.db",
                                         .passwordRounds = 1'000,
                                         .now = [this] { return now; }});
        ASSERT_TRUE(opened) << opened.error().message;
        service = *std::move(opened);
        line = std::make_shared<CutLine>(*service);
        config.serverAddress = kServer;
        config.engine.httpTransport = line;
        ASSERT_TRUE(GiveTheNewDeviceAnIdOfItsOwn());
        ASSERT_TRUE(RestartWithSave([](SaveData& save) { save.saveSlots[0]._gold = kGold; }));
        ASSERT_TRUE(LogIn());
        id = SaveData::Instance().userId;
    }

    /// As if another save had been played there before, so that a restore has an id file to bring up to date.
    testing::AssertionResult GiveTheNewDeviceAnIdOfItsOwn() {
        config.saveFolder = newDevice.path();
        const auto started = Restart();
        if (!started) return started;
        SaveID::Instance() = {.userId = "earlier00001"};
        SaveID::Instance().Save();
        config.saveFolder = saves.path();
        return testing::AssertionSuccess();
    }

    /// The line is the service's, so the game must go first.
    void TearDown() override {
        driver.reset();
        application.reset();
    }

    /// From home on the old device; leaves the password that the old device then holds.
    testing::AssertionResult HandOver() {
        Hub().takeOverPanel->PanelInit();
        auto pressed = Play("wait 5.1");
        if (pressed && GetParam().cut == Cut::KillBeforeSaving && isArmed) {
            line->Kill();
            isArmed = false;
        }
        if (pressed) pressed = Play("tap transfer");
        if (pressed) FollowFrames();
        password = SaveData::Instance().password;
        return pressed;
    }

    testing::AssertionResult Restore(const std::string& typedPassword) {
        auto played = Play(fmt::format(
            "tap restore\n wait 0.5\n tap userId\n type {}\n tap password\n type {}\n tap load", id, typedPassword));
        if (played) FollowFrames();
        return played;
    }

    /// Two seconds of frames, unless the process dies on the way.
    void FollowFrames() {
        for (int frame = 0; frame < 120 && !line->isDead(); ++frame) {
            application->Step();
            if (line->killsAtFrameEnd()) line->Kill();
        }
        if (isArmed && GetParam().cut == Cut::KillLater) line->Kill();
    }

    void ArmOn(const fs::path& device) {
        isArmed = true;
        SavePersistence::Get().aboutToWrite.Connect(this, [this] {
            if (line->killsAtNextWrite()) line->Kill();
        });
        line->Arm(GetParam(), [this, device] {
            SavePersistence::Get()
                .FinishWrites();  // What was handed to the disk reached it, or the copy would race it.
            fs::remove_all(snapshot.path() / "save");
            fs::copy(device, snapshot.path() / "save", fs::copy_options::recursive);
            killed = device;
        });
    }

    /// A killed device comes back with only what was on its disk when it died.
    void Bury() {
        application.reset();
        driver.reset();
        line->Disarm();
        line->Revive();
        isArmed = false;
        if (killed) {
            fs::remove_all(*killed);
            fs::copy(snapshot.path() / "save", *killed, fs::copy_options::recursive);
        }
    }

    testing::AssertionResult StartOn(const TempFolder& device) {
        config.saveFolder = device.path();
        const auto started = Restart();
        return started ? Play("wait 1") : started;
    }

    Start Observe(const TempFolder& device) {
        EXPECT_TRUE(StartOn(device));
        if (!SaveData::Instance().isKiyakuBool) return Start::Fresh;
        if (SaveData::Instance().isTakeOvered) {
            EXPECT_TRUE(Play("tap start\n tap slot0/play\n until Load\n wait 3"));
            shownPassword = SaveData::Instance().password;
            EXPECT_TRUE(Hub().takeOverPanel->isOpen());
            EXPECT_THAT(ObserveGame().texts, testing::Contains(shownPassword));
            return Start::HandedOver;
        }
        // The title names the account of the save, which is the one a later take-over or a question would need.
        EXPECT_THAT(ObserveGame().texts, testing::Contains("ID: " + SaveData::Instance().userId));
        const bool entered = static_cast<bool>(Play("login 0"));
        return entered && ActiveSceneName() == "Home" && CurrentSlot().gold() == kGold ? Start::Plays : Start::Fresh;
    }

    TempFolder serverFolder;
    TempFolder newDevice;
    TempFolder snapshot;
    std::unique_ptr<GameService> service;
    std::shared_ptr<CutLine> line;
    int64_t now = kFirstDay;
    std::string id;
    std::string password;
    std::string shownPassword;
    std::optional<fs::path> killed;
    bool isArmed = false;
};

TEST_P(TakeOverCutTest, SaveSurvivesACutAtAnyStep) {
    const Case& at = GetParam();
    if (at.device == Device::Old) ArmOn(saves.path());
    ASSERT_TRUE(HandOver());
    if (at.device == Device::New) {
        Bury();
        ASSERT_TRUE(StartOn(newDevice));
        ArmOn(newDevice.path());
        ASSERT_TRUE(Restore(password));
    }
    EXPECT_EQ(killed.has_value(), at.cut != Cut::Drop && at.cut != Cut::LoseAnswer) << "the cut never came";
    Bury();

    const Start old = Observe(saves);
    Start fresh = Observe(newDevice);
    SCOPED_TRACE(testing::Message() << "after the cut the old device " << old << ", the new one " << fresh);
    EXPECT_TRUE(old != Start::Fresh) << "the old device lost the save";

    // What a player does next: hand over again if the old device still plays, then restore with what it shows.
    if (fresh != Start::Plays) {
        if (old == Start::Plays) {
            now += kDay;
            ASSERT_TRUE(StartOn(saves));
            ASSERT_TRUE(LogIn());
            ASSERT_TRUE(HandOver());
            shownPassword = password;
        }
        ASSERT_TRUE(StartOn(newDevice));
        ASSERT_TRUE(Restore(shownPassword));
        fresh = Observe(newDevice);
    }
    EXPECT_EQ(fresh, Start::Plays);
}

using Endpoint::kTakeOverConfirm;
using Endpoint::kTakeOverGet;
using Endpoint::kTakeOverPost;

INSTANTIATE_TEST_SUITE_P(
    EveryStep, TakeOverCutTest,
    testing::Values(
        // The old device: a new password, the count and the day only in memory, then the save, the upload, its
        // answer, and the handed-over flag saved.
        Case{"UploadKilledBeforeSaving", Device::Old, kTakeOverPost, Cut::KillBeforeSaving},
        Case{"UploadKilledWithTheSaveWritten", Device::Old, kTakeOverPost, Cut::KillBeforeSending},
        Case{"UploadKilledOnceSent", Device::Old, kTakeOverPost, Cut::KillAfterServer},
        Case{"UploadKilledReadingTheAnswer", Device::Old, kTakeOverPost, Cut::KillOnAnswer},
        Case{"UploadKilledAfterTheAnswer", Device::Old, kTakeOverPost, Cut::KillAfterFrame},
        Case{"UploadKilledWithTheFlagSaved", Device::Old, kTakeOverPost, Cut::KillLater},
        Case{"UploadDropped", Device::Old, kTakeOverPost, Cut::Drop},
        Case{"UploadAnswerLost", Device::Old, kTakeOverPost, Cut::LoseAnswer},
        // The new device: the fetch, its answer written over the live save, the confirmation, the id file, the save.
        Case{"FetchKilledBeforeSending", Device::New, kTakeOverGet, Cut::KillBeforeSending},
        Case{"FetchKilledOnceAnswered", Device::New, kTakeOverGet, Cut::KillAfterServer},
        Case{"FetchKilledWithTheSaveInMemory", Device::New, kTakeOverGet, Cut::KillOnAnswer},
        Case{"FetchDropped", Device::New, kTakeOverGet, Cut::Drop},
        Case{"FetchAnswerLost", Device::New, kTakeOverGet, Cut::LoseAnswer},
        Case{"ConfirmationKilledBeforeSending", Device::New, kTakeOverConfirm, Cut::KillBeforeSending},
        Case{"ConfirmationKilledOnceReceived", Device::New, kTakeOverConfirm, Cut::KillAfterServer},
        Case{"FetchKilledWithOnlyTheIdFileWritten", Device::New, kTakeOverGet, Cut::KillBeforeWriting},
        Case{"ConfirmationKilledAtTheEndOfItsFrame", Device::New, kTakeOverConfirm, Cut::KillAfterFrame},
        Case{"ConfirmationKilledWithAllSaved", Device::New, kTakeOverConfirm, Cut::KillLater},
        Case{"ConfirmationDropped", Device::New, kTakeOverConfirm, Cut::Drop},
        Case{"ConfirmationAnswerLost", Device::New, kTakeOverConfirm, Cut::LoseAnswer}),
    [](const testing::TestParamInfo<Case>& point) { return std::string(point.param.name); });

}  // namespace
}  // namespace vask

/*
 * Takes each picture from a new Application, started on a save written just before, so that what
 * one exhibit changes does not reach the next. Prepare must come first: it lists the exhibits from
 * a running game and makes the save of a beginner and, out of that, the one at the caps. ShootAll
 * then narrows the list and takes the pictures. Faults in an exhibit are gathered in faults_
 * without stopping the others, and make the final status a failure.
 */
#include "playtest/gallery/Gallery.h"

#include <filesystem>

#include "app/Application.h"
#include "model/persistence/SaveJson.h"
#include "model/save/SaveData.h"
#include "playtest/Login.h"
#include "playtest/gallery/Exhibit.h"
#include "playtest/gallery/FieldClutter.h"
#include "playtest/gallery/MapPicture.h"
#include "playtest/gallery/SampleSaves.h"
#include "playtest/gallery/TextFit.h"

namespace vask {
namespace {

constexpr float kSettleSeconds = 0.6f;

/// Takes the pictures, each in a fresh run of the game.
class Gallery {
public:
    Gallery(ApplicationConfig config, std::string folder) : config_(std::move(config)), folder_(std::move(folder)) {
        // A folder of its own, because RemoveSave deletes the whole of it before each run and at
        // the end.
        config_.saveFolder = folder_ + "/.gallery-save";
        config_.serverAddress.clear();
    }
    ~Gallery() { RemoveSave(); }

    /// Lists the exhibits and makes the two saves.
    Status Prepare() {
        Status made = Run("", [this](Driver&) {
            exhibits_ = AllExhibits();
            SaveData beginner;
            MakeBeginner(beginner);
            newSave_ = WriteSave(beginner);
            return Status();
        });
        if (!made) return made;
        // Needs newSave_ from the run above. Slot 0 is entered before the live save is raised and
        // written out as JSON.
        return Run(newSave_, [this](Driver& driver) {
            if (Status entered = EnterSlot(driver, 0); !entered) return entered;
            RaiseLiveSaveToCaps();
            cappedSave_ = SaveData::GetJson();
            return Status();
        });
    }

    Status ShootAll(std::string_view only) {
        // An empty `only` is found in every name and keeps the whole list; "pet" keeps "pet-fight"
        // and "field-pets" alike.
        std::erase_if(exhibits_,
                      [only](const Exhibit& exhibit) { return exhibit.name.find(only) == std::string::npos; });
        if (exhibits_.empty()) return Fail("no screen or map has \"{}\" in its name", only);
        for (const Exhibit& exhibit : exhibits_) {
            const bool hasSave = exhibit.from != Exhibit::From::FirstRun;
            Shoot(exhibit, exhibit.name, hasSave ? newSave_ : "");
            // So "arena-lobby" gives arena-lobby.png and arena-lobby-caps.png, while a whole map
            // or a first run gives one picture.
            if (hasSave && !exhibit.isWholeMap) Shoot(exhibit, exhibit.name + "-caps", cappedSave_);
        }
        return faults_.empty() ? Status() : Fail("the gallery has faults:{}", faults_);
    }

private:
    void Shoot(const Exhibit& exhibit, const std::string& name, const std::string& save) {
        const Status taken = Run(save, [&](Driver& driver) {
            // Each later step runs only while the status is good, so the first failure is the one
            // recorded.
            Status status = exhibit.from == Exhibit::From::Home ? EnterSlot(driver, 0) : Status();
            if (status) status = driver.Wait(kSettleSeconds);
            if (status) status = exhibit.open(driver);
            if (status) status = driver.Wait(kSettleSeconds);
            if (!status) return status;
            const std::string file = fmt::format("{}/{}.png", folder_, name);
            if (exhibit.isWholeMap) return SaveMapPicture(file);
            // Faults found here do not stop the picture, which is still taken and can show them.
            for (const std::string& fault : FindUnfitTexts()) faults_ += fmt::format("\n  {}: {}", name, fault);
            if (exhibit.isField) {
                for (const std::string& fault : FindFieldClutter()) faults_ += fmt::format("\n  {}: {}", name, fault);
            }
            return driver.Screenshot(file);
        });
        if (!taken) faults_ += fmt::format("\n  {}: {}", name, taken.error().message);
    }

    /// Starts the game on that save, or on none if it is empty.
    Status Run(const std::string& save, const Exhibit::Opener& play) {
        if (Status installed = InstallSave(save); !installed) return installed;
        Application application(config_);
        if (Status started = application.Start(); !started) return started;
        // Declared after the application it drives, and therefore destroyed before it.
        Driver driver(application);
        return play(driver);
    }

    Status InstallSave(const std::string& save) {
        // Cleared even when no save is to be written, or the files of the run before would be
        // found in its place.
        RemoveSave();
        std::error_code error;
        std::filesystem::create_directories(config_.saveFolder, error);
        if (error) return Fail("{}: {}", folder_, error.message());
        FileStore store(config_.saveFolder, SystemDisk());
        return save.empty() ? Status() : SaveFiles(store).Write(save);
    }

    void RemoveSave() {
        // A failure is ignored, as the destructor calls this too and has nobody to report it to.
        std::error_code ignored;
        std::filesystem::remove_all(config_.saveFolder, ignored);
    }

    ApplicationConfig config_;
    std::string folder_;
    Exhibits exhibits_;
    std::string newSave_;
    std::string cappedSave_;
    std::string faults_;
};

}  // namespace

Status RunGallery(ApplicationConfig config, const std::string& folder, std::string_view only) {
    Gallery gallery(std::move(config), folder);
    const Status prepared = gallery.Prepare();
    return prepared ? gallery.ShootAll(only) : prepared;
}

}  // namespace vask

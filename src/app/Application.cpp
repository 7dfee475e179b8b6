/*
 * Builds a run in two stages. The constructor does what cannot fail: it puts a `ServerLink` in
 * front of the engine's transport, registers the components and picks the language. `Start` then
 * does what can, and returns at the first failure.
 */
#include "app/Application.h"

#include "app/AppComponents.h"
#include "app/ServerLink.h"
#include "engine/Scenes.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/Template.h"
#include "engine/scene/Stage.h"
#include "hud/HeaderClock.h"
#include "model/LocalizationManager.h"

namespace vask {
namespace {

constexpr char kFirstScene[] = "Title";
constexpr char kServices[] = "templates/Services";

}  // namespace

// `config_` is declared before `engine_`, so it is filled by the time `InsertInto` reads it. The
// parameter has been moved from by then, so the body must read `config_`.
Application::Application(ApplicationConfig config)
    : config_(std::move(config)), engine_(ServerLink::InsertInto(config_)) {
    HeaderClock::deviceTime = config_.wallClock;
    RegisterAppComponents(ComponentRegistry::Get());
    // The texts are in two languages, and a device in any other reads the English ones.
    if (!LocalizationManager::IsJapanese()) StringTables::Get().SetLanguage("en");
}

Status Application::Start() {
    Result<Settings> settings = Settings::Load();
    if (!settings) return settings.error();
    settings_ = *std::move(settings);
    // An address in the configuration wins over the file's, and must do so before `serverAddress_`
    // takes the result.
    if (!config_.serverAddress.empty()) settings_.serverAddress = config_.serverAddress;
    serverAddress_.Set(settings_.serverAddress);
    webAddresses = settings_.webAddresses;
    decryptor_.emplace(settings_.tableKey);

    if (!persistence_.Start()) return Fail("{}", LocalizationManager::GetCommon("saveFolderInUse", config_.saveFolder));
    if (!InstantiateObject({kServices}, Stage::Get().kept())) return Fail("{}.json did not load", kServices);
    LoadScene(kFirstScene);
    Step();
    // `LoadScene` gives no result here, so the active scene's name after one frame tells whether
    // it worked.
    return ActiveSceneName() == kFirstScene ? Status() : Fail("the scene \"{}\" did not load", kFirstScene);
}

}  // namespace vask

#include "app/Application.h"

#include "app/AppComponents.h"
#include "engine/Scenes.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/scene/Stage.h"
#include "model/accessory/AccessoryEffectRegistry.h"

namespace vask {
namespace {

constexpr char kFirstScene[] = "Home";

}  // namespace

Application::Application(ApplicationConfig config) : config_(std::move(config)), engine_(config_.engine) {
    RegisterAppComponents(ComponentRegistry::Get());
}

Status Application::Start() {
    Result<Settings> settings = Settings::Load();
    if (!settings) return settings.error();
    settings_ = *std::move(settings);
    if (!config_.serverAddress.empty()) settings_.serverAddress = config_.serverAddress;
    if (Status loaded = LoadTables(); !loaded) return loaded;

    persistence_.Start();
    LoadScene(kFirstScene);
    Step();
    return ActiveSceneName() == kFirstScene ? Status() : Fail("the scene \"{}\" did not load", kFirstScene);
}

Status Application::LoadTables() {
    decryptor_.emplace(settings_.tableKey);
    if (Status loaded = resources_.soubiTable.Load(); !loaded) return loaded;
    if (Status loaded = resources_.accessoryTable.Load(); !loaded) return loaded;
    if (Status loaded = resources_.enemyTable.Load(); !loaded) return loaded;
    if (Status loaded = resources_.sozaiTable.Load(); !loaded) return loaded;
    if (Status loaded = resources_.useItemTable.Load(); !loaded) return loaded;
    if (Status loaded = resources_.magicTable.Load(); !loaded) return loaded;
    if (Status loaded = resources_.mapNameTable.Load(); !loaded) return loaded;
    AccessoryEffectRegistry::BuildFrom(resources_.accessoryTable);
    resources_.isLoaded = true;
    return {};
}

}  // namespace vask

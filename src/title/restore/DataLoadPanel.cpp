#include "title/restore/DataLoadPanel.h"

#include "base/text/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "model/persistence/SaveID.h"
#include "model/persistence/SavePersistence.h"
#include "model/save/SaveData.h"
#include "online/BackendMaster.h"
#include "online/ServerAddress.h"
#include "shell/Shell.h"
#include "title/TitleMaster.h"
#include "title/restore/TitleErrorPanel.h"

namespace vask {
namespace {

constexpr int kMaxTries = 4;
constexpr float kRefusalSeconds = 1;

bool IsFull(const TextInput& field) {
    return std::cmp_equal(Utf8Length(field.text()), field.characterLimit);
}

}  // namespace

void DataLoadPanel::PanelInit() {
    Open();
    builtInNote->SetActive(ServerAddress::Get().isBuiltIn());
    inputField->SetText("");
    idInputField->SetText("");
    CheckTextLength();
}

void DataLoadPanel::SelfClose() {
    if (isBusy_) return;
    Panel::SelfClose();
    Play(SystemSound::Close);
}

void DataLoadPanel::CheckTextLength() {
    loadButton->SetInteractable(!isBusy_ && IsFull(*inputField) && IsFull(*idInputField));
}

void DataLoadPanel::SetBusy(bool isBusy) {
    isBusy_ = isBusy;
    closeButton->SetInteractable(!isBusy);
    inputField->SetInteractable(!isBusy);
    idInputField->SetInteractable(!isBusy);
    CheckTextLength();
}

void DataLoadPanel::LoadData() {
    SetBusy(true);
    if (++count > kMaxTries) return CallAfter(kRefusalSeconds, [this] { Fake(); });
    BackendMaster::Instance->GetSaveData({this, &DataLoadPanel::CallBack}, inputField->text(), idInputField->text());
}

void DataLoadPanel::Fake() {
    CallBack(ServerResult::Failed);
}

void DataLoadPanel::CallBack(ServerResult result) {
    if (result != ServerResult::Success) return OpenErrorDialog();
    SaveData::Instance().isTakeOvered = false;
    StartRoutine(CorSave());
}

Routine DataLoadPanel::CorSave() {
    // The id file goes first. Cut off before the save is written, the restore can be repeated and writes it again;
    // after, the title would go on naming the account that was here before, since it mends only a missing id.
    SaveID::Instance().UpdeteFile();
    // The confirmation makes the server forget the save, so until it is on disk the server must keep it.
    if (SavePersistence::Get().SaveImmediate()) BackendMaster::Instance->SendSavedData();
    TitleMaster::Instance->UpdateUserIdText();

    co_await NextFrame();
    co_await NextFrame();
    SetBusy(false);
    SelfClose();
}

void DataLoadPanel::OpenErrorDialog() {
    SetBusy(false);
    errorPanel->Init();
}

void DataLoadPanel::CloseErrorDialog() {
    PanelInit();
    errorPanel->SelfClose();
}

}  // namespace vask

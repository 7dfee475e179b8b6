#include "engine/scene/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Stage.h"

namespace vask {

void Component::SetEnabled(bool isEnabled) {
    isEnabled_ = isEnabled;
    RefreshRunning();
}

std::string Component::TypeName() const {
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = demangled ? demangled.get() : typeid(*this).name();
    return name.substr(name.rfind(':') + 1);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!object_->isShown()) {
        LogError("{} cannot start a routine while \"{}\" is hidden", TypeName(), object_->Path());
        return {};
    }
    return Scheduler::Get().Start(*this, std::move(routine));
}

void Component::CallAfter(float seconds, std::function<void()> call) {
    Scheduler::Get().CallAfter(seconds, {this, std::move(call)});
}

void Component::CancelCalls() {
    Scheduler::Get().CancelCalls(this);
}

void Component::OnFixedUpdate() {
    Stage::Get().updateLists_[kFixedUpdate].RemoveForGood(*this);
}

void Component::OnUpdate() {
    Stage::Get().updateLists_[kUpdate].RemoveForGood(*this);
}

void Component::OnLateUpdate() {
    Stage::Get().updateLists_[kLateUpdate].RemoveForGood(*this);
}

void Component::Create() {
    if (isCreated_ || object_->IsBeingDestroyed()) return;
    isCreated_ = true;
    OnCreate();
}

void Component::RefreshRunning() {
    const bool shouldRun = isCreated_ && isEnabled_ && object_->isShown();
    if (shouldRun == isRunning_ || (shouldRun && object_->IsBeingDestroyed())) return;

    isRunning_ = shouldRun;
    if (shouldRun) {
        Stage::Get().Enlist(*this);
        OnEnable();
    } else {
        Stage::Get().Delist(*this);
        OnDisable();
    }
}

}  // namespace vask

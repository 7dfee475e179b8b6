/*
 * Carries requests from the asking thread to a worker through `waiting_`, and answers back through
 * `answered_`, both guarded by `mutex_`. The counters only grow, and their differences tell how
 * many answers a call may take. `service_` and `now_` are used by the worker alone, so it can
 * answer without holding the lock.
 */
#include "app/BuiltInServer.h"

#include <ctime>
#include <filesystem>
#include <iterator>

#include "base/Log.h"
#include "base/json/JsonWriter.h"
#include "protocol/Endpoints.h"
#include "protocol/ServerRecords.h"

namespace vask {
namespace {

// Puts in the machine's clock when none was given, so that `Ask` can call `now` without testing
// it.
ServiceOptions WithClock(ServiceOptions options) {
    if (!options.now) options.now = [] { return int64_t{std::time(nullptr)}; };
    return options;
}

}  // namespace

BuiltInServer::BuiltInServer(ServiceOptions options)
    : options_(WithClock(std::move(options))), thread_([this] { Run(); }) {}

BuiltInServer::~BuiltInServer() {
    {
        const std::lock_guard lock(mutex_);
        // Set under the lock, so that the worker cannot miss it between testing its condition and
        // going to sleep.
        isStopping_ = true;
    }
    asked_.notify_all();
    thread_.join();
}

void BuiltInServer::Ask(Ticket ticket, ServiceRequest request) {
    {
        const std::lock_guard lock(mutex_);
        // The clock is read here, on the asking thread, so a request that waits in the queue keeps
        // its own time.
        waiting_.push_back({ticket, std::move(request), options_.now()});
        ++askedCount_;
    }
    asked_.notify_all();
}

std::vector<HttpTransport::Finished> BuiltInServer::TakeAnswers() {
    std::unique_lock lock(mutex_);
    // Say two requests are asked before the first call. It finds 0 due, returns nothing and makes
    // 2 due. A third is then asked. The second call waits for 2 answers, takes 2 - 0 = 2 and makes
    // 3 due. The third call takes 3 - 2 = 1.
    const uint64_t due = dueCount_;
    answeredAll_.wait(lock, [&] { return answeredCount_ >= due; });
    const auto end = answered_.begin() + static_cast<ptrdiff_t>(due - takenCount_);
    std::vector<HttpTransport::Finished> taken(std::make_move_iterator(answered_.begin()),
                                               std::make_move_iterator(end));
    answered_.erase(answered_.begin(), end);
    takenCount_ = due;
    dueCount_ = askedCount_;
    return taken;
}

void BuiltInServer::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        asked_.wait(lock, [this] { return !waiting_.empty() || isStopping_; });
        if (waiting_.empty()) return;  // Stopping, with all answered.
        const Question question = std::move(waiting_.front());
        waiting_.pop_front();
        // Unlocked while it answers, so that `Ask` never waits for the database.
        lock.unlock();
        ServiceAnswer answer = Answer(question);
        lock.lock();
        answered_.push_back(
            {question.ticket, HttpResponse::Answered(static_cast<int>(answer.status), std::move(answer.text))});
        ++answeredCount_;
        answeredAll_.notify_all();
    }
}

ServiceAnswer BuiltInServer::Answer(const Question& question) {
    // Must come before the service is opened or used, since the clock it is given returns `now_`.
    now_ = question.askedAt;
    if (!service_) {
        std::error_code reportedByOpen;
        std::filesystem::create_directories(std::filesystem::path(options_.databaseFile).parent_path(), reportedByOpen);
        ServiceOptions options = options_;
        options.now = [this] { return now_; };
        Result<std::unique_ptr<GameService>> opened = GameService::Open(std::move(options));
        if (!opened) {
            LogError("the built-in server cannot start: {}", opened.error().message);
            // `service_` stays null, so the next request tries to open the database again.
            return AnswerWithoutDatabase(question);
        }
        service_ = *std::move(opened);
    }
    return service_->Handle(question.request);
}

/// A damaged database must not lock the player out of a sound save, so the title still gets what it needs.
ServiceAnswer BuiltInServer::AnswerWithoutDatabase(const Question& question) const {
    if (question.request.path == Endpoint::kVersion) return ServiceAnswer::Ok(ToJson(ServerStatus{}));
    if (question.request.path == Endpoint::kTime) return ServiceAnswer::Ok(std::to_string(question.askedAt));
    return {.status = ServiceStatus::Unavailable};
}

}  // namespace vask

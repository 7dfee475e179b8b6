#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/net/HttpTransport.h"
#include "server/GameService.h"

namespace vask {

/// The server inside the game, on a database in the save folder. It answers on a thread of its own, in the order that
/// it was asked: the frame that asks goes on to be drawn and presented while the server reads the save or writes to its
/// database. Each answer is handed over at the second `TakeAnswers` after its asking, never sooner, whatever the
/// thread's pace, so that play goes the same way every time.
class BuiltInServer {
public:
    using Ticket = HttpTransport::Ticket;

    explicit BuiltInServer(ServiceOptions options);

    /// Answers all that it was asked before the thread ends.
    ~BuiltInServer();

    BuiltInServer(const BuiltInServer&) = delete;
    BuiltInServer& operator=(const BuiltInServer&) = delete;

    /// The request is answered as of the time it was asked.
    void Ask(Ticket ticket, ServiceRequest request);

    /// The answers to what was asked before the last call, in the order asked. It waits for any of them still being
    /// worked on, which only a request that takes the server longer than a frame makes it do.
    std::vector<HttpTransport::Finished> TakeAnswers();

private:
    struct Question {
        Ticket ticket = 0;
        ServiceRequest request;
        int64_t askedAt = 0;
    };

    void Run();
    ServiceAnswer Answer(const Question& question);
    ServiceAnswer AnswerWithoutDatabase(const Question& question) const;

    ServiceOptions options_;
    std::unique_ptr<GameService> service_;  ///< The thread's alone; opened by the first request for it.
    int64_t now_ = 0;                       ///< The time of the request in hand, which the service asks for.

    std::mutex mutex_;
    std::condition_variable asked_;
    std::condition_variable answeredAll_;
    std::deque<Question> waiting_;
    std::vector<HttpTransport::Finished> answered_;  ///< Not yet taken, in the order asked.
    uint64_t askedCount_ = 0;
    uint64_t answeredCount_ = 0;
    uint64_t takenCount_ = 0;
    uint64_t dueCount_ = 0;  ///< Those asked before the last `TakeAnswers`, which the next one hands over.
    bool isStopping_ = false;
    std::thread thread_;  ///< Last, so that it starts once the rest is made.
};

}  // namespace vask

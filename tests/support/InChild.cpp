/*
 * Forks the test process, runs the body in the copy and raises its failures again in the parent.
 * In the copy, Forwarder listens to GoogleTest and writes each failure or skip down a pipe as a
 * record. The parent gathers the records with ReadAll, waits for the copy to end, and hands them
 * to Replay.
 */
#include "support/InChild.h"

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>

#include <string>
#include <vector>

namespace vask {
namespace {

/// Each record is a kind letter, the file, the line and the message, each ended by a zero byte.
class Forwarder : public testing::EmptyTestEventListener {
public:
    explicit Forwarder(int pipe) : pipe_(pipe) {}

    void OnTestPartResult(const testing::TestPartResult& result) override {
        if (result.type() == testing::TestPartResult::kSuccess) return;
        const bool isSkip = result.type() == testing::TestPartResult::kSkip;
        std::string record = isSkip ? "S" : "F";
        for (const std::string& part : {std::string(result.file_name() ? result.file_name() : ""),
                                        std::to_string(result.line_number()), std::string(result.message())}) {
            record += '\0' + part;
        }
        record += '\0';
        // A pipe may take part of a record at a time, so the rest is sent in further rounds.
        for (size_t sent = 0; sent < record.size();) {
            const ssize_t size = write(pipe_, record.data() + sent, record.size() - sent);
            if (size <= 0) break;
            sent += static_cast<size_t>(size);
        }
    }

private:
    int pipe_;
};

std::string ReadAll(int pipe) {
    std::string bytes;
    char block[4096];
    while (true) {
        const ssize_t size = read(pipe, block, sizeof block);
        if (size < 0 && errno == EINTR) continue;
        // Zero means that all writing ends are closed; a real error ends the reading as well.
        if (size <= 0) return bytes;
        bytes.append(block, static_cast<size_t>(size));
    }
}

/// Raises here what the copy reported. Gives the reason for a skip, or an empty text.
std::string Replay(const std::string& records) {
    std::vector<std::string> fields;
    for (size_t at = 0, end = 0; (end = records.find('\0', at)) != std::string::npos; at = end + 1) {
        fields.push_back(records.substr(at, end - at));
    }
    std::string skipped;
    // Four fields make a record: "F", "a.cpp", "12", "text" becomes a failure at a.cpp:12. A
    // record cut short at the end is dropped.
    for (size_t kind = 0; kind + 3 < fields.size(); kind += 4) {
        const std::string& message = fields[kind + 3];
        if (fields[kind] == "S") {
            skipped = message;
        } else {
            ADD_FAILURE_AT(fields[kind + 1].c_str(), std::stoi(fields[kind + 2])) << message;
        }
    }
    return skipped;
}

}  // namespace

void RunInChild(const std::function<void()>& body) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ends[0]);
        testing::UnitTest::GetInstance()->listeners().Append(new Forwarder(ends[1]));
        body();
        // Leaves at once, or the copy would go on to run the remaining tests itself.
        _exit(0);
    }
    // While the parent holds this end open, ReadAll would never see the end of the pipe.
    close(ends[1]);
    // Read before waiting: a copy that had filled the pipe would block in write and never exit.
    const std::string records = ReadAll(ends[0]);
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    const std::string skipped = Replay(records);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ADD_FAILURE() << "the forked copy ended with status " << status;
    if (!skipped.empty()) GTEST_SKIP() << skipped;
}

}  // namespace vask

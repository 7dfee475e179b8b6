#pragma once

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Result.h"
#include "support/TempFolder.h"
#include "support/TestCertificate.h"

namespace vask {

class HttpTransport;

/// The real `vaskholm-server` on a free port, with a database and a certificate of its own.
class ServerProcess {
public:
    /// `options` are added to the command line, such as "--idle-seconds=1".
    explicit ServerProcess(std::vector<std::string> options = {}) : options_(std::move(options)) {}
    ~ServerProcess() { Kill(); }

    /// Returns once it listens. After `Kill` it comes back on the same address and database.
    Status Start();

    /// Gives it no chance to tidy up.
    void Kill();

    std::string address() const { return "https://127.0.0.1:" + std::to_string(port_); }
    int port() const { return port_; }
    pid_t process() const { return process_; }
    std::string databaseFile() const { return folder_.path() / "server.db"; }
    std::string certificateFile() const { return certificate_.certificateFile(); }

    /// What all its threads have used since it started.
    double ProcessorSeconds() const;
    /// The most memory that it has held since it started.
    double PeakMebibytes() const;

    /// HTTPS that trusts this server and answers on the next frame, however long that takes, since a test's clock
    /// runs far ahead of the network.
    std::shared_ptr<HttpTransport> MakeTransport() const;

private:
    Status WaitUntilListening();

    std::vector<std::string> options_;
    TempFolder folder_;
    TestCertificate certificate_;
    int port_ = 0;
    pid_t process_ = 0;
};

}  // namespace vask

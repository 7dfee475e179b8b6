#pragma once

#include <string>

namespace vask {

/// A fresh self-signed certificate for 127.0.0.1 and its key, in temporary files that go away with it.
class TestCertificate {
public:
    TestCertificate();
    ~TestCertificate();
    TestCertificate(const TestCertificate&) = delete;
    TestCertificate& operator=(const TestCertificate&) = delete;

    std::string certificateFile() const { return folder_ + "/certificate.pem"; }
    std::string keyFile() const { return folder_ + "/key.pem"; }

private:
    std::string folder_;
};

}  // namespace vask

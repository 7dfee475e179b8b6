/*
 * Makes a self-signed certificate and its key by running the openssl command in a temporary
 * folder, and deletes that folder with the object.
 */
#include "support/TestCertificate.h"

#include <cstdlib>
#include <filesystem>

#include "base/Log.h"

namespace vask {

TestCertificate::TestCertificate() : folder_(std::filesystem::temp_directory_path() / "vaskholm-certificate-XXXXXX") {
    // mkdtemp puts the real name over the XXXXXX inside folder_, so certificateFile() and
    // keyFile() are right only after this call.
    if (!mkdtemp(folder_.data())) Panic("cannot make a folder for the test certificate");
    const std::string command = fmt::format(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -noenc -days 1 -subj /CN=localhost "
        "-addext subjectAltName=IP:127.0.0.1 -out '{}' -keyout '{}' 2>/dev/null",
        certificateFile(), keyFile());
    if (std::system(command.c_str()) != 0) Panic("openssl could not make the test certificate");
}

TestCertificate::~TestCertificate() {
    std::filesystem::remove_all(folder_);
}

}  // namespace vask

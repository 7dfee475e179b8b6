/*
 * Starts the game server from its command line. `main` fills a `ServerOptions` through CLI11, then
 * `Run` opens the service, binds the port and serves until `Serve` returns. Parsing writes
 * straight into the struct, where two sizes are in KiB until `Run` turns them into the bytes of
 * `ServiceLimits`. A failure in `Run` comes back as a `Status`, which `main` logs and turns into
 * the exit code.
 */
#include <CLI/CLI.hpp>
#include <filesystem>

#include "base/store/AssetsFolder.h"
#include "server/GameService.h"
#include "server/HttpsServer.h"

namespace vask {
namespace {

struct ServerOptions {
    ServiceOptions service;
    // Loopback: only the same machine can connect unless --host says otherwise.
    std::string host = "127.0.0.1";
    int port = 0;
    std::string certificateFile;
    std::string keyFile;
    ConnectionLimits connections;
    // Whole KiB, so a default of 1536 bytes would come back from `Run` as 1024.
    int64_t uploadKib = ServiceLimits{}.uploadBytes / 1024;
    size_t largestSaveKib = ServiceLimits{}.largestSave / 1024;
};

// The parser keeps references to these fields, so `options` must stay in place until parsing is
// done.
void AddOptions(CLI::App& parser, ServerOptions& options) {
    parser.add_option("--db", options.service.databaseFile, "The database; made if it is missing")->required();
    parser.add_option("--port", options.port, "0 takes any free port")->required()->check(CLI::Range(0, 65535));
    parser.add_option("--host", options.host, "The address to listen on")->capture_default_str();
    parser.add_option("--cert", options.certificateFile, "The certificate chain (PEM)")->required();
    parser.add_option("--key", options.keyFile, "The certificate's private key (PEM)")->required();
    // Has no range check, because a negative number has a meaning here.
    parser.add_option("--lowest-version", options.service.lowestGameVersion,
                      "The oldest game that may play (123 for 1.2.3); negative announces maintenance");

    ServiceLimits& limits = options.service.limits;
    // Refuses 0 and negative numbers, and shows the default in the help text.
    const auto limit = [&parser](const std::string& name, auto& value, const std::string& help) {
        parser.add_option(name, value, help)->check(CLI::PositiveNumber)->capture_default_str();
    };
    limit("--sockets-per-address", options.connections.perAddress, "Connections open at once from one address");
    limit("--request-seconds", options.connections.requestSeconds,
          "For a request to arrive whole, from its connection or its first byte on, and again for its answer");
    limit("--idle-seconds", options.connections.idleSeconds, "Before a kept-alive connection with no request closes");
    limit("--upload-kib", options.uploadKib,
          "What one address may upload to be kept in ten minutes, at 1 KiB or more each");
    limit("--take-over-uploads", limits.takeOverUploads, "Take-over uploads of one address in ten minutes");
    limit("--wrong-guesses", limits.wrongGuesses, "Wrong take-over passwords of one address in ten minutes");
    limit("--largest-save-kib", options.largestSaveKib, "What an uploaded save may unpack to");
    limit("--saves-at-once", limits.savesAtOnce, "Uploaded saves read side by side; the rest wait their turn");
}

// Starts from the folder of the executable, through Linux's link to it, so the working directory
// does not matter. If the link cannot be read, the search gets an empty path.
std::string AssetsOfThisProgram() {
    std::error_code ignored;
    return FindAssetsFolder(std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path());
}

Status Run(ServerOptions options) {
    // Both conversions must come before `Open`, which is handed the limits: --upload-kib 2 becomes
    // 2048 bytes.
    options.service.limits.uploadBytes = options.uploadKib * 1024;
    options.service.limits.largestSave = options.largestSaveKib * 1024;
    const Result<std::unique_ptr<GameService>> service = GameService::Open(options.service);
    if (!service) return service.error();
    // Declared after `service`, so it is destroyed first and the service outlives it.
    HttpsServer server(**service, options.certificateFile, options.keyFile, options.connections);
    const Result<int> port = server.Bind(options.host, options.port);
    if (!port) return port.error();

    const bool isIpv6 = options.host.find(':') != std::string::npos;  // Its address goes in brackets.
    LogInfo("listening on https://{}:{}", isIpv6 ? "[" + options.host + "]" : options.host, *port);
    return server.Serve();
}

}  // namespace
}  // namespace vask

// NOLINTNEXTLINE(bugprone-exception-escape): the option parser catches its own; what else escapes is out of memory.
int main(int argc, char** argv) {
    vask::ServerOptions options{.service = {.assetsFolder = vask::AssetsOfThisProgram()}};
    CLI::App parser("The Vaskholm game server");
    vask::AddOptions(parser, options);
    // Returns from `main` by itself on a bad option or a request for help, so `Run` is not
    // reached.
    CLI11_PARSE(parser, argc, argv);

    const vask::Status status = vask::Run(options);
    if (!status) vask::LogError("{}", status.error().message);
    return status ? EXIT_SUCCESS : EXIT_FAILURE;
}

/*
 * Runs HTTPS requests through libcurl's multi interface without blocking the caller. Send wraps
 * each request in a Transfer, which owns one easy handle and collects the answer's bytes.
 * Transfers advance only while Poll runs, and Poll also hands over those that have ended. A
 * request that cannot start is reported the same way, by the next Poll.
 */
#include "engine/net/CurlTransport.h"

#include <curl/curl.h>

#include <map>
#include <utility>

namespace vask {
namespace {

/// One request on its way, and as much of the answer as has come.
class Transfer {
public:
    Transfer(CURLM* multi, HttpTransport::Ticket ticket, const HttpRequest& request, const CurlSettings& settings)
        : multi_(multi), ticket_(ticket), maxBytes_(settings.maxAnswerBytes) {
        curl_easy_setopt(handle_, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, "https");
        curl_easy_setopt(handle_, CURLOPT_TIMEOUT_MS, long{settings.timeoutMilliseconds});
        curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle_, CURLOPT_QUICK_EXIT, 1L);  // Giving up must not wait for a stuck name look-up.
        curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(handle_, CURLOPT_WRITEDATA, this);
        if (!settings.caFile.empty()) {
            curl_easy_setopt(handle_, CURLOPT_CAINFO, settings.caFile.c_str());
            // Without this, libcurl could also accept authorities from its default directory.
            curl_easy_setopt(handle_, CURLOPT_CAPATH, nullptr);
        }
        if (request.method == HttpMethod::Post) {
            // The encoded form is a temporary, so libcurl has to copy it. Setting this option also
            // makes the request a POST.
            curl_easy_setopt(handle_, CURLOPT_COPYPOSTFIELDS, EncodeForm(request.form).c_str());
        }
        // The handle joins only after its options are set.
        isStarted_ = curl_multi_add_handle(multi_, handle_) == CURLM_OK;
    }

    // libcurl keeps `this` for Receive, so a transfer must stay at its address.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        // libcurl wants an easy handle out of the multi handle before it is freed.
        curl_multi_remove_handle(multi_, handle_);
        curl_easy_cleanup(handle_);
    }

    CURL* handle() const { return handle_; }
    bool isStarted() const { return isStarted_; }

    // Receive is the only source of a write error here, hence the message about size. An HTTP
    // status such as 404 still counts as an answer. The text is moved out, so this is called once
    // per transfer.
    HttpTransport::Finished Finish(CURLcode code) {
        if (code == CURLE_WRITE_ERROR) return {ticket_, HttpResponse::Unreachable("The answer is too large")};
        if (code != CURLE_OK) return {ticket_, HttpResponse::Unreachable(curl_easy_strerror(code))};
        long status = 0;
        curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
        return {ticket_, HttpResponse::Answered(static_cast<int>(status), std::move(text_))};
    }

private:
    /// Taking fewer bytes than were offered makes libcurl end the transfer.
    static size_t Receive(char* bytes, size_t, size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        // libcurl passes an item size of 1, so `count` is in bytes. With a limit of 10 and 8 bytes
        // held, 2 more fit but 3 end the transfer.
        if (transfer.text_.size() + count > transfer.maxBytes_) return 0;
        transfer.text_.append(bytes, count);
        return count;
    }

    CURLM* multi_;
    CURL* handle_ = curl_easy_init();
    HttpTransport::Ticket ticket_;
    size_t maxBytes_;
    std::string text_;
    bool isStarted_ = false;
};

}  // namespace

/// libcurl itself and every transfer under way.
class CurlTransport::Transfers {
public:
    Transfers() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
    }

    ~Transfers() {
        // Each transfer's destructor still uses `multi_`, so they must go before it does.
        running_.clear();
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }

    void Start(Ticket ticket, const HttpRequest& request, const CurlSettings& settings) {
        auto transfer = std::make_unique<Transfer>(multi_, ticket, request, settings);
        if (transfer->isStarted()) {
            // The handle is read before emplace takes over the pointer, since std::move alone
            // moves nothing.
            running_.emplace(transfer->handle(), std::move(transfer));
        } else {
            finished_.push_back(transfer->Finish(CURLE_FAILED_INIT));
        }
    }

    std::vector<Finished> Poll() {
        int count = 0;
        if (!running_.empty()) curl_multi_perform(multi_, &count);
        while (const CURLMsg* done = curl_multi_info_read(multi_, &count)) {
            // The extracted entry lives until the end of this pass. Its destructor removes the
            // handle, which invalidates `done`, so the result has to be read before that.
            const auto entry = running_.extract(done->easy_handle);
            finished_.push_back(entry.mapped()->Finish(done->data.result));
        }
        return std::exchange(finished_, {});
    }

private:
    CURLM* multi_;
    std::map<CURL*, std::unique_ptr<Transfer>> running_;
    std::vector<Finished> finished_;
};

CurlTransport::CurlTransport(CurlSettings settings) : settings_(std::move(settings)) {}

CurlTransport::~CurlTransport() = default;

void CurlTransport::Send(Ticket ticket, const HttpRequest& request) {
    if (!transfers_) transfers_ = std::make_unique<Transfers>();
    transfers_->Start(ticket, request, settings_);
}

std::vector<HttpTransport::Finished> CurlTransport::Poll() {
    return transfers_ ? transfers_->Poll() : std::vector<Finished>{};
}

}  // namespace vask

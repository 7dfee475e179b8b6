#include <limits>
#include <nlohmann/json.hpp>

#include "base/json/Json.h"

namespace vask {
namespace {

/// Everything that walks a tree recurses, so a stranger's text must not nest without end.
constexpr size_t kMaxDepth = 100;

/// Builds a `Json` from the parser's events, under the names that the parser calls.
class TreeBuilder {
public:
    bool null() { return Put({}); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(int64_t value) { return Put(value); }
    bool number_unsigned(uint64_t value) {
        const bool fits = value <= uint64_t{std::numeric_limits<int64_t>::max()};
        return fits ? Put(static_cast<int64_t>(value)) : Put(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) { return Put(value); }
    bool string(std::string& value) { return Put(std::move(value)); }
    bool binary(nlohmann::json::binary_t&) { return false; }

    bool start_object(size_t) { return Open(Json::Object{}); }
    bool start_array(size_t) { return Open(Json::Array{}); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(std::string& name) {
        open_.back().EditMembers().push_back({name, {}});
        return true;
    }

    bool parse_error(size_t, const std::string&, const std::exception& fault) {
        // What follows "last read" is the text itself, which may be long or secret.
        std::string_view message = fault.what();
        message.remove_prefix(message.find("] ") + 2);
        error = message.substr(0, message.find("; last read"));
        return false;
    }

    Json root;
    std::string error = "nested too deeply";

private:
    bool Put(Json value) {
        if (open_.empty()) {
            root = std::move(value);
        } else if (open_.back().IsArray()) {
            open_.back().Append(std::move(value));
        } else {
            open_.back().EditMembers().back().value = std::move(value);
        }
        return true;
    }

    bool Open(Json container) {
        open_.push_back(std::move(container));
        return open_.size() <= kMaxDepth;
    }

    bool Close() {
        Json container = std::move(open_.back());
        open_.pop_back();
        return Put(std::move(container));
    }

    std::vector<Json> open_;
};

}  // namespace

Result<Json> Json::Parse(std::string_view text) {
    // The parser would take a zero byte for the end and pass over whatever follows it.
    if (const size_t at = text.find('\0'); at != text.npos) return Fail("a zero byte stands at offset {}", at);

    TreeBuilder builder;
    const bool isWellFormed = nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json,
                                                        /*strict=*/true, /*ignore_comments=*/true);
    if (!isWellFormed) return Error{std::move(builder.error)};
    return std::move(builder.root);
}

}  // namespace vask

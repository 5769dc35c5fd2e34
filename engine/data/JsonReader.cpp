#include "engine/data/JsonReader.h"

#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace {
// Builds the tree from the parser's events. Containers collect their members in plain vectors
// and become JSON values once closed, so no member is looked up or copied while the tree grows.
template <class Json>
class TreeBuilder {
public:
    using string_t = typename Json::string_t;
    using binary_t = typename Json::binary_t;

    bool null() { return Put(Json(nullptr)); }
    bool boolean(bool v) { return Put(Json(v)); }
    bool number_integer(typename Json::number_integer_t v) { return Put(Json(v)); }
    bool number_unsigned(typename Json::number_unsigned_t v) { return Put(Json(v)); }
    bool number_float(typename Json::number_float_t v, const string_t&) { return Put(Json(v)); }
    bool string(string_t& v) { return Put(Json(std::move(v))); }
    bool binary(binary_t& v) { return Put(Json::binary(std::move(v))); }

    bool start_object(std::size_t) { return Open(true); }
    bool start_array(std::size_t) { return Open(false); }
    bool key(string_t& k) {
        Frame& f = frames_[depth_ - 1];
        f.pendingKey = std::move(k);
        return true;
    }
    bool end_object() {
        Frame& f = frames_[depth_ - 1];
        Json value(Json::value_t::object);
        auto& members = value.template get_ref<typename Json::object_t&>();
        if constexpr (std::is_same_v<Json, nlohmann::ordered_json>) {
            const size_t dropped = f.MergeRepeatedKeys();
            // The keys are unique now; the vector underneath takes them without a search.
            members.reserve(f.keys.size() - dropped);
            for (size_t i = 0; i < f.keys.size(); ++i)
                if (!f.drop[i]) members.emplace_back(std::move(f.keys[i]), std::move(f.items[i]));
        } else {
            for (size_t i = 0; i < f.keys.size(); ++i)
                members.insert_or_assign(std::move(f.keys[i]), std::move(f.items[i]));
        }
        return Close(std::move(value));
    }
    bool end_array() {
        Frame& f = frames_[depth_ - 1];
        Json value(Json::value_t::array);
        auto& elements = value.template get_ref<typename Json::array_t&>();
        elements = std::move(f.items);
        return Close(std::move(value));
    }

    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& ex) {
        error_ = ex.what();
        return false;
    }

    Json& root() { return root_; }
    const std::string& error() const { return error_; }

private:
    // Objects this small find their repeated keys faster by comparing every pair than by sorting.
    static constexpr size_t kScanLimit = 8;

    struct Frame {
        bool isObject = false;
        std::vector<Json> items;  // elements, or member values beside their keys
        std::vector<string_t> keys;
        string_t pendingKey;
        std::vector<char> drop;  // keys merged into an earlier copy of themselves
        std::vector<size_t> order;

        void Reset(bool object) {
            isObject = object;
            items.clear();
            keys.clear();
        }
        void Add(Json value) {
            if (isObject) keys.push_back(std::move(pendingKey));
            items.push_back(std::move(value));
        }
        // A repeated key keeps its first place and takes its last value; the later copies are
        // marked in drop. Sorting, not hashing, so no choice of keys makes this slow. Returns how
        // many were dropped.
        size_t MergeRepeatedKeys() {
            const size_t n = keys.size();
            drop.assign(n, 0);
            size_t dropped = 0;
            auto merge = [&](size_t first, size_t later) {
                items[first] = std::move(items[later]);
                drop[later] = 1;
                ++dropped;
            };
            if (n <= kScanLimit) {
                for (size_t i = 1; i < n; ++i) {
                    for (size_t j = 0; j < i; ++j) {
                        if (!drop[j] && keys[j] == keys[i]) {
                            merge(j, i);
                            break;
                        }
                    }
                }
                return dropped;
            }
            order.resize(n);
            for (size_t i = 0; i < n; ++i) order[i] = i;
            std::stable_sort(order.begin(), order.end(),
                             [&](size_t a, size_t b) { return keys[a] < keys[b]; });
            for (size_t run = 0; run < n;) {
                size_t next = run + 1;
                for (; next < n && keys[order[next]] == keys[order[run]]; ++next)
                    merge(order[run], order[next]);
                run = next;
            }
            return dropped;
        }
    };
    static_assert(std::is_nothrow_move_constructible_v<Frame>);

    bool Open(bool object) {
        if (depth_ >= JsonReader::kMaxDepth) {
            error_ = "nested deeper than " + std::to_string(JsonReader::kMaxDepth) + " levels";
            return false;
        }
        // Frames are kept for reuse, so their vectors keep their capacity between containers.
        if (frames_.size() == depth_) frames_.emplace_back();
        frames_[depth_++].Reset(object);
        return true;
    }
    bool Close(Json value) {
        --depth_;
        frames_[depth_].Reset(false);
        return Put(std::move(value));
    }
    bool Put(Json value) {
        if (depth_ == 0) {
            root_ = std::move(value);
        } else {
            frames_[depth_ - 1].Add(std::move(value));
        }
        return true;
    }

    std::vector<Frame> frames_;
    size_t depth_ = 0;
    Json root_;
    std::string error_;
};

template <class Json>
bool ReadTree(std::string_view text, Json& out, std::string* error) {
    TreeBuilder<Json> builder;
    if (!Json::sax_parse(text.begin(), text.end(), &builder)) {
        if (error) *error = builder.error().empty() ? "not JSON" : builder.error();
        return false;
    }
    out = std::move(builder.root());
    return true;
}
}  // namespace

bool JsonReader::Read(std::string_view text, nlohmann::ordered_json& out, std::string* error) {
    return ReadTree(text, out, error);
}

bool JsonReader::Read(std::string_view text, nlohmann::json& out, std::string* error) {
    return ReadTree(text, out, error);
}

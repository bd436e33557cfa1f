#pragma once

#include "engine/util/JsonTextError.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Tarnwick::Engine {

// The one way outside JSON text (content, the store file, pointer scripts, touch recordings,
// board texts) becomes a document. The parser builds the document through a SAX handler that
// refuses nesting deeper than a limit before anything deeper exists, so no later walk over the
// document (reading, copying, comparing, printing) can run out of stack. Every fault is a
// JsonTextError naming the JSON path it happened at.
class JsonText {
public:
    // Deep enough for every document the game writes; content nests at most about a dozen.
    static constexpr std::size_t MaxDepth = 256;

    // Parses `text` into a document of type `Json` (nlohmann::json, ordered_json, or another
    // basic_json). Throws JsonTextError.
    template <class Json>
    static Json Parse(std::string_view text, std::size_t maxDepth = MaxDepth);

    // A short text of `value` for error messages: at most about `maxLength` characters, cut with
    // "...", and never walking deeper than a few levels, however large the value.
    template <class Json>
    static std::string Excerpt(const Json& value, std::size_t maxLength = 60);

private:
    template <class Json>
    class DepthBoundedSax;

    template <class Json>
    static void AppendExcerpt(const Json& value, std::string& out, std::size_t maxLength, int depth);

    static std::string PointerToken(std::string_view key);
};

template <class Json>
class JsonText::DepthBoundedSax {
public:
    using number_integer_t = typename Json::number_integer_t;
    using number_unsigned_t = typename Json::number_unsigned_t;
    using number_float_t = typename Json::number_float_t;
    using string_t = typename Json::string_t;
    using binary_t = typename Json::binary_t;

    DepthBoundedSax(Json& root, std::size_t maxDepth) : _dom(root, true), _maxDepth(maxDepth) {}

    bool null() { return Scalar(), _dom.null(); }
    bool boolean(bool value) { return Scalar(), _dom.boolean(value); }
    bool number_integer(number_integer_t value) { return Scalar(), _dom.number_integer(value); }
    bool number_unsigned(number_unsigned_t value) { return Scalar(), _dom.number_unsigned(value); }
    bool number_float(number_float_t value, const string_t& text) { return Scalar(), _dom.number_float(value, text); }
    bool string(string_t& value) { return Scalar(), _dom.string(value); }
    bool binary(binary_t& value) { return Scalar(), _dom.binary(value); }
    bool start_object(std::size_t size) { return Open(false), _dom.start_object(size); }
    bool key(string_t& name)
    {
        _frames.back().key = name;
        _frames.back().busy = true;
        return _dom.key(name);
    }
    bool end_object() { return Close(), _dom.end_object(); }
    bool start_array(std::size_t size) { return Open(true), _dom.start_array(size); }
    bool end_array() { return Close(), _dom.end_array(); }
    template <class Exception>
    bool parse_error(std::size_t position, const std::string&, const Exception& fault)
    {
        // nlohmann's ids from 400 on are its out-of-range faults (a number too large for its type).
        constexpr int kFirstOutOfRangeId = 400;
        throw JsonTextError(fault.id >= kFirstOutOfRangeId ? JsonTextError::Kind::NumberOutOfRange
                                                           : JsonTextError::Kind::Malformed,
                            fault.what(), Path(), position);
    }

private:
    // One open array or object: how many elements began (arrays), the last key (objects), and
    // whether an element or member value is being read now.
    struct Frame {
        bool array = false;
        std::size_t count = 0;
        string_t key;
        bool busy = false;
    };

    // A value begins: in an array it is the next element.
    void Begin()
    {
        if (!_frames.empty() && _frames.back().array) {
            ++_frames.back().count;
        }
        if (!_frames.empty()) {
            _frames.back().busy = true;
        }
    }

    // The value just read is complete.
    void End()
    {
        if (!_frames.empty()) {
            _frames.back().busy = false;
        }
    }

    void Scalar()
    {
        Begin();
        End();
    }

    void Open(bool array)
    {
        Begin();
        if (_frames.size() >= _maxDepth) {
            throw JsonTextError(JsonTextError::Kind::TooDeep,
                                "the JSON nests deeper than " + std::to_string(_maxDepth) + " levels", Path(), 0);
        }
        _frames.push_back(Frame{array, 0, string_t(), false});
    }

    void Close()
    {
        _frames.pop_back();
        End();
    }

    // Where the reading is: the elements and members being read, and after a complete element
    // of an array the index of the next one.
    std::string Path() const
    {
        std::string path;
        for (const Frame& frame : _frames) {
            if (frame.array) {
                path += "/" + std::to_string(frame.busy ? frame.count - 1 : frame.count);
            } else if (frame.busy) {
                path += "/" + PointerToken(frame.key);
            }
        }
        return path;
    }

    nlohmann::detail::json_sax_dom_parser<Json> _dom;
    std::size_t _maxDepth;
    std::vector<Frame> _frames;
};

template <class Json>
Json JsonText::Parse(std::string_view text, std::size_t maxDepth)
{
    Json root;
    DepthBoundedSax<Json> sax(root, maxDepth);
    try {
        Json::sax_parse(text.begin(), text.end(), &sax);
    } catch (const typename Json::exception& fault) {
        // The document builder's own faults (none are expected once the parser has accepted the text).
        throw JsonTextError(JsonTextError::Kind::Malformed, fault.what(), std::string(), 0);
    }
    return root;
}

template <class Json>
std::string JsonText::Excerpt(const Json& value, std::size_t maxLength)
{
    std::string out;
    AppendExcerpt(value, out, maxLength, 0);
    if (out.size() > maxLength) {
        out.resize(maxLength);
        out += "...";
    }
    return out;
}

template <class Json>
void JsonText::AppendExcerpt(const Json& value, std::string& out, std::size_t maxLength, int depth)
{
    constexpr int kMaxExcerptDepth = 8;
    if (out.size() > maxLength) {
        return;
    }
    if (value.is_string()) {
        const auto& text = value.template get_ref<const typename Json::string_t&>();
        out += Json(text.substr(0, maxLength + 1)).dump(-1, ' ', false, Json::error_handler_t::replace);
        return;
    }
    if (!value.is_structured()) {
        out += value.dump();
        return;
    }
    const bool object = value.is_object();
    out += object ? '{' : '[';
    if (depth >= kMaxExcerptDepth && !value.empty()) {
        out += "...";
    } else {
        bool first = true;
        for (auto item = value.begin(); item != value.end() && out.size() <= maxLength; ++item) {
            out += first ? "" : ", ";
            first = false;
            if (object) {
                out += Json(item.key()).dump(-1, ' ', false, Json::error_handler_t::replace) + ": ";
            }
            AppendExcerpt(item.value(), out, maxLength, depth + 1);
        }
    }
    out += object ? '}' : ']';
}

} // namespace Tarnwick::Engine

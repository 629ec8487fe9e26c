// Parsing JSON texts through the library's event interface, so that keys given twice are caught
// and every value's place in the text is known for the positions of error messages.

#include <fmt/format.h>

#include <iterator>
#include <limits>

#include "engine/json/nesting.hpp"
#include "engine/json/read.hpp"
#include "engine/text/unicode.hpp"

namespace bt::json {
namespace {

// Reads a text byte by byte and tells how far the parser has read.
struct CountingIterator {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    const char* at = nullptr;
    // Shared by every copy of the iterator: the parser works on copies of its own, and through
    // this pointer their progress still reaches the Builder.
    const char** furthest = nullptr;

    reference operator*() const { return *at; }
    CountingIterator& operator++() {
        ++at;
        // The mark only moves forward, so a copy that lags behind cannot take it back.
        if (at > *furthest) *furthest = at;
        return *this;
    }
    CountingIterator operator++(int) {
        CountingIterator old = *this;
        // Goes through the other increment so that the mark is kept up here too.
        ++*this;
        return old;
    }
    bool operator==(const CountingIterator& other) const { return at == other.at; }
};

std::string as_utf8(std::string_view bytes) {
    if (text::is_valid_utf8(bytes)) return std::string(bytes);
    std::string out;
    for (std::size_t pos = 0; pos < bytes.size();) text::append_utf8(out, text::next_code_point(bytes, pos));
    return out;
}

// Tells whether a byte can belong to a JSON number. It does not check the number's form, which the
// parser has done by the time this is asked.
bool is_number_byte(char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-';
}

// Builds the value from the parser's events, refusing a key given twice in one object.
class Builder : public nlohmann::json_sax<Json> {
public:
    // The furthest pointer must be the one the iterators write to, and it must point into text,
    // since offsets are taken as the distance between them. Null positions means none are
    // recorded.
    Builder(std::string_view text, const char** furthest, Positions* positions, std::size_t max_values)
        : text_(text), furthest_(furthest), positions_(positions), max_values_(max_values) {}

    // The handlers return true to let the parser go on; every refusal leaves as a ReadError
    // instead. The flag passed to scalar marks numbers, whose end needs a correction.
    bool null() override { return scalar(Json(nullptr), false); }
    bool boolean(bool v) override { return scalar(Json(v), false); }
    bool number_integer(number_integer_t v) override { return scalar(Json(v), true); }
    bool number_unsigned(number_unsigned_t v) override { return scalar(Json(v), true); }
    bool number_float(number_float_t v, const string_t&) override { return scalar(Json(v), true); }
    bool string(string_t& v) override { return scalar(Json(std::move(v)), false); }
    bool binary(binary_t& v) override { return scalar(Json::binary(std::move(v)), false); }

    bool start_object(std::size_t) override { return open(Json::object()); }
    bool start_array(std::size_t) override { return open(Json::array()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool key(string_t& k) override {
        Json& object = *stack_.back();
        // When this event comes, the last byte read is the key's closing quote. In {"a":1,"a":2}
        // the second key ends at offset 9, so the duplicate is reported at column 10. Keys are
        // compared after their escapes are decoded.
        const std::size_t key_end = read_so_far() - 1;
        if (object.contains(k)) throw ReadError(at_position(fmt::format("duplicate field `{}`", k), text_, key_end));
        pending_key_ = k;
        pending_key_end_ = key_end;
        return true;
    }

    bool parse_error(std::size_t byte, const std::string&, const nlohmann::detail::exception& ex) override {
        // The library's text reads "[json.exception.parse_error.N] parse error at line L, column C: what".
        // It quotes the bytes last read, which need not be UTF-8: those that are not read as U+FFFD, so
        // the message can itself be written as JSON.
        std::string what = ex.what();
        // Cuts the library's prefix with its own line and column, because at_position adds the
        // position in this reader's form.
        if (const auto colon = what.find(": "); colon != std::string::npos) what = what.substr(colon + 2);
        // The library counts the bytes read from 1 while at_position takes an offset from 0, hence
        // the step back; a count of 0 stays at the start.
        throw ReadError(at_position(as_utf8(what), text_, byte == 0 ? 0 : byte - 1));
    }

    Json result;
    std::size_t value_end = 0;  // last byte of the whole value

private:
    // Counts the bytes taken from the text, so the last byte read is at this count minus one.
    std::size_t read_so_far() const { return static_cast<std::size_t>(*furthest_ - text_.data()); }

    // Where the next value goes, with its path recorded for positions.
    Json& place(Json value, std::size_t start) {
        // Containers count as values too: [1,2] is three. The check comes before the value is
        // stored, so a limit of 3 admits that text and a limit of 2 refuses it at the second
        // number.
        if (values_ == max_values_) {
            throw ReadError(at_position(fmt::format("more than {} values", max_values_), text_, start));
        }
        ++values_;
        Json* slot = nullptr;
        if (stack_.empty()) {
            result = std::move(value);
            slot = &result;
        } else if (stack_.back()->is_array()) {
            // The array's size before the append is the index the new element will have.
            path_.push_back(std::to_string(stack_.back()->size()));
            stack_.back()->push_back(std::move(value));
            slot = &stack_.back()->back();
        } else {
            path_.push_back(pending_key_);
            slot = &(*stack_.back())[pending_key_];
            *slot = std::move(value);
        }
        // The end is set to the start for now; set_end puts in the real one when the value is
        // left. A scalar is placed with its last byte as both.
        if (positions_ != nullptr) positions_->record(path_, {start, start, pending_key_end_});
        return *slot;
    }

    // Leaves the value just placed: its path segment goes.
    void leave(std::size_t end) {
        // Must come before the pop, while the path still names the value being left.
        if (positions_ != nullptr) positions_->set_end(path_, end);
        if (!path_.empty()) path_.pop_back();
        value_end = end;
    }

    bool scalar(Json value, bool number) {
        // In [12,3] the comma has been read when 12 is reported, so the last byte read is offset 3
        // and the end steps back to 2. In the text 12 alone the last byte read is the digit itself
        // and stays.
        std::size_t end = read_so_far() - 1;
        // A number is read one byte past its end unless it ends the text.
        if (number && end > 0 && !is_number_byte(text_[end])) --end;
        const bool nested = !stack_.empty();
        place(std::move(value), end);
        if (nested)
            leave(end);
        else
            value_end = end;
        return true;
    }

    bool open(Json container) {
        const std::size_t start = read_so_far() - 1;
        const bool nested = !stack_.empty();
        Json& slot = place(std::move(container), start);
        // The pointer stays good while the container is open: its parent takes no further element
        // until this one is closed, so nothing moves it.
        stack_.push_back(&slot);
        nested_.push_back(nested);
        return true;
    }

    bool close() {
        const std::size_t end = read_so_far() - 1;
        stack_.pop_back();
        const bool nested = nested_.back();
        nested_.pop_back();
        if (nested) {
            leave(end);
        } else {
            // The outermost value has an empty path, so there is no segment to drop and only its
            // end is stored.
            if (positions_ != nullptr) positions_->set_end(path_, end);
            value_end = end;
        }
        return true;
    }

    std::string_view text_;
    const char** furthest_;
    Positions* positions_;
    // The containers still open, innermost last; a new value goes into the last one.
    std::vector<Json*> stack_;
    // Runs in step with stack_: for each open container, whether it lies inside another and so has
    // a path segment to drop on closing.
    std::vector<bool> nested_;
    // The keys and indexes that lead from the outermost value to the one being read.
    std::vector<std::string> path_;
    std::string pending_key_;
    std::size_t pending_key_end_ = 0;
    std::size_t max_values_;
    std::size_t values_ = 0;
};

bool is_json_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

ParsedText parse_text(std::string_view text, bool with_positions,
                      std::size_t max_values = std::numeric_limits<std::size_t>::max()) {
    // Runs before the parser, so a text nested too deeply is refused before anything is built from
    // it.
    check_nesting(text);
    ParsedText parsed;
    const char* furthest = text.data();
    Builder builder(text, &furthest, with_positions ? &parsed.positions : nullptr, max_values);
    CountingIterator first{text.data(), &furthest};
    CountingIterator last{text.data() + text.size(), &furthest};
    // Not strict, so the parser stops after the first value and the loop below reports what
    // follows in this reader's words. The result needs no look, since the Builder throws on every
    // failure.
    Json::sax_parse(first, last, &builder, nlohmann::detail::input_format_t::json, /*strict=*/false);
    // Only white space may follow the value.
    for (std::size_t i = builder.value_end + 1; i < text.size(); ++i) {
        // For "[1] x" the value ends at offset 2, the space at 3 passes and the x at 4 is reported
        // at column 5.
        if (!is_json_space(text[i])) throw ReadError(at_position("trailing characters", text, i));
    }
    parsed.value = std::move(builder.result);
    return parsed;
}

}  // namespace

std::string at_position(std::string_view message, std::string_view text, std::size_t offset) {
    if (!text.empty() && offset >= text.size()) offset = text.size() - 1;
    std::size_t line = 1;
    std::size_t line_start = 0;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            line_start = i + 1;
        }
    }
    const std::size_t column = text.empty() ? 0 : offset - line_start + 1;
    return fmt::format("{} at line {} column {}", message, line, column);
}

// Joins the path into one map key. Escaping the slash keeps the single segment "a/b" ("/a~1b")
// apart from the two segments "a" and "b" ("/a/b"), and escaping the tilde keeps a segment that
// already holds "~1" apart from both.
std::string Positions::key(const std::vector<std::string>& path) {
    std::string out;
    for (const std::string& segment : path) {
        out += '/';
        for (char c : segment) {
            if (c == '~')
                out += "~0";
            else if (c == '/')
                out += "~1";
            else
                out += c;
        }
    }
    return out;
}

void Positions::record(const std::vector<std::string>& path, Span span) { spans_[key(path)] = span; }

void Positions::set_end(const std::vector<std::string>& path, std::size_t end) { spans_[key(path)].end = end; }

// Gives none when no value was recorded at the error's path; the caller then has to choose a place
// itself.
std::optional<std::size_t> Positions::offset_of(const ReadError& error) const {
    const auto it = spans_.find(key(error.path));
    if (it == spans_.end()) return std::nullopt;
    const Span& span = it->second;
    switch (error.spot) {
    case Spot::close: return span.end;
    case Spot::key: return span.key_end;
    case Spot::extra: return span.start;
    case Spot::value: return span.start == span.end ? span.end : span.start;
    }
    return std::nullopt;
}

ReadError located(const ReadError& error, const ParsedText& parsed, std::string_view text) {
    std::string message = error.what();
    if (error.spot == Spot::extra) message = "trailing characters";  // a text names an element too many so
    // An error whose path is not in the text is placed at the last byte.
    const std::size_t offset = parsed.positions.offset_of(error).value_or(text.empty() ? 0 : text.size() - 1);
    ReadError out(at_position(message, text, offset), error.spot);
    // The new error starts without the path, so it is carried over for callers that still need to
    // know which value was meant.
    out.path = error.path;
    return out;
}

// Brackets inside strings do not count, so the scan follows quotes and escapes. With a limit of 2,
// "[[" passes and a third opening bracket throws at its own place. The form of the text is not
// checked here; that is left to the parser.
void check_nesting(std::string_view text, std::size_t limit) {
    std::size_t depth = 0;
    bool in_string = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (in_string) {
            if (c == '\\')
                ++i;  // the escaped byte is text, a quote included
            else if (c == '"')
                in_string = false;
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) {
                throw ReadError(at_position(fmt::format("nesting deeper than {} levels", limit), text, i));
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
}

void check_nesting(std::string_view text) { check_nesting(text, kMaxNesting); }

// Answers none for a text that is nested too deeply or is not JSON, and tells no reason. It does
// not go through the Builder, so a key given twice is not refused here.
std::optional<Json> parse_lenient(std::string_view text) {
    try {
        check_nesting(text);
    } catch (const ReadError&) {
        return std::nullopt;
    }
    Json value = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

ParsedText parse_with_positions(std::string_view text) { return parse_text(text, true); }

// Records no positions, which spares a map entry for each value; use parse_with_positions when
// later errors are to be placed with located.
Json parse(std::string_view text) { return parse_text(text, false).value; }

Json parse(std::string_view text, std::size_t max_values) { return parse_text(text, false, max_values).value; }

}  // namespace bt::json

#include "engine/universe/csv.hpp"

#include "engine/text/unicode.hpp"

namespace bt {

std::string CsvRow::cell(std::size_t column) const {
    if (column >= fields.size()) return {};
    const std::string_view field = fields[column];
    const std::size_t inside = column < quoted.size() ? quoted[column] : 0;
    const std::string_view rest = text::trim(field.substr(inside));
    if (inside == 0) return std::string(rest);
    // What stood inside quotes is kept whole; white space after the closing quote is not.
    const std::size_t end = rest.empty() ? inside : static_cast<std::size_t>(rest.end() - field.begin());
    return std::string(field.substr(0, end));
}

namespace {

// Whether the text has white space at either end, which a reader trims from a cell outside quotes.
bool has_outer_space(std::string_view text) { return text::trim(text).size() != text.size(); }

struct RowBuilder {
    std::vector<CsvRow> rows;
    CsvRow row;
    std::string field;
    std::size_t kept = 0;  // the field's bytes up to its last closing quote

    void end_field() {
        row.fields.push_back(std::move(field));
        row.quoted.push_back(kept);
        field.clear();
        kept = 0;
    }

    // Ends the row at a line feed or at the end of the text; `next_line` is where the next row begins.
    void end_row(std::size_t next_line) {
        const bool blank = row.fields.empty() && text::is_blank(field);
        if (blank) {
            field.clear();
            kept = 0;
        } else {
            end_field();
            rows.push_back(std::move(row));
            row.fields.clear();
            row.quoted.clear();
        }
        row.line = next_line;
    }
};

}  // namespace

std::vector<CsvRow> parse_csv(std::string_view text, std::size_t max_rows) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    RowBuilder b;
    std::size_t line = 1;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"') {
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    b.field += '"';
                    ++i;
                    continue;
                }
                quoted = false;
                b.kept = b.field.size();
                if (i + 1 == text.size()) break;
                continue;  // the next character is read outside quotes
            }
            if (c == '\n') ++line;
            b.field += c;
            continue;
        }
        switch (c) {
        case '\n':
            ++line;
            b.end_row(line);
            if (b.rows.size() >= max_rows) return std::move(b.rows);
            break;
        case '\r': break;
        case ',': b.end_field(); break;
        case '"':
            if (text::is_blank(b.field)) {
                b.field.clear();
                quoted = true;
            } else {
                b.field += c;
            }
            break;
        default: b.field += c;
        }
    }
    if (quoted) b.kept = b.field.size();  // an unterminated quote keeps the rest of the text as it is
    if ((!b.field.empty() || !b.row.fields.empty()) && b.rows.size() < max_rows) b.end_row(line);
    return std::move(b.rows);
}

std::string csv_line(const std::vector<std::string_view>& fields) {
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) out += ',';
        const std::string_view f = fields[i];
        if (f.find_first_of(",\"\n\r") == std::string_view::npos && !has_outer_space(f)) {
            out += f;
            continue;
        }
        out += '"';
        for (char c : f) {
            if (c == '"') out += '"';
            out += c;
        }
        out += '"';
    }
    out += '\n';
    return out;
}

}  // namespace bt

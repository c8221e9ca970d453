/*
 * Holds the out-of-line half of Value: text storage, the conversions between kinds, and the
 * helpers that write numbers, texts and Booleans as statement literals. setText picks inline or
 * heap storage from the size it has just recorded. Every numeric reading of a text goes through
 * parseNumber, and a true Boolean reads as -1 wherever it becomes a number. formatReal and
 * parseNumber form a pair, and neither depends on the locale.
 */
#include "platform/db/Value.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <strings.h>

namespace db {

Value Value::boolean(bool v) {
    Value out;
    out.kind_ = Kind::Boolean;
    out.int_ = v ? 1 : 0;
    return out;
}

void Value::setText(std::string_view text) {
    kind_ = Kind::Text;
    size_ = static_cast<uint32_t>(text.size());
    char* to = inline_;
    // textOnHeap reads kind_ and size_, so both are set first. With eight inline bytes, a 7-byte
    // text plus its NUL stays inline, while an 8-byte text takes a 9-byte block of its own.
    if (textOnHeap()) {
        heap_ = new char[text.size() + 1];
        to = heap_;
    }
    if (!text.empty()) std::memcpy(to, text.data(), text.size());
    to[text.size()] = '\0';
}

bool parseNumber(std::string_view text, double& out) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    if (text.empty()) return false;
    // from_chars refuses a leading plus, so one is skipped. The whole rest must then parse, so
    // "12abc" and "1 2" are no numbers.
    if (text.front() == '+') text.remove_prefix(1);
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

int64_t Value::otherToInt() const {
    switch (kind_) {
        case Kind::Null: return 0;
        case Kind::Integer: return int_;
        case Kind::Boolean: return int_ ? -1 : 0;
        // llround rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3.
        case Kind::Real: return static_cast<int64_t>(std::llround(real_));
        case Kind::Text: {
            if (strcasecmp(text(), "true") == 0) return -1;
            double d = 0;
            return parseNumber(textView(), d) ? static_cast<int64_t>(std::llround(d)) : 0;
        }
    }
    return 0;
}

double Value::toDouble() const {
    switch (kind_) {
        case Kind::Null: return 0;
        case Kind::Integer: return static_cast<double>(int_);
        case Kind::Boolean: return int_ ? -1 : 0;
        case Kind::Real: return real_;
        case Kind::Text: {
            double d = 0;
            // The number is tried first, so "1" reads 1; only a non-numeric "true", in any case,
            // reads -1.
            return parseNumber(textView(), d) ? d : (strcasecmp(text(), "true") == 0 ? -1 : 0);
        }
    }
    return 0;
}

std::string Value::toString() const {
    switch (kind_) {
        case Kind::Null: return {};
        case Kind::Integer: return std::to_string(int_);
        case Kind::Boolean: return int_ ? "True" : "False";
        case Kind::Real: return formatReal(real_);
        case Kind::Text: return std::string(textView());
    }
    return {};
}

bool Value::toBool() const {
    if (kind_ == Kind::Text) {
        if (strcasecmp(text(), "true") == 0) return true;
        double d = 0;
        return parseNumber(textView(), d) && d != 0;
    }
    return toDouble() != 0;
}

bool Value::otherEquals(const Value& o) const {
    if (kind_ != o.kind_) return false;
    switch (kind_) {
        case Kind::Null: return true;
        // A Boolean true and the integer 1 are unequal here, because the kinds are compared first.
        case Kind::Integer: case Kind::Boolean: return int_ == o.int_;
        case Kind::Real: return real_ == o.real_;
        case Kind::Text: return textView() == o.textView();
    }
    return false;
}

std::string formatReal(double v) {
    if (!std::isfinite(v)) return "0";
    if (v == 0) return "0";
    char buf[64];
    // %.15g is locale-dependent only for the separator; to_chars never is.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
    if (ec != std::errc()) return "0";
    std::string s(buf, end);
    // Statements take plain decimals: expand an exponent the general format chose.
    if (s.find('e') != std::string::npos) {
        auto [e2, ec2] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 15);
        if (ec2 != std::errc()) return s;
        std::string f(buf, e2);
        // Keep at most 15 significant digits: trim trailing zeros of the fraction.
        if (f.find('.') != std::string::npos) {
            while (!f.empty() && f.back() == '0') f.pop_back();
            if (!f.empty() && f.back() == '.') f.pop_back();
        }
        return f;
    }
    return s;
}

std::string SqlText(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '\'';
    for (char c : text) {
        // Each quote is doubled, so it's becomes 'it''s'.
        if (c == '\'') out += '\'';
        out += c;
    }
    out += '\'';
    return out;
}

std::string SqlBool(int64_t v) { return v != 0 ? "TRUE" : "FALSE"; }

}  // namespace db

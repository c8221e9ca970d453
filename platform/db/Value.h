#pragma once
// One field value of a result row: empty, integer, real, text or Boolean, with the
// conversions the callers need.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace db {

class Value {
public:
    enum class Kind { Null, Integer, Real, Text, Boolean };

    Value() = default;
    Value(int v) : kind_(Kind::Integer), int_(v) {}
    Value(int64_t v) : kind_(Kind::Integer), int_(v) {}
    Value(double v) : kind_(Kind::Real), real_(v) {}
    Value(std::string_view text) { setText(text); }
    Value(const std::string& text) : Value(std::string_view(text)) {}
    Value(const char* text) : Value(std::string_view(text)) {}
    static Value boolean(bool v);

    Value(const Value& other) { copyFrom(other); }
    Value(Value&& other) noexcept { stealFrom(other); }
    Value& operator=(const Value& other) {
        if (this != &other) {
            release();
            copyFrom(other);
        }
        return *this;
    }
    Value& operator=(Value&& other) noexcept {
        if (this != &other) {
            release();
            stealFrom(other);
        }
        return *this;
    }
    ~Value() { release(); }

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::Null; }

    // Null reads as 0; True as -1; a real is rounded to the nearest integer; a text is
    // parsed as a number (0 when it is none).
    int64_t toInt() const { return kind_ == Kind::Integer ? int_ : otherToInt(); }
    double toDouble() const;
    // Null reads as ""; a Boolean as "True" or "False"; a real in formatReal's form.
    std::string toString() const;
    // Non-zero numbers, "True" (any case) and non-zero numeric texts are true.
    bool toBool() const;

    bool operator==(const Value& other) const {
        if (kind_ == Kind::Integer && other.kind_ == Kind::Integer) return int_ == other.int_;
        return otherEquals(other);
    }

private:
    // A short text is kept in the value itself, a longer one in a block of its own: a
    // result holds many values, most of them numbers, so a value takes sixteen bytes.
    static constexpr uint32_t kInlineText = sizeof(int64_t);
    bool textOnHeap() const { return kind_ == Kind::Text && size_ >= kInlineText; }
    // The text, ended by a NUL.
    const char* text() const { return textOnHeap() ? heap_ : inline_; }
    std::string_view textView() const { return {text(), size_}; }
    void setText(std::string_view text);
    // A whole number, the most common value, is answered inline; the rest out of line.
    int64_t otherToInt() const;
    bool otherEquals(const Value& other) const;
    void copyFrom(const Value& other) {
        if (other.textOnHeap()) {
            setText(other.textView());
            return;
        }
        kind_ = other.kind_;
        size_ = other.size_;
        std::memcpy(inline_, other.inline_, kInlineText);
    }
    // Here rather than out of line: results are made, moved and dropped value by value.
    void stealFrom(Value& other) noexcept {
        kind_ = other.kind_;
        size_ = other.size_;
        std::memcpy(inline_, other.inline_, kInlineText);
        other.kind_ = Kind::Null;
        other.size_ = 0;
        other.int_ = 0;
    }
    void release() noexcept {
        if (textOnHeap()) delete[] heap_;
        kind_ = Kind::Null;
        size_ = 0;
        int_ = 0;
    }

    Kind kind_ = Kind::Null;
    uint32_t size_ = 0;  // of a text
    union {
        int64_t int_ = 0;
        double real_;
        char* heap_;
        char inline_[kInlineText];
    };
};

// A real as statement text: point separator, no grouping, at most 15 significant digits,
// whatever the locale.
std::string formatReal(double v);
// A text value quoted for a statement, single quotes doubled.
std::string SqlText(std::string_view text);
// A Boolean for a statement: any non-zero value (the cells' -1 included) is TRUE.
std::string SqlBool(int64_t v);
inline std::string SqlBool(bool v) { return v ? "TRUE" : "FALSE"; }
// Parses a number the way formatReal writes it (locale-independent); false if it is none.
bool parseNumber(std::string_view text, double& out);

}  // namespace db

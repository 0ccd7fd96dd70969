/*
 * Writes and reads date texts from a pattern of six fixed-width fields, with every other character
 * standing for itself. Format and Parse walk the pattern the same way through TokenAt, so a text
 * written with a pattern is read back by it. Milliseconds have no field: Format drops them and
 * Parse sets them to 0. Parse checks only the shape and leaves the validity of the date to
 * DateTime::FromCalendar.
 */
#include "framework/DateTimeFormat.h"

#include <array>
#include <cstddef>

namespace escape {

namespace {

// The order matters: Parse uses these values as indexes 0 to 5 into its array and passes them on
// in that order.
enum class Field { Year, Month, Day, Hour, Minute, Second };

struct FieldToken {
  std::string_view text;
  Field field;
};

// Case decides the meaning: "MM" is the month, "mm" the minute. No token is the start of another,
// so the search order does not affect the match.
constexpr std::array<FieldToken, 6> kFieldTokens = {{{"yyyy", Field::Year},
                                                     {"MM", Field::Month},
                                                     {"dd", Field::Day},
                                                     {"HH", Field::Hour},
                                                     {"mm", Field::Minute},
                                                     {"ss", Field::Second}}};

const FieldToken* TokenAt(std::string_view format, std::size_t position) {
  for (const FieldToken& token : kFieldTokens) {
    // Near the end substr returns a shorter piece, which then fails to match. The position must
    // not exceed the format's length, or substr throws.
    if (format.substr(position, token.text.size()) == token.text) {
      return &token;
    }
  }
  return nullptr;
}

int ValueOf(const DateTime& time, Field field) {
  switch (field) {
    case Field::Year:
      return time.Year();
    case Field::Month:
      return time.Month();
    case Field::Day:
      return time.Day();
    case Field::Hour:
      return time.Hour();
    case Field::Minute:
      return time.Minute();
    case Field::Second:
      return time.Second();
  }
  return 0;
}

// Pads 7 to "07" for width 2 and year 33 to "0033" for width 4. A longer number would be written
// whole, not cut.
void AppendPadded(std::string& out, int value, std::size_t width) {
  std::string digits = std::to_string(value);
  if (digits.size() < width) {
    out.append(width - digits.size(), '0');
  }
  out += digits;
}

// Needs exactly width digits, with no sign or space: "3-" fails for width 2. Widths reach 4 at
// most, so the value stays at or below 9999 and cannot overflow.
std::optional<int> ReadDigits(std::string_view text, std::size_t position, std::size_t width) {
  if (position + width > text.size()) {
    return std::nullopt;
  }
  int value = 0;
  for (std::size_t i = position; i < position + width; ++i) {
    if (text[i] < '0' || text[i] > '9') {
      return std::nullopt;
    }
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

std::string DateTimeFormat::Format(const DateTime& time, std::string_view format) {
  std::string out;
  for (std::size_t position = 0; position < format.size();) {
    if (const FieldToken* token = TokenAt(format, position)) {
      AppendPadded(out, ValueOf(time, token->field), token->text.size());
      position += token->text.size();
    } else {
      // Incomplete tokens land here as plain text: in March "MMM" gives "03M". There is no way to
      // escape a token, so letters such as "mm" inside a word are replaced too.
      out += format[position++];
    }
  }
  return out;
}

std::optional<DateTime> DateTimeFormat::Parse(std::string_view text, std::string_view format,
                                              DateTimeKind kind) {
  // Defaults for fields the pattern lacks, in Field order: "09:30" with "HH:mm" becomes 09:30 on 1
  // January of year 1.
  std::array<int, 6> values = {1, 1, 1, 0, 0, 0};
  std::size_t read = 0;
  for (std::size_t position = 0; position < format.size();) {
    if (const FieldToken* token = TokenAt(format, position)) {
      const std::optional<int> value = ReadDigits(text, read, token->text.size());
      if (!value) {
        return std::nullopt;
      }
      // If a field occurs twice in the pattern, the later value wins.
      values[static_cast<std::size_t>(token->field)] = *value;
      read += token->text.size();
      position += token->text.size();
    } else {
      // Plain characters must match exactly, and text that ends before the pattern is refused.
      if (read >= text.size() || text[read] != format[position]) {
        return std::nullopt;
      }
      ++read;
      ++position;
    }
  }
  // Refuses leftover text, so "2024-03-05x" does not pass for "yyyy-MM-dd".
  if (read != text.size()) {
    return std::nullopt;
  }
  // Well-shaped but impossible values, such as "2023-02-30" or year "0000", become nullopt here.
  return DateTime::FromCalendar(values[0], values[1], values[2], values[3], values[4], values[5], 0, kind);
}

}  // namespace escape

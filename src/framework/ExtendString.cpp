/*
 * Turns configuration and price texts into numbers or cleaner text. Both ToIntNumber overloads cut
 * the text with Split and pass each piece to ParseInt, which throws on the first bad one. The
 * price functions share FindFirstAndLastDigitIndex: the symbol is what lies outside that digit
 * span, the number what lies inside it. Nothing here keeps state between calls.
 */
#include "framework/ExtendString.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <stdexcept>

namespace escape {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsSeparatorMark(char c) {
  return c == '.' || c == ',';
}

// Gives one part more than there are separators, so "1,,2" yields "1", "" and "2", and an empty
// text yields a single empty part. The parts are views into text and are valid only as long as its
// characters are.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) {
      return parts;
    }
    start = end + 1;
  }
}

// Takes the whole text only to quote it in the error message.
int ParseInt(std::string_view part, std::string_view text) {
  std::string_view digits = part;
  while (!digits.empty() && (digits.front() == ' ' || digits.front() == '\t')) {
    digits.remove_prefix(1);
  }
  while (!digits.empty() && (digits.back() == ' ' || digits.back() == '\t')) {
    digits.remove_suffix(1);
  }
  // std::from_chars accepts a leading minus but not a plus, so the plus is removed here.
  if (!digits.empty() && digits.front() == '+') {
    digits.remove_prefix(1);
  }
  int value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The end check rejects leftovers such as the "a" in "12a"; a value too large for int is
  // reported through error.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
    throw std::invalid_argument("ToIntNumber: '" + std::string(part) + "' of '" + std::string(text) +
                                "' is not an integer");
  }
  return value;
}

// Whether the last of the separators in a number is its decimal mark rather than a thousands mark: it is when
// the marks before it use the other character, when it is not followed by exactly three digits, or when only
// zeros stand before it.
bool LastSeparatorIsDecimal(std::string_view number, const std::vector<std::size_t>& separators) {
  const std::size_t last = separators.back();
  const bool mixed = std::any_of(separators.begin(), separators.end() - 1,
                                 [&](std::size_t position) { return number[position] != number[last]; });
  const std::size_t digits_after = number.size() - last - 1;
  const bool zero_before = std::all_of(number.begin(), number.begin() + static_cast<std::ptrdiff_t>(last),
                                       [](char c) { return c == '0' || IsSeparatorMark(c); });
  // "1,200" has one kind of mark, three digits after it and a non-zero digit before it, so the
  // comma groups thousands. "0.125" is decimal because only a zero precedes the mark, and
  // "1.234,567" because the marks differ.
  return mixed || digits_after != 3 || zero_before;
}

}  // namespace

std::vector<int> ExtendString::ToIntNumber(std::string_view text, char separator) {
  std::vector<int> numbers;
  for (std::string_view part : Split(text, separator)) {
    numbers.push_back(ParseInt(part, text));
  }
  return numbers;
}

std::vector<std::vector<int>> ExtendString::ToIntNumber(std::string_view text, int col, char row_separator,
                                                        char column_separator) {
  std::vector<std::vector<int>> grid;
  // A negative col counts as 0, which gives an empty row for each part of the text.
  const auto columns = static_cast<std::size_t>(std::max(col, 0));
  for (std::string_view row_text : Split(text, row_separator)) {
    const std::vector<std::string_view> fields = Split(row_text, column_separator);
    // Only too few fields are an error; fields beyond col are neither parsed nor checked.
    if (fields.size() < columns) {
      throw std::invalid_argument("ToIntNumber: row '" + std::string(row_text) + "' of '" +
                                  std::string(text) + "' has fewer than " + std::to_string(col) + " fields");
    }
    std::vector<int>& row = grid.emplace_back();
    for (std::size_t i = 0; i < columns; ++i) {
      row.push_back(ParseInt(fields[i], text));
    }
  }
  return grid;
}

std::pair<int, int> ExtendString::FindFirstAndLastDigitIndex(std::string_view price) {
  const auto first = std::find_if(price.begin(), price.end(), IsDigit);
  if (first == price.end()) {
    return {-1, -1};
  }
  const auto last = std::find_if(price.rbegin(), price.rend(), IsDigit);
  // The reverse iterator's distance to rend is the digit's index plus one, hence the final
  // subtraction: in "US$4.99" the distance is 7 and the index 6.
  return {static_cast<int>(first - price.begin()), static_cast<int>(price.rend() - last - 1)};
}

std::string_view ExtendString::Trim(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
  const std::size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) {
    return {};
  }
  // A non-blank character exists at this point, so find_last_not_of cannot return npos.
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string ExtendString::GetPriceSymbol(std::string_view price) {
  const auto [first, last] = FindFirstAndLastDigitIndex(price);
  if (first < 0) {
    return "";
  }
  // Spaces next to the symbol are kept: "1.234,56 €" gives " €".
  return std::string(price.substr(0, static_cast<std::size_t>(first))) +
         std::string(price.substr(static_cast<std::size_t>(last) + 1));
}

std::string ExtendString::ConvertPriceStringToFloat(std::string_view price) {
  const auto [first, last] = FindFirstAndLastDigitIndex(price);
  if (first < 0) {
    return "";
  }
  // Spaces, apostrophes and other grouping marks between the digits are dropped; only "." and "," can be the
  // decimal mark.
  std::string number;
  std::vector<std::size_t> separators;
  for (const char c :
       price.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(last - first + 1))) {
    if (IsSeparatorMark(c)) {
      // Positions refer to number, not price, because dropped characters shift the two apart. For
      // "CHF 1'234.50" number becomes "1234.50" with its mark at 4.
      separators.push_back(number.size());
      number += c;
    } else if (IsDigit(c)) {
      number += c;
    }
  }
  if (separators.empty()) {
    return number;
  }
  const bool has_decimal = LastSeparatorIsDecimal(number, separators);
  std::string plain;
  for (std::size_t i = 0; i < number.size(); ++i) {
    if (!IsSeparatorMark(number[i])) {
      // Every mark except a decimal last one is skipped, so "1.234.567" becomes "1234567".
      plain += number[i];
    } else if (has_decimal && i == separators.back()) {
      plain += '.';
    }
  }
  return plain;
}

}  // namespace escape

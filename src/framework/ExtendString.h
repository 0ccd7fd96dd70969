#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace escape {

// Number lists of the configuration tables, the parts of a store price text, and trimming.
class ExtendString {
 public:
  // The text split at every separator, each part a decimal integer. Throws std::invalid_argument naming the
  // part when one is empty or not an integer.
  static std::vector<int> ToIntNumber(std::string_view text, char separator);
  // One row per part of the text split at row_separator, each holding the first col integers of that row;
  // reward lists "3:5|7:2" read as [[3, 5], [7, 2]]. Throws std::invalid_argument for a row with fewer than
  // col fields or a field that is not an integer.
  static std::vector<std::vector<int>> ToIntNumber(std::string_view text, int col, char row_separator,
                                                   char column_separator);

  // The text without the ASCII white space (" \t\n\v\f\r") at its ends.
  static std::string_view Trim(std::string_view text);

  // Byte indices of the first and the last ASCII digit; (-1, -1) when there is none.
  static std::pair<int, int> FindFirstAndLastDigitIndex(std::string_view price);
  // The price without its number: "US$4.99" gives "US$"; empty for a price without digits.
  static std::string GetPriceSymbol(std::string_view price);
  // The price's number as a plain decimal text that a float parser reads: the grouping marks are dropped and
  // the decimal mark becomes ".", so "1.234,56 €" gives "1234.56" and "¥1,200" gives "1200"; empty for a
  // price without digits.
  static std::string ConvertPriceStringToFloat(std::string_view price);
};

}  // namespace escape

/*
 * Tests an integer label value against the filter's targets, by membership, strict range or a
 * single bound, as the filter's method says.
 */
#include "playerdata/IntegerNumberLabelFilter.h"

#include <algorithm>

#include "playerdata/NumberLabelCheck.h"

namespace escape {

bool IntegerNumberLabelFilter::Passes(const int& value) const {
  switch (CheckMethod()) {
    case CheckMethodType::Equal:
      // Equal accepts any one of the targets: with {3, 5} both 3 and 5 pass and 4 does not.
      return std::find(Targets().begin(), Targets().end(), value) != Targets().end();
    case CheckMethodType::Between:
      return IsStrictlyBetween(value, Targets());
    case CheckMethodType::Greater:
      return IsGreater(value, Targets());
    case CheckMethodType::Less:
      return IsLess(value, Targets());
  }
  return false;
}

}  // namespace escape

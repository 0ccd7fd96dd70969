/*
 * Tests a float against the filter's targets with the comparison its method selects; a method
 * value outside the three cases passes nothing.
 */
#include "playerdata/FloatNumberLabelFilter.h"

#include "playerdata/NumberLabelCheck.h"

namespace escape {

bool FloatNumberLabelFilter::Passes(const float& value) const {
  switch (CheckMethod()) {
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

/*
 * Checks how text is laid out into a rectangle and how colours are measured for contrast.
 * TextFit::Build takes a text, a font size, a rectangle and an overflow rule, and returns the
 * layout together with the size it settled on; TextFit::Fits then judges that layout against the
 * same rectangle. The table of cases runs this pair rule by rule, and a separate test follows
 * coloured markup through wrapping. Contrast is tested on plain colours, without any layout.
 */
#include "platform/math/Color.h"
#include "platform/math/Contrast.h"
#include "platform/ui/TextFit.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

constexpr Color kWhite{1, 1, 1, 1};

// Joins the characters of a layout into one string, so a case can compare them in one go. Line
// breaks and the ellipsis added by fitting are part of it, markup tags are not.
std::u32string Codes(const TextLayout& layout) {
  std::u32string codes;
  for (const TextCharacter& character : layout.Characters()) {
    codes.push_back(character.code);
  }
  return codes;
}

// One row of the table below. The rows are filled by position, so the order of these members must
// match the order of the values there.
struct FitCase {
  const char* what;
  std::string text;
  TextOverflow overflow;
  Rect rect;
  std::u32string codes;
  // The size expected after fitting; the size asked for is 20 in every case.
  double font_size;
  bool fits;
};

class TextFitCases : public ::testing::TestWithParam<FitCase> {};

// Characters advance half the font size: at 20, each is 10 wide and a line 20 high.
TEST_P(TextFitCases, FitsTheRectangleByItsRule) {
  const FitCase& c = GetParam();
  // With wrapping, "abc def" is 7 x 10 = 70 wide and just fits a width of 70, so "gh" moves to a
  // second line and the break takes the place of the space. With the ellipsis, the mark needs room
  // too: in a width of 50, four letters and the mark make 5 x 10.
  const TextFit::Fitted fitted =
      TextFit::Build(c.text, true, kWhite, 20, TextAlignment::Center, c.rect, c.overflow);
  EXPECT_EQ(Codes(fitted.layout), c.codes) << c.what;
  // The tolerance suits sizes written with two decimals, such as 12.13.
  EXPECT_NEAR(fitted.font_size, c.font_size, 0.01) << c.what;
  // Checked apart from the size because Build does not promise a fit: overflowing text and a
  // rectangle without area both expect false.
  EXPECT_EQ(TextFit::Fits(fitted.layout, c.rect), c.fits) << c.what;
}

// Ten letters at size 20 are 100 wide, so shrinking them into 50 halves the size to 10. "ab cd" is
// 50 wide at 20, and wrapped into a width of 30 it would need two lines, 40 high, where only 20 is
// available; it therefore shrinks until it stands on one line. By the advance rule 12.13 makes
// that line about 30.3 wide, so a very slight overrun still has to count as fitting.
INSTANTIATE_TEST_SUITE_P(Rules, TextFitCases,
                         ::testing::Values(FitCase{"a text that fits is left alone",
                                                   "abc def",
                                                   TextOverflow::Wrap,
                                                   {0, 0, 100, 20},
                                                   U"abc def",
                                                   20,
                                                   true},
                                           FitCase{"overflow draws past the edges",
                                                   "abcdefghij",
                                                   TextOverflow::Overflow,
                                                   {0, 0, 50, 20},
                                                   U"abcdefghij",
                                                   20,
                                                   false},
                                           FitCase{"shrink lowers the size to the width",
                                                   "abcdefghij",
                                                   TextOverflow::Shrink,
                                                   {0, 0, 50, 20},
                                                   U"abcdefghij",
                                                   10,
                                                   true},
                                           FitCase{"wrap breaks at the last space that fits",
                                                   "abc def gh",
                                                   TextOverflow::Wrap,
                                                   {0, 0, 70, 40},
                                                   U"abc def\ngh",
                                                   20,
                                                   true},
                                           FitCase{"wrap breaks between CJK characters",
                                                   "\u4e00\u4e8c\u4e09\u56db",
                                                   TextOverflow::Wrap,
                                                   {0, 0, 20, 40},
                                                   U"\u4e00\u4e8c\n\u4e09\u56db",
                                                   20,
                                                   true},
                                           FitCase{"wrap shrinks when the lines are too many",
                                                   "ab cd",
                                                   TextOverflow::Wrap,
                                                   {0, 0, 30, 20},
                                                   U"ab cd",
                                                   12.13,
                                                   true},
                                           FitCase{"ellipsis cuts the line and ends it with the mark",
                                                   "abcdefghij",
                                                   TextOverflow::Ellipsis,
                                                   {0, 0, 50, 20},
                                                   U"abcd\u2026",
                                                   20,
                                                   true},
                                           FitCase{"ellipsis drops the spaces before the cut",
                                                   "abc defghij",
                                                   TextOverflow::Ellipsis,
                                                   {0, 0, 50, 20},
                                                   U"abc\u2026",
                                                   20,
                                                   true},
                                           FitCase{"a rectangle without area leaves the text",
                                                   "abcdefghij",
                                                   TextOverflow::Shrink,
                                                   {0, 0, 0, 0},
                                                   U"abcdefghij",
                                                   20,
                                                   false}));

TEST(TextFit, WrappedMarkupKeepsItsColoursAndSourceOffsets) {
  const std::string text = "ab <color=#FF0000>cd</color>";
  const TextFit::Fitted fitted =
      TextFit::Build(text, true, kWhite, 20, TextAlignment::TopLeft, {0, 0, 30, 40}, TextOverflow::Wrap);
  ASSERT_EQ(Codes(fitted.layout), U"ab\ncd");
  // Index 3 is the "c": "a", "b" and the line break come before it.
  const TextCharacter& c = fitted.layout.Characters()[3];
  EXPECT_EQ(c.colors[0], (Color{1, 0, 0, 1}));
  // Offsets count bytes of the source including its tags: "ab " is 3 long and the opening tag 15,
  // so "c" is at 18 although it is the fourth character laid out.
  EXPECT_EQ(c.source_index, text.find("cd"));
  // Lines count from zero, so this is the second one.
  EXPECT_EQ(c.line, 1);
}

TEST(Contrast, RatiosFollowTheAccessibilityFormula) {
  // White against black is (1 + 0.05) / (0 + 0.05) = 21, the largest ratio there is; equal colours
  // give 1, the smallest.
  EXPECT_NEAR(Contrast::Ratio({0, 0, 0, 1}, {1, 1, 1, 1}), 21, 1e-9);
  EXPECT_NEAR(Contrast::Ratio(kWhite, kWhite), 1, 1e-9);
  // #767676 on white is the lightest grey that reaches 4.5:1.
  const double grey = 0x76 / 255.0;
  EXPECT_NEAR(Contrast::Ratio({grey, grey, grey, 1}, kWhite), 4.54, 0.01);
  // Half-transparent black over white is seen as mid grey.
  const Color seen = Contrast::Blend({0, 0, 0, 0.5}, kWhite);
  // Each channel is 0 x 0.5 + 1 x 0.5, mixed from the stored values and not from linear light. The
  // result is opaque, like the background.
  EXPECT_NEAR(seen.r, 0.5, 1e-9);
  EXPECT_EQ(seen.a, 1);
  // A mid red under white text is darkened just past the ratio; a colour that already reaches it is kept.
  const Color red{230 / 255.0, 50 / 255.0, 50 / 255.0, 1};
  const Color darker = Contrast::DarkenedFor(red, kWhite, 4.5);
  EXPECT_GE(Contrast::Ratio(kWhite, darker), 4.5);
  // Dividing by 0.95 makes the result slightly lighter again, and that colour must miss the ratio.
  // This limits how far the darkening may overshoot.
  EXPECT_LT(Contrast::Ratio(kWhite, {darker.r / 0.95, darker.g / 0.95, darker.b / 0.95, 1}), 4.5);
  // Compared exactly, since a colour that needs no darkening must come back unchanged.
  EXPECT_EQ(Contrast::DarkenedFor({0, 0, 0.5, 1}, kWhite, 4.5), (Color{0, 0, 0.5, 1}));
}

}  // namespace
}  // namespace platform

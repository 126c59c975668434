// Where a shown line may end: never before a mark that closes a phrase, in
// its ASCII or its full-width form; before any other sign after Japanese.
#include "model/LineBreakRule.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(LineBreakRule, NoBreakBeforeAClosingMarkAndABreakBeforeAnyOtherSign)
{
    const wxUniChar japanese = 0x3042;  // あ
    const std::u32string closing = U".,;:!?)]}、。，．：；！？）］｝」』】〕〉》";
    // Opening marks and the signs next to the closing ones in code order.
    const std::u32string others = U"(-/<>[{|~\"'「『【〔〈《〇〜・ー（＋［｛～＿\u3000あ";
    for (const wxChar32 mark : closing)
        EXPECT_FALSE(LineBreakRule::MayBreakBetween(japanese, mark)) << "U+" << std::hex << static_cast<unsigned>(mark);
    for (const wxChar32 sign : others)
        EXPECT_TRUE(LineBreakRule::MayBreakBetween(japanese, sign)) << "U+" << std::hex << static_cast<unsigned>(sign);
}

}  // namespace

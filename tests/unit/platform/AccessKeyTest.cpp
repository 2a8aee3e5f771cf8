// The access keys the captions give.
#include "platform/port/AccessKey.h"

#include <gtest/gtest.h>

namespace {

TEST(AccessKey, TheCharacterAfterASingleAmpersand) {
    const struct {
        std::u16string_view Caption;
        char16_t Key;
    } cases[] = {
        {u"&Next >", u'N'},    {u"Bro&wse...", u'W'}, {u"Save && &quit", u'Q'},
        {u"Save && quit", 0},  {u"Trailing &", 0},    {u"", 0},
        {u"下一步(&N)", u'N'}, {u"&9", u'9'},         {u"&&&x", u'X'},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AccessKey(c.Caption), c.Key) << std::string(c.Caption.begin(), c.Caption.end());
}

} // namespace

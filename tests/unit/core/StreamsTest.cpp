#include "core/Streams.h"
#include "core/Errors.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

// A size this build cannot hold in one block is refused, never cut down to what fits.
TEST(Streams, AddressableSizeRefusesWhatThisBuildCannotHold) {
    EXPECT_EQ(AddressableSize(0), 0u);
    EXPECT_EQ(AddressableSize(123456), 123456u);
    EXPECT_THROW(AddressableSize(-1), Exception);
    const std::int64_t fourGigabytes = std::int64_t{1} << 32;
    if (sizeof(void*) == 4)
        EXPECT_THROW(AddressableSize(fourGigabytes), Exception);
    else
        EXPECT_EQ(AddressableSize(fourGigabytes), std::size_t(fourGigabytes));
}

// A position far past the end cannot make a write's size wrap around.
TEST(Streams, MemoryStreamSizesAreChecked) {
    TMemoryStream stream;
    const std::uint8_t byte = 1;
    stream.SetPosition(std::numeric_limits<std::int64_t>::max());
    EXPECT_THROW(stream.Write(&byte, 1), Exception);
    EXPECT_EQ(stream.Size(), 0);
    stream.SetPosition(3);
    stream.Write(&byte, 1);
    EXPECT_EQ(stream.Bytes(), (TBytes{0, 0, 0, 1}));
}

} // namespace

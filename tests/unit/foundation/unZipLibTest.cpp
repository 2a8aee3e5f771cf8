/*
 * Checks the compressed container that ZipStream writes and UnZipStream reads, along with the byte
 * and file forms built around them. Inside the zlib stream come a 32-bit marker and the data size,
 * both low byte first, then an optional tag, then the data. Deflate builds containers with any
 * header, including ones the library would not write, and Inflate opens them with plain zlib, so a
 * mistake made alike in writing and reading still shows. Reading also leaves the tag in sZipTag,
 * which outlives the call.
 */
#include "foundation/unZipLib.h"
#include "core/Errors.h"
#include "core/Zlib.h"
#include "platform/port/FileSystem.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The term i / 251 shifts the sequence every 251 bytes. Without it the bytes would repeat every
// 256, and blocks of such a length could be swapped or repeated unnoticed. Byte 0 is 0, for
// example, while byte 256 is (1792 + 1) & 0xFF = 1.
TBytes Pattern(std::size_t size) {
    TBytes bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>((i * 7 + i / 251) & 0xFF);
    return bytes;
}

// The decompressed bytes of a container, read with plain zlib.
TBytes Inflate(const TBytes& container) {
    // Zeroed because inflateInit reads the allocator and input fields; null allocators select
    // zlib's own.
    z_stream z{};
    inflateInit(&z);
    z.next_in = const_cast<Bytef*>(container.data());
    z.avail_in = static_cast<uInt>(container.size());
    TBytes out;
    int rc = Z_OK;
    while (rc == Z_OK) {
        std::uint8_t buffer[4096];
        z.next_out = buffer;
        z.avail_out = sizeof buffer;
        // Any result but Z_OK ends the loop. For input that is cut short, zlib reports that it can
        // make no progress, so the loop still ends and the check for Z_STREAM_END fails.
        rc = inflate(&z, Z_NO_FLUSH);
        // avail_out is the space left over, so the difference is what this round produced. The
        // final round delivers bytes too, so they are added before the result is tested: 5008
        // bytes arrive as 4096 and 912.
        out.insert(out.end(), buffer, buffer + (sizeof buffer - z.avail_out));
    }
    EXPECT_EQ(rc, Z_STREAM_END);
    inflateEnd(&z);
    return out;
}

// A container written by hand: any header, any data, compressed whole.
TBytes Deflate(const TBytes& plain) {
    TMemoryStream target;
    TZlibWriter writer(target, 1);
    writer.Write(plain.data(), plain.size());
    // Writes out what is still held back and closes the zlib stream; it has to come before the
    // bytes are taken.
    writer.Finish();
    return target.TakeBytes();
}

// Needs four bytes from at onwards. The top byte is made unsigned before the shift, because as an
// int a value of 0x80 or more would run into the sign bit.
std::uint32_t Le32(const TBytes& bytes, std::size_t at) {
    return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) |
           (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

TBytes Le32Bytes(std::initializer_list<std::uint32_t> values) {
    TBytes out;
    // Low byte first, the reverse of Le32: 3 becomes 3, 0, 0, 0.
    for (auto v : values)
        for (int s = 0; s < 32; s += 8)
            out.push_back(static_cast<std::uint8_t>(v >> s));
    return out;
}

// A memory stream that records the reads asked of it, with what each gave, and its writes.
class TRecordingStream : public TMemoryStream {
public:
    using TMemoryStream::TMemoryStream;

    std::vector<std::pair<std::size_t, std::size_t>> Reads;
    std::vector<std::size_t> Writes;

    std::size_t Read(void* buffer, std::size_t count) override {
        // The base class reads first, because the count it really gave, which is smaller at the
        // end of the data, belongs in the record.
        const std::size_t given = TMemoryStream::Read(buffer, count);
        Reads.emplace_back(count, given);
        return given;
    }
    void Write(const void* buffer, std::size_t count) override {
        Writes.push_back(count);
        TMemoryStream::Write(buffer, count);
    }
};

} // namespace

TEST(UnZipLib, EmptySourceGivesMarkerZeroAndSizeZero) {
    const TBytes container = ZipBytes({});
    ASSERT_GE(container.size(), 2u);
    EXPECT_EQ(container[0], 0x78);
    EXPECT_EQ(container[1], 0x01);
    // Eight zero bytes are the marker 0 and the size 0, with no data behind them.
    EXPECT_EQ(Inflate(container), TBytes(8, 0));
    EXPECT_TRUE(UnZipBytes(container).empty());
}

TEST(UnZipLib, UntaggedHeaderCarriesSizeTimesTwoPointSix) {
    const TBytes data = Pattern(28912);
    const TBytes plain = Inflate(ZipBytes(data));
    // 28912 × 2.6 is 75171.2, and the fraction is dropped.
    EXPECT_EQ(Le32(plain, 0), 75171u);
    EXPECT_EQ(Le32(plain, 4), 28912u);
    EXPECT_EQ(TBytes(plain.begin() + 8, plain.end()), data);
    EXPECT_EQ(UnZipBytes(ZipBytes(data)), data);
}

TEST(UnZipLib, ChunkBoundaries) {
    // The source is read a chunk at a time until a read gives less than a chunk, so data of
    // whole chunks ends with a read that gives nothing; that read must end the data without
    // adding to it. Expanding writes the data in chunks, the last one as short as it is.
    constexpr std::size_t C = ZIP_CHUNK_SIZE;
    // With C + 1 bytes the second read gives 1, less than asked, so there is no third. With 3 * C
    // every read is full and a fourth, giving 0, is needed to find the end. Empty data must cause
    // no write at all, not one of zero length.
    const struct {
        std::size_t size;
        std::vector<std::pair<std::size_t, std::size_t>> reads; // asked, given
        std::vector<std::size_t> writes;
    } cases[] = {
        {0, {{C, 0}}, {}},
        {1, {{C, 1}}, {1}},
        {C - 1, {{C, C - 1}}, {C - 1}},
        {C, {{C, C}, {C, 0}}, {C}},
        {C + 1, {{C, C}, {C, 1}}, {C, 1}},
        {3 * C, {{C, C}, {C, C}, {C, C}, {C, 0}}, {C, C, C}},
        {3 * C + 17, {{C, C}, {C, C}, {C, C}, {C, 17}}, {C, C, C, 17}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        const TBytes data = Pattern(c.size);
        TRecordingStream source(data);
        TMemoryStream container;
        ZipStream(source, container);
        EXPECT_EQ(source.Reads, c.reads);
        // The header and the data, and nothing after them.
        const TBytes plain = Inflate(container.Bytes());
        // Must stop the test on a mismatch: std::equal below takes its length from data alone and
        // would run past a shorter plain.
        ASSERT_EQ(plain.size(), 8 + c.size);
        EXPECT_EQ(Le32(plain, 4), c.size);
        EXPECT_TRUE(std::equal(data.begin(), data.end(), plain.begin() + 8));

        TRecordingStream target;
        UnZipStream(container, target);
        EXPECT_EQ(target.Writes, c.writes);
        EXPECT_EQ(target.Bytes(), data);
    }
}

TEST(UnZipLib, TagIsWrittenWithItsNulAndClearedByTheNextUntaggedRead) {
    TMemoryStream source(Pattern(100));
    TMemoryStream tagged;
    ZipStream(source, tagged, "abc");
    const TBytes plain = Inflate(tagged.Bytes());
    EXPECT_EQ(Le32(plain, 0), ZIP_TAG_MARKER);
    EXPECT_EQ(Le32(plain, 4), 100u);
    // The length 4 counts the closing NUL of "abc". The tag therefore fills bytes 12 to 15, and
    // the data begins at 16.
    EXPECT_EQ(Le32(plain, 8), 4u);
    EXPECT_EQ(std::string(plain.begin() + 12, plain.begin() + 16), std::string("abc\0", 4));

    // Cleared so that the value found after the read can only come from the container.
    sZipTag.clear();
    EXPECT_EQ(UnZipBytes(tagged.Bytes()), Pattern(100));
    EXPECT_EQ(sZipTag, u"abc");
    UnZipBytes(ZipBytes(Pattern(5)));
    EXPECT_EQ(sZipTag, u"");
}

TEST(UnZipLib, TagIsAnsiText) {
    // The tag goes through the process code page. In a page without these characters the
    // conversion would lose them, and the comparison would fail for a reason outside the container
    // code.
    if (AnsiCodePage() != 936)
        GTEST_SKIP() << "the process code page of this system is " << AnsiCodePage();
    TMemoryStream source(Pattern(3));
    TMemoryStream tagged;
    const std::string tag = TextToAnsi(u"版本");
    ZipStream(source, tagged, tag);
    UnZipBytes(tagged.Bytes());
    EXPECT_EQ(sZipTag, u"版本");
}

TEST(UnZipLib, ContainerInsideContainer) {
    const TBytes data = Pattern(5000);
    const TBytes outer = ZipBytes(ZipBytes(data));
    // One call removes one layer. The result is itself a container, recognisable by its first two
    // bytes, and must be handed back unexpanded.
    const TBytes inner = UnZipBytes(outer);
    ASSERT_GE(inner.size(), 2u);
    EXPECT_EQ(inner[0], 0x78);
    EXPECT_EQ(inner[1], 0x01);
    EXPECT_EQ(UnZipBytes(inner), data);
}

TEST(UnZipLib, SizeWhoseMarkerWouldReadAsTaggedGetsAnEmptyTag) {
    // 474833804 × 2.6 truncates to the tag marker itself.
    EXPECT_EQ(UntaggedMarker(474833804), ZIP_TAG_MARKER);
    // The first four bytes are the marker 0x499602D2 and the next four the size 0x1C4D638C.
    // Because a reader would now expect a tag, a length of 1 and a single NUL follow, which makes
    // 13 bytes. One byte less of data gives 1234567887, which is not the marker, and the plain
    // header of 8 bytes is enough.
    EXPECT_EQ(ContainerHeader(474833804, std::nullopt),
              (TBytes{0xD2, 0x02, 0x96, 0x49, 0x8C, 0x63, 0x4D, 0x1C, 1, 0, 0, 0, 0}));
    EXPECT_EQ(ContainerHeader(474833803, std::nullopt).size(), 8u);
    EXPECT_EQ(UntaggedMarker(28912), 75171u);
    EXPECT_EQ(UntaggedMarker(0), 0u);
    // The low 32 bits of a product past 2^32.
    EXPECT_EQ(UntaggedMarker(2000000000), static_cast<std::uint32_t>(5200000000LL));
}

TEST(UnZipLib, EmptyTagHeaderIsReadAsUntaggedData) {
    // Size 3 and tag length 1: the zero added next is the whole tag, and x, y, z are the data. The
    // old text in sZipTag must give way to the empty tag.
    const TBytes plain = Le32Bytes({ZIP_TAG_MARKER, 3, 1});
    TBytes withData = plain;
    withData.insert(withData.end(), {0, 'x', 'y', 'z'});
    sZipTag = u"stale";
    EXPECT_EQ(UnZipBytes(Deflate(withData)), (TBytes{'x', 'y', 'z'}));
    EXPECT_EQ(sZipTag, u"");
}

TEST(UnZipLib, TagLengthLimit) {
    TBytes atLimit = Le32Bytes({ZIP_TAG_MARKER, 1, ZIP_MAX_TAG_LENGTH});
    atLimit.insert(atLimit.end(), ZIP_MAX_TAG_LENGTH, 'a');
    // Turns the last tag byte into the NUL, so it has to happen before the data byte is appended.
    // The text is then one character shorter than the limit.
    atLimit.back() = 0;
    atLimit.push_back('!');
    EXPECT_EQ(UnZipBytes(Deflate(atLimit)), TBytes{'!'});
    EXPECT_EQ(sZipTag.size(), ZIP_MAX_TAG_LENGTH - 1);

    TBytes over = Le32Bytes({ZIP_TAG_MARKER, 1, ZIP_MAX_TAG_LENGTH + 1});
    // Enough bytes follow for the tag and the one data byte, so it is the length that is refused
    // and not a lack of data.
    over.insert(over.end(), ZIP_MAX_TAG_LENGTH + 2, 'a');
    EXPECT_THROW(UnZipBytes(Deflate(over)), Exception);

    TMemoryStream source(Pattern(1));
    TMemoryStream target;
    // The text alone reaches the limit and its NUL goes one beyond it, so writing refuses what
    // reading would refuse.
    EXPECT_THROW(ZipStream(source, target, std::string(ZIP_MAX_TAG_LENGTH, 'a')), Exception);
}

TEST(UnZipLib, DataShorterThanItsSizeFailsAndWritesOnlyDecodedBytes) {
    // The header promises 10 bytes and only 4 follow. Those 4 reach the target before the error,
    // with no filler for the missing 6.
    TBytes plain = Le32Bytes({UntaggedMarker(10), 10});
    plain.insert(plain.end(), {1, 2, 3, 4});
    TMemoryStream source(Deflate(plain));
    TMemoryStream target;
    EXPECT_THROW(UnZipStream(source, target), Exception);
    EXPECT_EQ(target.Bytes(), (TBytes{1, 2, 3, 4}));
}

TEST(UnZipLib, TruncatedCompressedDataFailsWithoutInventedBytes) {
    const TBytes data = Pattern(200000);
    TBytes container = ZipBytes(data);
    container.resize(container.size() / 2);
    TMemoryStream source(container);
    TMemoryStream target;
    EXPECT_THROW(UnZipStream(source, target), Exception);
    // A full-length result would mean the cut went unnoticed. The check also keeps the comparison
    // below within data.
    ASSERT_LT(target.Size(), static_cast<std::int64_t>(data.size()));
    EXPECT_TRUE(std::equal(target.Bytes().begin(), target.Bytes().end(), data.begin()));
}

TEST(UnZipLib, DamagedOrForeignInputFails) {
    TBytes damaged = ZipBytes(Pattern(70000));
    // The middle lies well behind the header, so the damage has to be noticed while expanding or
    // by the checksum.
    damaged[damaged.size() / 2] ^= 0xFF;
    damaged[damaged.size() / 2 + 1] ^= 0x55;
    EXPECT_THROW(UnZipBytes(damaged), Exception);
    EXPECT_THROW(UnZipBytes(TBytes{'M', 'Z', 0x90, 0}), Exception);
    EXPECT_THROW(UnZipBytes({}), Exception);
    EXPECT_THROW(UnZipBytes(Deflate(Le32Bytes({5}))), Exception);             // header cut short
    EXPECT_THROW(UnZipBytes(Deflate(Le32Bytes({5, 0x80000000}))), Exception); // negative size
}

// The compressed stream must end with the declared data: a trailer that is cut off or damaged,
// or data past the declared size, is a damaged container.
TEST(UnZipLib, TheEndOfTheCompressedDataIsChecked) {
    // A zlib stream ends with a four-byte checksum of its plain data. In the first three cases all
    // 1000 bytes can be decoded before anything is wrong, so the reader must go on to the end of
    // the stream and not stop at the declared size.
    const TBytes whole = ZipBytes(Pattern(1000));
    TBytes damaged = whole;
    damaged.back() ^= 0x01;
    TBytes longer = Le32Bytes({UntaggedMarker(3), 3});
    longer.insert(longer.end(), {1, 2, 3, 4});
    const std::vector<std::pair<const char*, TBytes>> cases = {
        {"trailer cut by one byte", TBytes(whole.begin(), whole.end() - 1)},
        {"trailer cut off", TBytes(whole.begin(), whole.end() - 4)},
        {"checksum damaged", damaged},
        {"data past the declared size", Deflate(longer)},
    };
    for (const auto& [what, container] : cases)
        EXPECT_THROW(UnZipBytes(container), Exception) << what;
    EXPECT_EQ(UnZipBytes(whole), Pattern(1000));
}

// A declared size above the limit is refused before anything is decompressed.
TEST(UnZipLib, DeclaredSizeHasALimit) {
    TBytes plain = Le32Bytes({UntaggedMarker(ZIP_MAX_DATA_SIZE + 1LL), ZIP_MAX_DATA_SIZE + 1u});
    plain.insert(plain.end(), 100, 'x');
    TMemoryStream source(Deflate(plain));
    TMemoryStream target;
    // The container holds just 100 bytes and would also fail for being short. The message is
    // checked because the exception alone does not tell the two errors apart.
    try {
        UnZipStream(source, target);
        ADD_FAILURE() << "read";
    } catch (const Exception& e) {
        EXPECT_NE(e.Message().find(u"exceeds the limit"), std::u16string::npos);
    }
    EXPECT_EQ(target.Size(), 0);
    const TBytes hundred = ZipBytes(Pattern(100));
    // The second argument sets the limit for the call, and the limit itself is still allowed: 100
    // bytes pass at 100 and fail at 99.
    EXPECT_THROW(UnZipBytes(hundred, 99), Exception);
    EXPECT_EQ(UnZipBytes(hundred, 100), Pattern(100));
}

TEST(UnZipLib, StreamsAreRewoundBeforeUse) {
    TMemoryStream source(Pattern(10));
    // Read from here, only 3 of the 10 bytes would be packed. Likewise the junk would precede the
    // container unless writing began at the start, and expanding from the end of the target would
    // find no input.
    source.SetPosition(7);
    TMemoryStream target;
    target.Write("junk", 4);
    ZipStream(source, target);
    TMemoryStream back;
    back.SetPosition(3);
    target.SetPosition(target.Size());
    UnZipStream(target, back);
    EXPECT_EQ(back.Bytes(), Pattern(10));
}

TEST(UnZipLib, BytesAndStreams) {
    TMemoryStream stream;
    BytesToStream({1, 2, 3}, stream);
    EXPECT_EQ(stream.Position(), 0);
    EXPECT_EQ(StreamToBytes(stream), (TBytes{1, 2, 3}));
}

TEST(UnZipLib, FilesAreExpandedIntoNewOrReplacedFiles) {
    TTempFolder folder;
    SaveFileBytes(folder / u"Payload.dat", ZipBytes(Pattern(60000)));
    // Longer than the new content, so any bytes of the old file left behind the 60000 new ones
    // would show.
    SaveFileBytes(folder / u"Target.dll", TBytes(100000, 0xEE));
    UnZipFile(folder / u"Payload.dat", folder / u"Target.dll");
    EXPECT_EQ(LoadFileBytes(folder / u"Target.dll"), Pattern(60000));
    EXPECT_THROW(UnZipFile(folder / u"Missing.dat", folder / u"Out.dll"), Exception);
    try {
        UnZipFile(folder / u"Payload.dat", folder / u"NoSuchFolder\\Out.dll");
        FAIL() << "a target in a missing folder cannot be created";
    } catch (const Exception& e) {
        EXPECT_NE(e.Message().find(u"Out.dll"), std::u16string::npos);
    }
}

// A payload written into a folder: an earlier file stays whole until the new one is, and nothing
// of a failed unpack is left behind.
TEST(UnZipLib, AFailedUnpackLeavesTheEarlierFileAndNoPart) {
    TTempFolder folder;
    SaveFileBytes(folder / u"Target.dll", TBytes{1, 2, 3});
    const TBytes whole = ZipBytes(Pattern(200000));
    // The first container fails at once. The second fails after part of the data has been
    // expanded, when there is unfinished output to remove.
    const std::vector<std::pair<const char*, TBytes>> cases = {
        {"not a container", TBytes(100, 'x')},
        {"cut in the middle of its data", TBytes(whole.begin(), whole.begin() + whole.size() / 2)},
    };
    for (const auto& [what, container] : cases) {
        SaveFileBytes(folder / u"Payload.dat", container);
        EXPECT_THROW(UnZipFile(folder / u"Payload.dat", folder / u"Target.dll"), Exception) << what;
        EXPECT_EQ(LoadFileBytes(folder / u"Target.dll"), (TBytes{1, 2, 3})) << what;
        EXPECT_FALSE(Port<IFileSystem>().FileExists(folder / u"Target.dll.part")) << what;
    }
}

// Unpacked into a file, a container is not held in memory: the memory limit of the declared size
// does not apply, the data must still be all there.
TEST(UnZipLib, AFileTargetTakesSizesAboveTheMemoryLimit) {
    TTempFolder folder;
    TBytes plain = Le32Bytes({UntaggedMarker(ZIP_MAX_DATA_SIZE + 1LL), ZIP_MAX_DATA_SIZE + 1u});
    plain.insert(plain.end(), 100, 'x');
    SaveFileBytes(folder / u"Payload.dat", Deflate(plain));
    try {
        UnZipFile(folder / u"Payload.dat", folder / u"Target.dll");
        ADD_FAILURE() << "a container short of its declared size was read";
    } catch (const Exception& e) {
        // This is the error for missing data, not the one for the limit, so the declared size was
        // accepted. No target existed before, and the failure must not leave one.
        EXPECT_NE(e.Message().find(u"ends before its size"), std::u16string::npos);
    }
    EXPECT_FALSE(Port<IFileSystem>().FileExists(folder / u"Target.dll"));
    EXPECT_FALSE(Port<IFileSystem>().FileExists(folder / u"Target.dll.part"));
}

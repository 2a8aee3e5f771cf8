/*
 * Runs zlib's deflate and inflate between the caller's memory and a TStream, with a 64 KB buffer
 * on the stream side. The writer pushes: Write hands input to Pump, which passes the output on to
 * the target, and Finish must follow the last Write to complete the data. The reader pulls: Read
 * refills its buffer from the source as needed, and ExpectEnd belongs after the last wanted byte.
 * Both keep a reference to their stream, which must outlive them.
 */
#include "core/Zlib.h"

#include "core/Errors.h"

#include <zlib.h>

namespace {

constexpr std::size_t BufferSize = 64 * 1024;

[[noreturn]] void ZlibFailure(const char16_t* what, const z_stream& z, int code) {
    // zlib leaves msg null for some errors; zError then gives the general text for the code.
    const char* detail = z.msg ? z.msg : zError(code);
    throw Exception(std::u16string(what) + u" (zlib: " + Utf8ToText(detail) + u")");
}

} // namespace

struct TZlibWriter::TState {
    TStream& Target;
    z_stream Z{};
    TBytes Out = TBytes(BufferSize);
    bool Finished = false;
};

TZlibWriter::TZlibWriter(TStream& target, int level) : F(new TState{target}) {
    const int rc = deflateInit(&F->Z, level);
    if (rc != Z_OK)
        ZlibFailure(u"Compression error", F->Z, rc);
}

TZlibWriter::~TZlibWriter() {
    // Frees zlib's memory and writes nothing, so output still held back without Finish is lost.
    deflateEnd(&F->Z);
}

void TZlibWriter::Pump(int flush) {
    int rc;
    // A full buffer may mean more output is waiting, so the loop runs until deflate leaves room,
    // and with Z_FINISH until the stream end is written. Z_BUF_ERROR just says there was nothing
    // left to do and is let through.
    do {
        F->Z.next_out = F->Out.data();
        F->Z.avail_out = static_cast<uInt>(F->Out.size());
        rc = deflate(&F->Z, flush);
        if (rc == Z_STREAM_ERROR)
            ZlibFailure(u"Compression error", F->Z, rc);
        F->Target.Write(F->Out.data(), F->Out.size() - F->Z.avail_out);
    } while (F->Z.avail_out == 0 || (flush == Z_FINISH && rc != Z_STREAM_END));
}

void TZlibWriter::Write(const void* buffer, std::size_t count) {
    const auto* bytes = static_cast<const Bytef*>(buffer);
    while (count > 0) {
        // zlib counts input in a uInt, so larger blocks go in pieces of at most 1 GB.
        const auto piece = static_cast<uInt>(std::min<std::size_t>(count, 1u << 30));
        F->Z.next_in = const_cast<Bytef*>(bytes);
        F->Z.avail_in = piece;
        Pump(Z_NO_FLUSH);
        bytes += piece;
        count -= piece;
    }
}

void TZlibWriter::Finish() {
    // A second call must not run deflate on a stream that has already ended.
    if (F->Finished)
        return;
    F->Z.next_in = nullptr;
    F->Z.avail_in = 0;
    Pump(Z_FINISH);
    F->Finished = true;
}

struct TZlibReader::TState {
    TStream& Source;
    z_stream Z{};
    TBytes In = TBytes(BufferSize);
    bool Ended = false;
};

TZlibReader::TZlibReader(TStream& source) : F(new TState{source}) {
    const int rc = inflateInit(&F->Z);
    if (rc != Z_OK)
        ZlibFailure(u"Decompression error", F->Z, rc);
}

TZlibReader::~TZlibReader() {
    inflateEnd(&F->Z);
}

std::size_t TZlibReader::Read(void* buffer, std::size_t count) {
    auto* out = static_cast<Bytef*>(buffer);
    std::size_t produced = 0;
    while (produced < count && !F->Ended) {
        // Input left over from the last call is used up first. The source is read in whole
        // buffers, so its position may end up beyond the compressed data.
        if (F->Z.avail_in == 0) {
            const std::size_t got = F->Source.Read(F->In.data(), F->In.size());
            if (got == 0)
                break; // the compressed data ends early
            F->Z.next_in = F->In.data();
            F->Z.avail_in = static_cast<uInt>(got);
        }
        const auto want = static_cast<uInt>(std::min<std::size_t>(count - produced, 1u << 30));
        F->Z.next_out = out + produced;
        F->Z.avail_out = want;
        const int rc = inflate(&F->Z, Z_NO_FLUSH);
        // Counted before rc is looked at, because the call that reports the stream end can also
        // deliver the last bytes.
        produced += want - F->Z.avail_out;
        // Z_BUF_ERROR means no progress was possible yet, and the next round supplies input.
        // Z_NEED_DICT is reported as damaged data, as no dictionary is ever supplied.
        if (rc == Z_STREAM_END)
            F->Ended = true;
        else if (rc != Z_OK && rc != Z_BUF_ERROR)
            ZlibFailure(u"Decompression error", F->Z, rc == Z_NEED_DICT ? Z_DATA_ERROR : rc);
    }
    return produced;
}

void TZlibReader::ExpectEnd() {
    std::uint8_t extra;
    // Asking for one more byte also makes inflate work through the trailer, which may still be
    // unread when the caller took exactly the last data byte. Only then does Ended tell whether
    // the checksum was reached.
    if (Read(&extra, 1) != 0)
        throw Exception(u"The compressed data goes on past its expected end");
    if (!F->Ended)
        throw Exception(u"The compressed data ends before its checksum");
}

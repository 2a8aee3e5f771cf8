// Off Windows the system ANSI code page is a setting, converted with iconv.
#include "core/Text.h"

#include "core/Errors.h"

#include <cerrno>
#include <iconv.h>

namespace {

// Read anew for each conversion, so a change takes effect with the next call; 936 becomes the
// iconv name "CP936".
unsigned gCodePage = 936;

std::string CodePageName() {
    return "CP" + std::to_string(gCodePage);
}

class TIconv {
public:
    TIconv(const std::string& to, const std::string& from)
        : FHandle(iconv_open(to.c_str(), from.c_str())) {
        // iconv_open reports failure as -1, not null. Throwing here means the destructor does not
        // run, so the invalid handle is not closed.
        if (FHandle == reinterpret_cast<iconv_t>(-1))
            throw EConvertError(
                Utf8ToText("code page conversion " + from + " to " + to + " is not available"));
    }
    ~TIconv() { iconv_close(FHandle); }
    // A copy would close the same handle a second time.
    TIconv(const TIconv&) = delete;
    TIconv& operator=(const TIconv&) = delete;

    // Converts as much as possible; returns false at an unconvertible or incomplete sequence.
    bool Convert(char*& in, size_t& inLeft, std::string& out) {
        char buffer[256];
        while (inLeft > 0) {
            char* dst = buffer;
            size_t dstLeft = sizeof buffer;
            // in and inLeft move past what was converted, so after a failure the caller finds them
            // at the offending sequence and can resume. E2BIG only means the 256-byte buffer is
            // full, and the loop goes on with an emptied one.
            const size_t rc = iconv(FHandle, &in, &inLeft, &dst, &dstLeft);
            // Comes before the error check, so text converted ahead of a bad sequence is kept and
            // stays in order.
            out.append(buffer, dst);
            if (rc == static_cast<size_t>(-1) && errno != E2BIG)
                return false;
        }
        return true;
    }

private:
    iconv_t FHandle;
};

} // namespace

void SetAnsiCodePage(unsigned codePage) {
    gCodePage = codePage;
}
unsigned AnsiCodePage() {
    return gCodePage;
}

std::string TextToAnsi(std::u16string_view text) {
    TIconv conv(CodePageName(), "UTF-16LE");
    std::string out;
    // A copy, because iconv takes a pointer to non-const input.
    std::u16string buffer(text);
    char* in = reinterpret_cast<char*>(buffer.data());
    size_t left = buffer.size() * sizeof(char16_t);
    while (!conv.Convert(in, left, out)) {
        // A character the code page lacks (or a lone surrogate) becomes '?'.
        out += '?';
        const auto unit = *reinterpret_cast<const char16_t*>(in);
        // A high surrogate is skipped together with the unit after it, so an emoji gives one "?"
        // instead of two. With fewer than 4 bytes left just the one unit goes.
        const size_t skip = (unit >= 0xD800 && unit < 0xDC00 && left >= 4) ? 4 : 2;
        in += skip;
        left -= skip;
    }
    return out;
}

std::u16string AnsiToText(std::string_view ansi) {
    TIconv conv("UTF-16LE", CodePageName());
    std::string out;
    std::string buffer(ansi);
    char* in = buffer.data();
    size_t left = buffer.size();
    while (!conv.Convert(in, left, out)) {
        // One "?" as UTF-16LE bytes; the length is given because the zero byte would end the
        // literal early.
        out.append("?\0", 2);
        // Skips a single byte, so the byte after a bad lead byte is tried as a new start.
        ++in;
        --left;
    }
    std::u16string text(out.size() / 2, u'\0');
    // Put together byte by byte, so the result does not depend on the machine's byte order.
    for (size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<char16_t>(static_cast<unsigned char>(out[2 * i]) |
                                        (static_cast<unsigned char>(out[2 * i + 1]) << 8));
    return text;
}

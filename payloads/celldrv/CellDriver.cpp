// The data-source driver library (celldrv2.dll in the 64-bit build, celldrv1.dll in the 32-bit
// one): the client reads delimited text sources through it, one record line at a time. Fields
// are separated by one character; a field in double quotes may hold the separator, and two
// double quotes inside it stand for one.
#include <windows.h>

namespace {

// Walks the fields of a line: Next() moves to the following field and copies its text when a
// buffer is given.
class TFieldReader {
public:
    TFieldReader(const wchar_t* line, wchar_t separator) : FAt(line), FSeparator(separator) {}

    bool AtEnd() const { return FDone; }

    // The length of the field (after unquoting); copies up to size - 1 characters into buffer
    // and ends them with NUL when buffer is given.
    int Next(wchar_t* buffer, int size) {
        int length = 0;
        const auto keep = [&](wchar_t c) {
            if (buffer && length < size - 1)
                buffer[length] = c;
            ++length;
        };
        if (*FAt == L'"') {
            ++FAt;
            while (*FAt) {
                if (*FAt == L'"' && FAt[1] == L'"') {
                    keep(L'"');
                    FAt += 2;
                } else if (*FAt == L'"') {
                    ++FAt;
                    break;
                } else {
                    keep(*FAt++);
                }
            }
        }
        while (*FAt && *FAt != FSeparator)
            keep(*FAt++);
        if (*FAt == FSeparator)
            ++FAt;
        else
            FDone = true;
        if (buffer && size > 0)
            buffer[length < size - 1 ? length : size - 1] = L'\0';
        return length;
    }

private:
    const wchar_t* FAt;
    wchar_t FSeparator;
    bool FDone = false;
};

} // namespace

// The driver's interface version, which the client compares with its own.
extern "C" __declspec(dllexport) int CellDriverVersion() {
    return 2;
}

// The number of fields in the line (an empty line has one empty field); -1 without a line.
extern "C" __declspec(dllexport) int CellFieldCount(const wchar_t* line, wchar_t separator) {
    if (!line)
        return -1;
    TFieldReader reader(line, separator);
    int count = 0;
    while (!reader.AtEnd()) {
        reader.Next(nullptr, 0);
        ++count;
    }
    return count;
}

// Copies the field at index (from 0) into buffer, cut to size - 1 characters, and returns its
// full length; -1 when there is no such field or no line.
extern "C" __declspec(dllexport) int CellField(const wchar_t* line, wchar_t separator, int index,
                                               wchar_t* buffer, int size) {
    if (!line || index < 0)
        return -1;
    TFieldReader reader(line, separator);
    for (int i = 0; !reader.AtEnd(); ++i) {
        if (i == index)
            return reader.Next(buffer, size);
        reader.Next(nullptr, 0);
    }
    return -1;
}

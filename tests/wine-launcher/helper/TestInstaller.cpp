// Stands for an installer build on a test medium: appends "<its name> started" to Runs.log beside
// itself, waits the milliseconds that Wait.txt beside it gives (3000 without it), or, when
// Wait.txt says "held", until the test puts Release.txt beside it (at most five minutes), then
// appends "<its name> ended", so that a test sees which build was started and whether its
// starter waited for it.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>

namespace {

std::wstring OwnPath() {
    wchar_t path[MAX_PATH * 2] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH * 2);
    return path;
}

void Record(const std::wstring& log, const std::wstring& name, const char* what) {
    FILE* file = _wfopen(log.c_str(), L"ab");
    if (!file)
        return;
    std::fprintf(file, "%ls %s\n", name.c_str(), what);
    std::fclose(file);
}

void WaitForRelease(const std::wstring& file) {
    for (int i = 0; i < 3000 && GetFileAttributesW(file.c_str()) == INVALID_FILE_ATTRIBUTES; ++i)
        Sleep(100);
}

} // namespace

int wmain() {
    const std::wstring path = OwnPath();
    const std::wstring folder = path.substr(0, path.find_last_of(L'\\') + 1);
    std::wstring name = path.substr(folder.size());
    name = name.substr(0, name.find_last_of(L'.'));
    const std::wstring log = folder + L"Runs.log";
    Record(log, name, "started");
    DWORD wait = 3000;
    bool held = false;
    if (FILE* file = _wfopen((folder + L"Wait.txt").c_str(), L"rb")) {
        char word[16] = {};
        if (std::fscanf(file, "%15s", word) == 1) {
            held = std::string(word) == "held";
            wait = held ? 0 : static_cast<DWORD>(std::strtoul(word, nullptr, 10));
        }
        std::fclose(file);
    }
    if (held)
        WaitForRelease(folder + L"Release.txt");
    else
        Sleep(wait);
    Record(log, name, "ended");
    return 0;
}

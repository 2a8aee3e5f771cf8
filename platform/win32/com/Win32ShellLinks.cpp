#include <windows.h>

#include "platform/win32/com/Win32ShellLinks.h"

#include "core/Errors.h"
#include "core/Format.h"
#include "platform/win32/com/Win32Dispatch.h"
#include "platform/win32/os/Win32Error.h"
#include "platform/win32/os/Win32Text.h"

#include <shlobj.h>
#include <shobjidl.h>

namespace {

// An interface pointer that releases its reference at the end.
template <class I> class TInterface {
public:
    TInterface() = default;
    ~TInterface() {
        if (FObject)
            FObject->Release();
    }
    TInterface(const TInterface&) = delete;
    TInterface& operator=(const TInterface&) = delete;
    I** Out() { return &FObject; }
    I* operator->() const { return FObject; }

private:
    I* FObject = nullptr;
};

// Raises the error of a failed link call, naming the link file.
void Check(HRESULT hr, std::u16string_view what, const std::u16string& linkFile) {
    if (FAILED(hr))
        throw Exception(
            Format(u"The shortcut %s cannot be %s: %s (0x%.8x)",
                   {linkFile, std::u16string(what), SysErrorMessage(static_cast<unsigned long>(hr)),
                    static_cast<unsigned>(hr)}));
}

// A new link object with its persist-file interface.
struct TLinkObject {
    TInterface<IShellLinkW> Link;
    TInterface<IPersistFile> File;

    TLinkObject(std::u16string_view what, const std::u16string& linkFile) {
        Check(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                               reinterpret_cast<void**>(Link.Out())),
              what, linkFile);
        Check(Link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(File.Out())), what,
              linkFile);
    }
};

} // namespace

void TWin32ShellLinks::Save(std::u16string_view linkFile, const TShellLink& link) {
    const std::u16string file(linkFile);
    // The new link is written whole beside the old one before it takes its place, so that a
    // failed write never leaves a broken link behind.
    const std::u16string written = file + u".new";
    TComApartment apartment;
    {
        TLinkObject object(u"saved", file);
        Check(object.Link->SetPath(W(link.Target)), u"saved", file);
        if (!link.Arguments.empty())
            Check(object.Link->SetArguments(W(link.Arguments)), u"saved", file);
        Check(object.Link->SetWorkingDirectory(W(link.WorkingFolder)), u"saved", file);
        Check(object.Link->SetIconLocation(W(link.IconLocation), link.IconIndex), u"saved", file);
        const HRESULT hr = object.File->Save(W(written), TRUE);
        if (FAILED(hr)) {
            DeleteFileW(W(written));
            Check(hr, u"saved", file);
        }
    }
    if (!MoveFileExW(W(written), W(file), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const std::u16string reason = LastErrorText(u"Cannot save the shortcut", file);
        DeleteFileW(W(written));
        throw Exception(reason);
    }
}

TShellLink TWin32ShellLinks::Read(std::u16string_view linkFile) {
    const std::u16string file(linkFile);
    TComApartment apartment;
    TLinkObject object(u"read", file);
    Check(object.File->Load(W(file), STGM_READ), u"read", file);
    // The link object bounds every text it gives to the buffer it is handed.
    wchar_t text[INFOTIPSIZE + 1] = {};
    TShellLink link;
    Check(object.Link->GetPath(text, MAX_PATH, nullptr, SLGP_RAWPATH), u"read", file);
    link.Target = FromW(text);
    text[0] = 0;
    Check(object.Link->GetArguments(text, INFOTIPSIZE), u"read", file);
    link.Arguments = FromW(text);
    text[0] = 0;
    Check(object.Link->GetWorkingDirectory(text, MAX_PATH), u"read", file);
    link.WorkingFolder = FromW(text);
    text[0] = 0;
    Check(object.Link->GetIconLocation(text, MAX_PATH, &link.IconIndex), u"read", file);
    link.IconLocation = FromW(text);
    return link;
}

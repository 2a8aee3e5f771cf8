#pragma once
// The interface through which the spreadsheet program drives a COM add-in that it loads at start
// (the add-in key's LoadBehavior 3): it creates the class that the key's name gives as a ProgID,
// asks for this dual interface and calls it when the add-in is connected and disconnected, when
// the list of add-ins changes, when its start is complete and when it begins to shut down.

#include <oaidl.h>

// {B65AD801-ABAF-11D0-BB8B-00A0C90F2744}, the interface's identity in the program.
inline constexpr IID cAddInExtensibilityIID = {
    0xB65AD801, 0xABAF, 0x11D0, {0xBB, 0x8B, 0x00, 0xA0, 0xC9, 0x0F, 0x27, 0x44}};

struct IAddInExtensibility : public IDispatch {
    // connectMode and disconnectMode: the program's enumerations (why it connects, disconnects).
    virtual HRESULT STDMETHODCALLTYPE OnConnection(IDispatch* application, int connectMode,
                                                   IDispatch* addInInstance,
                                                   SAFEARRAY** custom) = 0;
    virtual HRESULT STDMETHODCALLTYPE OnDisconnection(int disconnectMode, SAFEARRAY** custom) = 0;
    virtual HRESULT STDMETHODCALLTYPE OnAddInsUpdate(SAFEARRAY** custom) = 0;
    virtual HRESULT STDMETHODCALLTYPE OnStartupComplete(SAFEARRAY** custom) = 0;
    virtual HRESULT STDMETHODCALLTYPE OnBeginShutdown(SAFEARRAY** custom) = 0;
};

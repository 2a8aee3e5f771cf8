// The check that the installed spreadsheet program matches the build.
#include "foundation/InstallLog.h"
#include "foundation/unMsgDialog.h"
#include "foundation/unProbes.h"
#include "installer/unClientInstall.h"

// Compares the bitness of the installed spreadsheet program with that of the build and lets setup
// go on or ends it. A pass only writes a log line; a refusal shows the hint, records its reason in
// sRefusedBy, logs it and closes the installer. With neither program found, both builds pass.
void TfrmClientInstall::CheckSpreadsheetBitness() {
    bIsExcel2013_x64 = false;
    int officeVersion = 0;
    bool excelFound = false;
    bool wpsFound = false;
    const bool hosts32Bit = ProbeSpreadsheet(officeVersion, excelFound, wpsFound);
    const auto passed = [] { RunLog(u"CHECK", u"spreadsheet-bitness passed"); };
    if (FStart.b64BitBuild) {
        if (!hosts32Bit) {
            bIsExcel2013_x64 = officeVersion > 14;
            return passed();
        }
        // Only Excel counts here: a 32-bit WPS alone does not stop the 64-bit build.
        if (!excelFound)
            return passed();
        HintBox(u"当前客户端程序只适合 64位的Excel ！", u"當前用戶端程式只適合 64位元的Excel ！",
                u"You must install Office Excel with 64 Bit!");
    } else {
        if (hosts32Bit || !(excelFound || wpsFound))
            return passed();
        HintBox(u"当前客户端程序只适合 32位的Excel或WPS ！",
                u"當前用戶端程式只適合 32位元的Excel或WPS ！",
                u"You must install Office Excel with 32 Bit!");
    }
    sRefusedBy = u"spreadsheet-bitness";
    RunLog(u"CHECK", u"spreadsheet-bitness refused");
    CloseInstaller();
}

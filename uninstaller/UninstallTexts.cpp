/*
 * Builds the uninstaller's messages, each from three wordings that LangText chooses between:
 * simplified Chinese, traditional Chinese and English, in that order. Names are put in afterwards
 * by Format, so the choice of language does not depend on them. ReportText assembles the closing
 * report from the lists in the removal's result, with ReportSection for the optional paragraphs.
 */
#include "uninstaller/UninstallTexts.h"

#include "core/Format.h"
#include "foundation/unLanguage.h"

#include <vector>

namespace {

// A paragraph of the report: its heading and one line for each item; none without items.
std::u16string ReportSection(const std::u16string& heading,
                             const std::vector<std::u16string>& items) {
    // Without this a heading would stand over an empty list.
    if (items.empty())
        return {};
    // The two breaks leave a blank line before the heading. Heading H with items a and b gives a
    // blank line, then H, a and b on a line each.
    std::u16string text = u"\r\n\r\n" + heading;
    for (const auto& item : items)
        text += u"\r\n" + item;
    return text;
}

} // namespace

std::u16string ConfirmText(std::u16string_view product) {
    // Each wording needs its own %s, as the one argument is meant for whichever is chosen.
    return Format(LangText(u"确定要从计算机中卸载 %s 吗？", u"確定要從電腦中卸載 %s 嗎？",
                           u"Do you want to remove %s from this computer?"),
                  {std::u16string(product)});
}

std::u16string DropDatabaseText(std::u16string_view database) {
    return Format(LangText(u"是否同时删除数据库 %s？删除后其中的数据无法恢复。",
                           u"是否同時刪除資料庫 %s？刪除後其中的資料無法恢復。",
                           u"Delete the database %s as well? Its data cannot be recovered."),
                  {std::u16string(database)});
}

std::u16string NothingToRemoveText() {
    return LangText(u"没有需要卸载的内容。", u"沒有需要卸載的內容。",
                    u"Nothing is left to remove.");
}

std::u16string NotTheProductsFolderText(std::u16string_view folder) {
    return Format(LangText(u"文件夹 %s 不是本产品的安装位置，未删除任何内容。",
                           u"資料夾 %s 不是本產品的安裝位置，未刪除任何內容。",
                           u"The folder %s is not where this product is installed; nothing "
                           u"has been removed."),
                  {folder});
}

std::u16string OthersCanChangeText(std::u16string_view folder) {
    return Format(LangText(u"除管理员以外的用户也可以更改文件夹 %s，其中的卸载记录不可信，"
                           u"未删除任何内容。",
                           u"除系統管理員以外的使用者也可以變更資料夾 %s，其中的卸載記錄不可"
                           u"信，未刪除任何內容。",
                           u"Others than administrators can change the folder %s, so its "
                           u"install record cannot be trusted; nothing has been removed."),
                  {folder});
}

std::u16string RulesUncheckedText(std::u16string_view folder) {
    return Format(LangText(u"无法检查文件夹 %s 的访问权限，未删除任何内容。",
                           u"無法檢查資料夾 %s 的存取權限，未刪除任何內容。",
                           u"The access rules of the folder %s cannot be checked; nothing "
                           u"has been removed."),
                  {folder});
}

std::u16string ReportText(const TRemovalResult& result) {
    std::u16string text;
    // Failed alone picks the opening line, the same test by which RunUninstall picks the icon.
    // With one file left for the restart and nothing failed, the report still opens with the
    // removal as done and names the file further down.
    if (result.Failed.empty())
        text = LangText(u"卸载完成。", u"卸載完成。", u"The product has been removed.");
    else
        text = LangText(u"以下项目未能删除，请稍后再次运行卸载程序：",
                        u"以下項目未能刪除，請稍後再次執行卸載程式：",
                        u"These could not be removed; run the uninstaller again later:");
    // The opening line already serves as the heading of these items, so they follow it directly,
    // without ReportSection.
    for (const auto& item : result.Failed)
        text += u"\r\n" + item;
    // Refused entries come in a paragraph of their own, because running the uninstaller again, as
    // the opening line advises for failed items, would not remove them.
    text += ReportSection(LangText(u"卸载记录中的以下项目不属于本产品，未做处理：",
                                   u"卸載記錄中的以下項目不屬於本產品，未做處理：",
                                   u"These entries of the install record are not this "
                                   u"product's and were left alone:"),
                          result.Refused);
    text += ReportSection(LangText(u"以下文件正在使用，将在重新启动计算机时删除：",
                                   u"以下檔案正在使用，將在重新啟動電腦時刪除：",
                                   u"These files are in use and will be removed when Windows "
                                   u"restarts:"),
                          result.AtRestart);
    return text;
}

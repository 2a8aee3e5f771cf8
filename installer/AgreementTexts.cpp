/*
 * Serves the agreement and the strings that must be found in it from constant tables indexed by
 * the same language number. The form puts the text into its memo, then searches that memo for the
 * names and the sentence, so these strings work only while they match the text character for
 * character. An edit to one table therefore has to be carried into the others.
 */
#include "installer/AgreementTexts.h"

#include <array>

namespace {

// Neither Chinese full name contains its short name, so replacing every short name first leaves
// the full name whole for the second pass. In English both are Velkor, and the first pass takes
// every occurrence.
const std::array<std::u16string_view, 3> ShortNames = {u"维尔科软件", u"維爾科軟體", u"Velkor"};
const std::array<std::u16string_view, 3> FullNames = {u"北京维尔科信息技术有限公司",
                                                      u"北京維爾科資訊技術有限公司", u"Velkor"};
// Each begins with the full-width ； and the Chinese ones cross the line break at the same place as
// the text. The closing full stop is left out, so cutting the Simplified sentence leaves 非独占许可。 in
// the text.
const std::array<std::u16string_view, 3> PersonalSentences = {
    u"；如果\r\n是单机版--可以永久免费使用", u"；如果\r\n是單機版--可以永久免費使用",
    u"；The personal version is free"};

const std::array<std::u16string_view, 3> Texts = {
    u"最终用户许可协议\r\n"
    u"\r\n"
    u"本软件由北京维尔科信息技术有限公司（以下简称“维尔科软件”）开发并享有全部著作权。"
    u"请在安装或使用本软件之前仔细阅读本协议。安装、复制或使用本软件，即表示你同意接受本协议"
    u"的全部条款。\r\n"
    u"\r\n"
    u"一、许可的授予\r\n"
    u"维尔科软件授予你在一台计算机上安装和使用本软件的非独占许可；如果\r\n"
    u"是单机版--可以永久免费使用。\r\n"
    u"\r\n"
    u"二、限制\r\n"
    u"你不得对本软件进行反向工程、反编译或反汇编，不得出租、出借或转让本软件。\r\n"
    u"\r\n"
    u"三、数据\r\n"
    u"你在本软件中建立的表格、报表和数据归你所有。请定期备份你的数据库，"
    u"维尔科软件不对数据丢失承担责任。\r\n"
    u"\r\n"
    u"四、免责声明\r\n"
    u"本软件按“现状”提供，维尔科软件不作任何明示或暗示的担保。在法律允许的最大范围内，"
    u"维尔科软件不对因使用或无法使用本软件而造成的任何损失承担责任。\r\n"
    u"\r\n"
    u"五、终止\r\n"
    u"如果你违反本协议的任何条款，本许可自动终止，你必须销毁本软件的全部副本。\r\n",

    u"最終使用者授權合約\r\n"
    u"\r\n"
    u"本軟體由北京維爾科資訊技術有限公司（以下簡稱「維爾科軟體」）開發並享有全部著作權。"
    u"請在安裝或使用本軟體之前仔細閱讀本合約。安裝、複製或使用本軟體，即表示你同意接受本合約"
    u"的全部條款。\r\n"
    u"\r\n"
    u"一、授權的授予\r\n"
    u"維爾科軟體授予你在一台電腦上安裝和使用本軟體的非獨佔授權；如果\r\n"
    u"是單機版--可以永久免費使用。\r\n"
    u"\r\n"
    u"二、限制\r\n"
    u"你不得對本軟體進行反向工程、反編譯或反組譯，不得出租、出借或轉讓本軟體。\r\n"
    u"\r\n"
    u"三、資料\r\n"
    u"你在本軟體中建立的表格、報表和資料歸你所有。請定期備份你的資料庫，"
    u"維爾科軟體不對資料遺失承擔責任。\r\n"
    u"\r\n"
    u"四、免責聲明\r\n"
    u"本軟體按「現狀」提供，維爾科軟體不作任何明示或暗示的擔保。在法律允許的最大範圍內，"
    u"維爾科軟體不對因使用或無法使用本軟體而造成的任何損失承擔責任。\r\n"
    u"\r\n"
    u"五、終止\r\n"
    u"如果你違反本合約的任何條款，本授權自動終止，你必須銷毀本軟體的全部副本。\r\n",

    u"END-USER LICENSE AGREEMENT\r\n"
    u"\r\n"
    u"This software is developed by Velkor, which holds all copyrights in it. Please read this "
    u"agreement carefully before installing or using the software. By installing, copying or "
    u"using the software you agree to all terms of this agreement.\r\n"
    u"\r\n"
    u"1. Grant of licence\r\n"
    u"Velkor grants you a non-exclusive licence to install and use the software on one "
    u"computer；The personal version is free.\r\n"
    u"\r\n"
    u"2. Restrictions\r\n"
    u"You may not reverse engineer, decompile or disassemble the software, nor rent, lend or "
    u"transfer it.\r\n"
    u"\r\n"
    u"3. Your data\r\n"
    u"The tables, reports and data you create with the software are yours. Back up your "
    u"database regularly; Velkor is not liable for lost data.\r\n"
    u"\r\n"
    u"4. Disclaimer\r\n"
    u"The software is provided \"as is\", without warranty of any kind. To the extent the law "
    u"allows, Velkor is not liable for any damage arising from the use of the software or the "
    u"inability to use it.\r\n"
    u"\r\n"
    u"5. Termination\r\n"
    u"This licence ends automatically if you break any of its terms; you must then destroy all "
    u"copies of the software.\r\n",
};

} // namespace

// at() throws std::out_of_range for an index outside 0 to 2; a negative one turns into a huge
// size_t and is caught too. The returned copy is the caller's to edit.
std::u16string AgreementText(int language) {
    return std::u16string(Texts.at(static_cast<std::size_t>(language)));
}

// The view points at a string literal, so it stays valid for the whole run.
std::u16string_view AgreementShortName(int language) {
    return ShortNames.at(static_cast<std::size_t>(language));
}

std::u16string_view AgreementFullName(int language) {
    return FullNames.at(static_cast<std::size_t>(language));
}

std::u16string_view PersonalEditionSentence(int language) {
    return PersonalSentences.at(static_cast<std::size_t>(language));
}

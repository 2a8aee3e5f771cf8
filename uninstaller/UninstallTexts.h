#pragma once
// What the uninstaller tells the person, in the language of their settings (simplified
// Chinese, traditional Chinese or English): its questions, why it removes nothing, and its
// closing report.

#include "uninstaller/ProductRemoval.h"

#include <string>
#include <string_view>

std::u16string ConfirmText(std::u16string_view product);
std::u16string DropDatabaseText(std::u16string_view database);
std::u16string NothingToRemoveText();
// The record's folder is not where the machine says the product is.
std::u16string NotTheProductsFolderText(std::u16string_view folder);
// Others than administrators can change the folder (the install folder or one on its way).
std::u16string OthersCanChangeText(std::u16string_view folder);
std::u16string RulesUncheckedText(std::u16string_view folder);
// What could not be removed, what was refused and what goes at restart, or that all is gone.
std::u16string ReportText(const TRemovalResult& result);

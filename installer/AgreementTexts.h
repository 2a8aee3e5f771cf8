#pragma once
// The end-user licence agreement shown on the agreement page and saved as License.txt, in the
// three languages, with the company names that branding replaces and the personal-edition
// sentence that branding removes.

#include <string>
#include <string_view>

// Language index 0 Simplified, 1 Traditional, 2 English.
std::u16string AgreementText(int language);

// The company names written in the texts, by language: every short name becomes the maker's
// short name, then the first full name the maker's full name.
std::u16string_view AgreementShortName(int language);
std::u16string_view AgreementFullName(int language);
// The sentence of the personal edition that branding removes (it spans a line break).
std::u16string_view PersonalEditionSentence(int language);

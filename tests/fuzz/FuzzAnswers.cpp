// The answers file of unattended runs: any bytes either parse or raise an error, a file that
// parses holds only answers of the kind its question takes, and the file reader takes the same
// bytes from a file.

#include "core/Errors.h"
#include "core/Text.h"
#include "installer/AnswersFile.h"
#include "tests/fuzz/FuzzSupport.h"

#include <string_view>

namespace {

bool Valid(TAnswerKind kind, const std::u16string& answer) {
    switch (kind) {
    case TAnswerKind::YesNo:
        return SameText(answer, u"yes") || SameText(answer, u"no");
    case TAnswerKind::Accept:
        return SameText(answer, u"accept") || SameText(answer, u"decline");
    case TAnswerKind::Typed:
        return !answer.empty();
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        const TAnswersFile file = TAnswersFile::Parse(bytes);
        for (const auto& question : QuestionKeys)
            if (const auto answer = file.Answer(question.Key);
                answer && !Valid(question.Kind, *answer))
                __builtin_trap();
        for (const auto field : AnswerFields)
            file.Field(field);
    } catch (const Exception&) {
    }
    const auto path = FuzzFile("answers.ini", data, size);
    try {
        ReadAnswersFile(PortPath(path));
    } catch (const Exception&) {
    }
    return 0;
}

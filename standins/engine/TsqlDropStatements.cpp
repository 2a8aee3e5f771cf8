/*
 * Turns a DROP of tables, views or indexes into SQLite steps, one per name in the comma list,
 * since SQLite drops one object per statement. Each step also carries a context and the object's
 * name, from which ServerMessage words a failure.
 */
#include "standins/engine/TsqlStatementTranslator.h"

#include "core/Text.h"
#include "standins/engine/TsqlSqliteText.h"

TTsqlStatement TStatementTranslator::DropObjects(std::size_t b, std::size_t e) const {
    const std::u16string kind = UpperCase(Tokens[b + 1].Text);
    std::size_t i = b + 2;
    bool ifExists = false;
    if (IsWord(Tokens[i], u"IF") && IsWord(Tokens[i + 1], u"EXISTS")) {
        ifExists = true;
        i += 2;
    }
    TTsqlStatement s;
    for (auto [ib, ie] : SplitCommas(i, e)) {
        std::size_t k = ib;
        // Both spellings, table.index and index ON table, end in one SQLite name: IX ON T and T.IX
        // each give the object "T.IX", quoted as a whole.
        if (kind == u"INDEX") {
            std::u16string table, index;
            if (IsIdentifier(Tokens[k]) && IsSymbol(Tokens[k + 1], u".") &&
                IsIdentifier(Tokens[k + 2]) && k + 3 == ie) {
                table = Tokens[k].Text;
                index = Tokens[k + 2].Text;
            } else if (IsIdentifier(Tokens[k]) && IsWord(Tokens[k + 1], u"ON")) {
                index = Tokens[k].Text;
                k += 2;
                table = ObjectName(k);
                if (k != ie)
                    Syntax(Tokens[k]);
            } else {
                // Syntax must not return here, or the step would be built from empty names.
                Syntax(Tokens[k]);
            }
            const std::u16string object = table + u"." + index;
            s.Steps.push_back(
                {u"DROP INDEX " + std::u16string(ifExists ? u"IF EXISTS " : u"") + Quote(object),
                 TStepContext::DropIndex, object, table});
            continue;
        }
        const std::u16string name = ObjectName(k);
        if (k != ie)
            Syntax(Tokens[k]);
        // Every kind but TABLE takes the view context at this point.
        s.Steps.push_back({u"DROP " + kind + (ifExists ? u" IF EXISTS " : u" ") + Quote(name),
                           kind == u"TABLE" ? TStepContext::DropTable : TStepContext::DropView,
                           name,
                           {}});
    }
    if (s.Steps.empty())
        Syntax(Tokens[e]);
    return s;
}

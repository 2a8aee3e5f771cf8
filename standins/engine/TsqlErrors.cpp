/*
 * Rewords SQLite's error texts as SQL Server's. ServerMessage first asks Contextual, which knows
 * what the failed step was doing and on which object; an empty answer means it has no special
 * wording. The general patterns then follow, with After cutting the name out of the message. A
 * text that matches nothing is returned unchanged.
 */
#include "standins/engine/TsqlErrors.h"

#include "core/Text.h"
#include "standins/engine/TsqlTypes.h"

namespace {

// The text after the prefix, without quotes and without a "main." or "table." qualifier.
bool After(std::u16string_view message, std::u16string_view prefix, std::u16string& rest,
           bool lastPart = true) {
    // When the prefix does not match, rest keeps its old value, so callers may try one prefix
    // after another with the same variable.
    if (message.substr(0, prefix.size()) != prefix)
        return false;
    rest = std::u16string(message.substr(prefix.size()));
    // Newer SQLite adds a hint after the name.
    const std::size_t hint = rest.find(u" - ");
    // The hint has to go before the quotes are looked at, because the closing quote must be the
    // last character. With the prefix "no such column: ", the text "no such column: t.a - hint"
    // leaves t.a here and a at the end.
    if (hint != std::u16string::npos)
        rest.resize(hint);
    if (!rest.empty() && rest.front() == u'"' && rest.back() == u'"')
        rest = rest.substr(1, rest.size() - 2);
    // Callers that need the table in front of the column, or a name that may itself hold a dot,
    // pass lastPart as false.
    if (lastPart && rest.find(u'.') != std::u16string::npos)
        rest = rest.substr(rest.rfind(u'.') + 1);
    return true;
}

std::u16string Contextual(std::u16string_view message, const TSqliteStep& step) {
    // SQLite answers "use DROP VIEW ..." or "use DROP TABLE ..." when the object exists but is of
    // the other kind; that counts as missing too.
    const bool missing =
        message.substr(0, 8) == u"no such " || message.substr(0, 9) == u"use DROP ";
    switch (step.Context) {
    case TStepContext::DropTable:
        if (missing)
            return u"Cannot drop the table '" + step.Object +
                   u"', because it does not exist or you do not have permission.";
        break;
    case TStepContext::DropView:
        if (missing)
            return u"Cannot drop the view '" + step.Object +
                   u"', because it does not exist or you do not have permission.";
        break;
    case TStepContext::DropIndex:
        if (missing)
            return u"Cannot drop the index '" + step.Object +
                   u"', because it does not exist or you do not have permission.";
        break;
    case TStepContext::DropConstraint:
        if (missing)
            return u"'" + step.Object + u"' is not a constraint.";
        break;
    case TStepContext::AlterView:
        if (missing)
            return u"Invalid object name '" + step.Object + u"'.";
        break;
    case TStepContext::CreateIndex:
        if (message.find(u"already exists") != std::u16string_view::npos)
            return u"The operation failed because an index or statistics with name '" +
                   step.Object + u"' already exists on table '" + step.Table + u"'.";
        if (message.substr(0, 14) == u"no such table:")
            return u"Cannot find the object \"" + step.Table +
                   u"\" because it does not exist or you do not have permissions.";
        if (message.substr(0, 15) == u"no such column:") {
            std::u16string column;
            After(message, u"no such column: ", column);
            return u"Column name '" + column + u"' does not exist in the target table or view.";
        }
        break;
    case TStepContext::AddColumn:
        if (message.substr(0, 21) == u"duplicate column name")
            return u"Column names in each table must be unique. Column name '" + step.Object +
                   u"' in table '" + step.Table + u"' is specified more than once.";
        break;
    case TStepContext::Plain:
        break;
    }
    // Empty tells ServerMessage to go on with the general patterns.
    return {};
}

} // namespace

std::u16string ServerMessage(std::u16string_view message, const TSqliteStep& step) {
    std::u16string said = Contextual(message, step);
    if (!said.empty())
        return said;
    std::u16string name;
    if (After(message, u"no such table: ", name))
        return u"Invalid object name '" + name + u"'.";
    if (After(message, u"no such column: ", name))
        return u"Invalid column name '" + name + u"'.";
    if (After(message, u"no such function: ", name))
        return u"'" + name + u"' is not a recognized built-in function name.";
    for (std::u16string_view kind : {u"table ", u"view ", u"index ", u"trigger "}) {
        const std::u16string_view tail = u" already exists";
        // The size test leaves room for at least one character of name between kind and tail. In
        // "table Orders already exists" the last 15 characters are cut off, then the prefix "table
        // ", which leaves Orders.
        if (message.substr(0, kind.size()) == kind && message.size() > kind.size() + tail.size() &&
            message.substr(message.size() - tail.size()) == tail) {
            After(message.substr(0, message.size() - tail.size()), kind, name, false);
            return u"There is already an object named '" + name + u"' in the database.";
        }
    }
    if (After(message, u"UNIQUE constraint failed: ", name, false)) {
        // SQLite lists every column of the key, as in "T.A, T.B"; the text before the first dot is
        // the table.
        const std::u16string table = name.substr(0, name.find(u'.'));
        return u"Violation of PRIMARY KEY or UNIQUE KEY constraint. Cannot insert duplicate key "
               u"in object 'dbo." +
               table + u"'.";
    }
    // A CHECK constraint whose name begins with WidthCheckName stands for a column's declared
    // width, so its failure is reported as truncation. Other CHECK failures reach the end and keep
    // SQLite's text.
    if (message.substr(0, 25) == u"CHECK constraint failed: " &&
        message.substr(25, WidthCheckName.size()) == WidthCheckName)
        return u"String or binary data would be truncated.";
    if (After(message, u"NOT NULL constraint failed: ", name, false)) {
        // For "T.A" the column is A and the table T. Without a dot, find gives npos, npos + 1
        // wraps to 0, and both parts become the whole name.
        const std::size_t dot = name.find(u'.');
        return u"Cannot insert the value NULL into column '" + name.substr(dot + 1) +
               u"', table '" + name.substr(0, dot) + u"'; column does not allow nulls.";
    }
    return std::u16string(message);
}

#pragma once
// The translator of one statement's tokens, whose parts (names, expressions, queries, each
// family of statements) are defined in the Tsql*.cpp file that the comments name.

#include "standins/engine/TsqlTokenizer.h"
#include "standins/engine/TsqlTranslator.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using TTokens = std::vector<TToken>;
// The tokens [first, second) of a statement.
using TTokenRange = std::pair<std::size_t, std::size_t>;
using TTokenTest = bool (*)(const TToken&);

// "Incorrect syntax near 'x'.", or near the end of the statement.
[[noreturn]] void Syntax(const TToken& token);

// The deepest nesting of parentheses and CASE expressions a statement may have: the
// translator descends once per level, and a deeper statement raises the server's own error
// before it starts (TsqlTokenRanges.cpp).
inline constexpr int TsqlMaxNesting = 100;
void CheckNesting(const TTokens& tokens);

class TStatementTranslator {
public:
    // End tokens follow the statement's own, so that looking ahead never leaves the tokens.
    explicit TStatementTranslator(const TTokens& tokens) : Tokens(tokens) {}

    // The statement of the tokens [b, e).
    TTsqlStatement Statement(std::size_t b, std::size_t e) const;

private:
    const TTokens& Tokens;

    // One SQLite step (TsqlTranslator.cpp).
    static TTsqlStatement Sql(std::u16string sql, bool rows = false);

    // Nesting (TsqlTokenRanges.cpp).
    std::size_t Match(std::size_t open, std::size_t e) const;
    std::size_t MatchEnd(std::size_t caseAt, std::size_t e) const;
    std::size_t FindTop(std::size_t b, std::size_t e, TTokenTest test) const;
    std::vector<TTokenRange> SplitCommas(std::size_t b, std::size_t e) const;
    void Expect(std::size_t i, std::u16string_view word) const;

    // Names (TsqlNames.cpp).
    std::u16string ObjectName(std::size_t& i) const;
    std::u16string ColumnList(std::size_t open, std::size_t close, bool allowOrder) const;
    std::u16string Identifier(std::size_t b, std::size_t e) const;

    // Where a primary and a term end (TsqlExpressionBounds.cpp).
    bool IsFunctionCall(std::size_t i) const;
    std::size_t ScanPrimary(std::size_t i, std::size_t e) const;
    std::size_t ScanTerm(std::size_t i, std::size_t e) const;

    // Expressions and clauses (TsqlExpressions.cpp).
    std::u16string Range(std::size_t b, std::size_t e) const;
    std::u16string Chain(const std::vector<TTokenRange>& terms,
                         const std::vector<std::u16string>& ops) const;
    std::u16string Term(std::size_t b, std::size_t e) const;
    std::u16string Primary(std::size_t b, std::size_t e) const;
    std::u16string Token(const TToken& t) const;
    bool TableHint(std::size_t i, std::size_t e) const;

    // Calls of built-in functions (TsqlFunctionCalls.cpp).
    std::u16string Function(std::size_t b, std::size_t e) const;
    std::u16string DateFunction(std::size_t b, std::size_t e) const;

    // Queries (TsqlQueries.cpp).
    std::u16string Select(std::size_t b, std::size_t e) const;

    // INSERT, UPDATE, DELETE and TRUNCATE TABLE (TsqlDataStatements.cpp).
    TTsqlStatement Insert(std::size_t b, std::size_t e) const;
    TTsqlStatement Update(std::size_t b, std::size_t e) const;
    TTsqlStatement Delete(std::size_t b, std::size_t e) const;
    TTsqlStatement Truncate(std::size_t b, std::size_t e) const;

    // One column definition of CREATE TABLE or ALTER TABLE ... ADD (TsqlColumnDefinitions.cpp).
    struct TColumn {
        std::u16string Sql;
        std::u16string Name;
        bool Identity = false;
        std::u16string Seed = u"1", Increment = u"1";
        bool Descending = false;
    };
    TColumn Column(std::size_t b, std::size_t e) const;
    // The new definition of ALTER TABLE ... ALTER COLUMN.
    TColumnChange ColumnChange(std::size_t b, std::size_t e) const;

    // Table constraints and the placement of their indexes (TsqlConstraints.cpp).
    static bool StartsTableConstraint(const TToken& t);
    std::u16string TableConstraint(std::size_t b, std::size_t e) const;
    std::u16string References(std::size_t& i, std::size_t e) const;
    void SkipIndexPlacement(std::size_t& i, std::size_t e) const;

    // CREATE TABLE and ALTER TABLE (TsqlTableStatements.cpp).
    TTsqlStatement CreateTable(std::size_t b, std::size_t e) const;
    static std::u16string IdentityTrigger(const std::u16string& table, const TColumn& c);
    TTsqlStatement AlterTable(std::size_t b, std::size_t e) const;

    // CREATE VIEW and ALTER VIEW (TsqlViewStatements.cpp).
    void ViewQuery(std::size_t b, std::size_t e, std::u16string& head) const;
    TTsqlStatement CreateView(std::size_t b, std::size_t e) const;
    TTsqlStatement AlterView(std::size_t b, std::size_t e) const;

    // CREATE INDEX (TsqlIndexStatements.cpp).
    TTsqlStatement CreateIndex(std::size_t b, std::size_t e) const;

    // DROP TABLE, VIEW and INDEX (TsqlDropStatements.cpp).
    TTsqlStatement DropObjects(std::size_t b, std::size_t e) const;

    // CREATE, ALTER and DROP DATABASE and USE (TsqlDatabaseStatements.cpp).
    TTsqlStatement CreateDatabase(std::size_t b, std::size_t e) const;
    std::u16string FileSpec(std::size_t& i, std::size_t e) const;
    TTsqlStatement AlterDatabase(std::size_t b, std::size_t e) const;
    TTsqlStatement DropDatabase(std::size_t b, std::size_t e) const;
    TTsqlStatement Use(std::size_t b, std::size_t e) const;

    // BEGIN, COMMIT and ROLLBACK (TsqlTransactionStatements.cpp).
    TTsqlStatement Transaction(std::size_t b, std::size_t e, TStatementKind kind) const;
};

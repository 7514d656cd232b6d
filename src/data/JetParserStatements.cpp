// INSERT, UPDATE, DELETE and CREATE TABLE.
#include "data/JetParser.h"

#include "data/JetError.h"

#include <strings.h>

namespace zorvex {

// At least one name is required, so "()" fails with "expected a field name".
std::vector<std::string> JetParser::parseNameList()
{
    std::vector<std::string> names;
    expectSymbol("(");
    do {
        names.push_back(expectName("a field name"));
    } while (acceptSymbol(","));
    expectSymbol(")");
    return names;
}

JetStatement JetParser::parseInsert()
{
    JetStatement s;
    s.kind = JetStatement::Kind::Insert;
    expectWord("INSERT");
    expectWord("INTO");
    s.table = expectName("a table name after INSERT INTO");
    // A column list is read only when "(" follows the table. Rows after VALUES are collected as
    // written, without comparing their length with the columns.
    if (peek().isSymbol("(")) s.columns = parseNameList();
    if (acceptWord("VALUES")) {
        do {
            expectSymbol("(");
            std::vector<JetExprPtr> row;
            do {
                row.push_back(parseExpr());
            } while (acceptSymbol(","));
            expectSymbol(")");
            s.values.push_back(std::move(row));
        } while (acceptSymbol(","));
    } else if (peek().isWord("SELECT")) {
        s.query = parseQuery();
    } else {
        fail("syntax error: expected VALUES or SELECT");
    }
    return s;
}

JetStatement JetParser::parseUpdate()
{
    JetStatement s;
    s.kind = JetStatement::Kind::Update;
    expectWord("UPDATE");
    s.table = expectName("a table name after UPDATE");
    // A comma or a join word after the table would mean several tables, and it is refused by name
    // instead of failing at SET.
    if (peek().isSymbol(",") || peek().isWord("INNER") || peek().isWord("LEFT") || peek().isWord("RIGHT"))
        fail("UPDATE of more than one table is not supported");
    expectWord("SET");
    do {
        std::string column = expectName("a field name");
        if (acceptSymbol(".")) {
            // A qualified field must name the UPDATE table, compared without regard to case.
            // "UPDATE Orders SET orders.Qty = 1" stores the column Qty.
            if (strcasecmp(column.c_str(), s.table.c_str()) != 0) fail("UPDATE may set fields of its own table only");
            column = expectName("a field name");
        }
        expectSymbol("=");
        s.assignments.emplace_back(column, parseExpr());
    } while (acceptSymbol(","));
    if (acceptWord("WHERE")) s.where = parseExpr();
    return s;
}

JetStatement JetParser::parseDelete()
{
    JetStatement s;
    s.kind = JetStatement::Kind::Delete;
    expectWord("DELETE");
    // "*" and "t.*" are both consumed and dropped. The qualifier of "t.*" is not compared with the
    // table.
    if (acceptSymbol("*")) {
        // DELETE * FROM t
    } else if (atName() && peek(1).isSymbol(".") && peek(2).isSymbol("*")) {
        advance();
        advance();
        advance();
    }
    expectWord("FROM");
    s.table = expectName("a table name after DELETE FROM");
    if (peek().isSymbol(",") || peek().isWord("INNER") || peek().isWord("LEFT") || peek().isWord("RIGHT"))
        fail("DELETE from more than one table is not supported");
    if (acceptWord("WHERE")) s.where = parseExpr();
    return s;
}

JetStatement JetParser::parseCreateTable()
{
    JetStatement s;
    s.kind = JetStatement::Kind::CreateTable;
    expectWord("CREATE");
    expectWord("TABLE");
    s.table = expectName("a table name after CREATE TABLE");
    expectSymbol("(");
    do {
        // A named constraint adds a PRIMARY KEY or UNIQUE field list, and its name is read then
        // discarded. continue in a do-while goes to the loop test, so a comma is still needed
        // before the next entry.
        if (acceptWord("CONSTRAINT")) {
            expectName("a constraint name");
            if (acceptWord("PRIMARY")) {
                expectWord("KEY");
                s.primaryKeys.push_back(parseNameList());
            } else {
                expectWord("UNIQUE");
                s.uniqueKeys.push_back(parseNameList());
            }
            continue;
        }
        // A table-level PRIMARY KEY is recognised only when "(" follows KEY, so a column named
        // Primary still parses as a field.
        if (peek().isWord("PRIMARY") && peek(1).isWord("KEY") && peek(2).isSymbol("(")) {
            advance();
            advance();
            s.primaryKeys.push_back(parseNameList());
            continue;
        }
        JetColumnDef def;
        def.name = expectName("a field name");
        // The type must be a Word. A size or a size and scale, as in TEXT(50) or DECIMAL(10,2), is
        // checked to be numbers and then dropped, so only the type name is kept.
        if (peek().type != JetToken::Type::Word) fail("syntax error: expected a data type");
        def.type = advance().text;
        if (acceptSymbol("(")) {
            if (peek().type != JetToken::Type::Number) fail("syntax error: expected a size");
            advance();
            if (acceptSymbol(",")) {
                if (peek().type != JetToken::Type::Number) fail("syntax error: expected a scale");
                advance();
            }
            expectSymbol(")");
        }
        // Modifiers may come in any order and may repeat. A lone NULL is accepted and changes
        // nothing.
        while (true) {
            if (acceptWord("NOT")) {
                expectWord("NULL");
                def.notNull = true;
            } else if (acceptWord("NULL")) {
            } else if (acceptWord("PRIMARY")) {
                expectWord("KEY");
                def.primaryKey = true;
            } else if (acceptWord("UNIQUE")) {
                def.unique = true;
            } else if (acceptWord("CONSTRAINT")) {
                expectName("a constraint name");
            } else {
                break;
            }
        }
        s.columnDefs.push_back(std::move(def));
    } while (acceptSymbol(","));
    expectSymbol(")");
    return s;
}

} // namespace zorvex

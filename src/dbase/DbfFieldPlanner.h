#pragma once

#include "data/Value.h"
#include "dbase/DbfCodePage.h"
#include "dbase/DbfField.h"

#include <QString>

namespace zorvex {

// Chooses the dBase field for a column from its declared kind and the values it holds, so
// that every value fits without loss and reads back the same:
// - dates (a DATE column whose texts are all yyyy-mm-dd) become D;
// - columns of whole numbers become N with no decimals, columns with fractions (or declared
//   REAL) N with as many decimals as the longest fraction needs, as far as 20 characters go;
// - anything holding a text becomes C.
// Widths leave room for later rows of old tools: two more digits than the widest number,
// texts at least 32 characters (a fantasy team name takes up to 31).
class DbfFieldPlanner {
public:
    // `table` names the table in errors.
    DbfFieldPlanner(QString table, QString column, ColumnKind declared, DbfCodePage codePage = DbfCodePage::windows1251());

    void add(const Value& value);
    // The field (name in upper case). Throws DbfError naming the table and column when the
    // name or a value has no dBase form.
    DbfField field() const;

    static constexpr int kTextRoom = 32;
    static constexpr int kWidestText = 254;
    static constexpr int kWidestNumber = 20;

private:
    [[noreturn]] void fail(const QString& message) const;
    void addNumberText(const QString& text);

    QString table_;
    QString column_;
    ColumnKind declared_;
    DbfCodePage codePage_;
    qint64 texts_ = 0;
    qint64 dateTexts_ = 0;
    qint64 numbers_ = 0;
    qint64 reals_ = 0;
    int widestText_ = 0;    // bytes in the code page, numbers written as text included
    int widestWhole_ = 0;   // characters before the point, sign included
    int mostDecimals_ = 0;
    QString unwritable_;    // a value with no dBase form, when one was added
};

} // namespace zorvex

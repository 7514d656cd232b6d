/*
 * Checks the parser that turns one line of a --do script into a ScriptAction: the first word picks
 * the verb, the next word is usually the target control, and the rest of the line becomes the
 * text, from which number fields are filled for verbs that take numbers. Good lines are compared
 * field by field against a table. Bad lines must give no action and a non-empty error. Resize
 * lines are checked apart because they carry a width and a height instead of a target.
 */
#include "automation/ScriptAction.h"

#include <gtest/gtest.h>

using namespace zorvex;
using V = ScriptAction::Verb;

TEST(ScriptAction, GoodLines)
{
    // Index and column stay -1 when the verb takes no number or the text is not one, as with
    // "select ComboBoxEx3 Golden State"; "#0" and "3" both give index 0 and 3, and "0 2" fills
    // index 0 and column 2.
    struct Case { const char* line; V verb; const char* target; const char* text; int index; int column; };
    // "DUMP" in capitals still parses as Dump, the extra spaces around "smith" are trimmed away,
    // and the shot path keeps its inner space because it is taken as text, not as a target.
    const Case cases[] = {
        {"click sButton22", V::Click, "sButton22", "", -1, -1},
        {"click DBCtrlGrid1 LA Lakers", V::Click, "DBCtrlGrid1", "LA Lakers", -1, -1},
        {"dblclick DBGrid1 3", V::DblClick, "DBGrid1", "3", 3, -1},
        {"cell DBGridEh21 0 2", V::Cell, "DBGridEh21", "0 2", 0, 2},
        {"title DBGrid1 PTS", V::Title, "DBGrid1", "PTS", -1, -1},
        {"select ComboBases #0", V::Select, "ComboBases", "#0", 0, -1},
        {"select ComboBoxEx3 Golden State", V::Select, "ComboBoxEx3", "Golden State", -1, -1},
        {"type Sestr  smith ", V::Type, "Sestr", "smith", -1, -1},
        {"key DBGrid1 Down", V::Key, "DBGrid1", "Down", -1, -1},
        {"tab PageControl1 #2", V::Tab, "PageControl1", "#2", 2, -1},
        {"DUMP DBGrid1", V::Dump, "DBGrid1", "", -1, -1},
        {"marks DBGridEh20", V::Marks, "DBGridEh20", "", -1, -1},
        {"windows", V::Windows, "", "", -1, -1},
        {"texts", V::Texts, "", "", -1, -1},
        {"echo == the players' tab", V::Echo, "", "== the players' tab", -1, -1},
        {"cpu", V::Cpu, "", "", -1, -1},
        {"geometry bsMnPanMain", V::Geometry, "bsMnPanMain", "", -1, -1},
        {"shot /tmp/a b.png", V::Shot, "", "/tmp/a b.png", -1, -1},
    };
    for (const Case& c : cases) {
        QString error;
        const auto a = ScriptAction::parse(c.line, error);
        // ASSERT stops here, because the checks below dereference the optional and an empty one
        // cannot be read.
        ASSERT_TRUE(a.has_value()) << c.line << ": " << error.toStdString();
        EXPECT_EQ(a->verb, c.verb) << c.line;
        EXPECT_EQ(a->target, c.target) << c.line;
        EXPECT_EQ(a->text, c.text) << c.line;
        EXPECT_EQ(a->index, c.index) << c.line;
        EXPECT_EQ(a->column, c.column) << c.line;
    }
    QString error;
    // "on" and "no" become the bool field on, and a wait's number goes to milliseconds instead of
    // index.
    EXPECT_TRUE(ScriptAction::parse("check sRNR on", error)->on);
    EXPECT_FALSE(ScriptAction::parse("answer no", error)->on);
    EXPECT_EQ(ScriptAction::parse("wait 250", error)->milliseconds, 250);
}

TEST(ScriptAction, BadLinesNameTheProblem)
{
    // Each line lacks something its verb needs (a target, a number, a '#' before a tab number) or
    // adds words to a verb that takes none; "frobnicate" is no verb at all.
    const char* bad[] = {"", "frobnicate X", "click", "dblclick DBGrid1", "dblclick DBGrid1 x", "cell G 1",
                         "select ComboBases", "select ComboBases #x", "tab PageControl1 2", "check X maybe",
                         "answer perhaps", "wait", "wait soon", "windows now", "texts DBGrid1", "echo", "shot", "cpu now", "key G", "title DBGrid1"};
    for (const char* line : bad) {
        QString error;
        EXPECT_FALSE(ScriptAction::parse(line, error).has_value()) << line;
        EXPECT_FALSE(error.isEmpty()) << line;
    }
    QString error;
    ScriptAction::parse("frobnicate X", error);
    // The error for an unknown verb quotes the word, so a script's author sees which line failed.
    EXPECT_NE(error.indexOf("frobnicate"), -1);
}

TEST(ScriptAction, ResizeTakesAWidthAndAHeight)
{
    QString error;
    const auto a = ScriptAction::parse("resize 1600 1000", error);
    ASSERT_TRUE(a.has_value()) << error.toStdString();
    EXPECT_EQ(a->verb, V::Resize);
    EXPECT_EQ(a->width, 1600);
    EXPECT_EQ(a->height, 1000);
    // Resize names no control, so target stays empty.
    EXPECT_TRUE(a->target.isEmpty());
    // These lines fail for missing sizes, a third number, a word, zero, a negative size or
    // "1600x1000" written as one token.
    for (const char* bad : {"resize", "resize 1600", "resize 1600 1000 5", "resize wide 1000", "resize 0 1000",
                            "resize 1600 -1", "resize 1600x1000"}) {
        // Cleared so that each check reads only the message this line produced.
        error.clear();
        EXPECT_FALSE(ScriptAction::parse(bad, error).has_value()) << bad;
        // The message must begin with the trimmed line itself, e.g. "resize 1600 -1…".
        EXPECT_TRUE(error.startsWith(QString::fromLatin1(bad).trimmed())) << bad << ": " << error.toStdString();
    }
}

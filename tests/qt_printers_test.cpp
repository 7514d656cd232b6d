// Failure messages of the logic tests show Qt values as text (support/QtPrinters.h).
#include <QDate>
#include <QRect>
#include <QStringList>
#include <QVariant>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

// Each case pairs the text that gtest's PrintToString makes of a Qt value with the text expected,
// so one table covers quoting, escaping, empty values, lists, variants, dates and geometry.
TEST(QtPrinters, QtValuesPrintAsText)
{
    struct Case {
        std::string printed;
        std::string expected;
    };
    // Cases that matter: the Cyrillic string's newline must come out escaped as \n, a null QString
    // prints as "", and a string inside a QVariant keeps its inner quote escaped.
    const Case cases[] = {
        {::testing::PrintToString(QStringLiteral("O'Brien City")), "\"O'Brien City\""},
        {::testing::PrintToString(QString::fromUtf8("Обновление завершено!\n")), "\"Обновление завершено!\\n\""},
        {::testing::PrintToString(QString()), "\"\""},
        {::testing::PrintToString(QStringList{"Boston", "Utah"}), "{ \"Boston\", \"Utah\" }"},
        {::testing::PrintToString(QVariant(5)), "QVariant(int, 5)"},
        {::testing::PrintToString(QVariant(QStringLiteral("a\"b"))), "QVariant(QString, \"a\\\"b\")"},
        {::testing::PrintToString(QVariant()), "QVariant(Invalid)"},
        {::testing::PrintToString(QDate(2008, 1, 5)), "QDate(\"2008-01-05\")"},
        {::testing::PrintToString(QPoint(151, 352)), "QPoint(151,352)"},
        {::testing::PrintToString(QRect(108, 332, 390, 22)), "QRect(108,332 390x22)"},
    };
    // EXPECT_EQ is nonfatal, so the loop goes on past a mismatch and reports every failing case,
    // not just the first.
    for (const Case& c : cases) EXPECT_EQ(c.printed, c.expected);
}

TEST(QtPrinters, AFailedComparisonNamesBothTexts)
{
    // EXPECT_NONFATAL_FAILURE runs the inner expectation and passes only if it fails once,
    // nonfatally, with a message containing the given text; here that text is the Cyrillic operand
    // quoted as text.
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(QStringLiteral("Boston"), QString::fromUtf8("Денвер")), "\"Денвер\"");
    // The two variants differ in both type and value, and the message must name the double with
    // its type.
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(QVariant(2.5), QVariant(3)), "QVariant(double, 2.5)");
}

} // namespace

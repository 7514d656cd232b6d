// Reading refresh pages: the title as a browser reports it, the records in the markup, the
// text of the bytes and the page address.
#include "refresh/RefreshPageFetcher.h"
#include "refresh/RefreshPageParser.h"

#include <QStringDecoder>
#include <gtest/gtest.h>

using namespace zorvex;

namespace {

// One title case: the page as UTF-8 bytes and the expected title as UTF-16, so that Cyrillic,
// no-break space and characters outside the basic plane compare exactly.
struct TitleCase {
    const char* html;
    const char16_t* title;
};

// Whitespace runs inside the title collapse to one space and the ends are trimmed, but U+00A0 is
// kept. Known entities resolve even without a semicolon, as in "&copy2020" giving "©2020", while
// unknown ones stay as written. Code point 0, values above 0x10FFFF and surrogates become U+FFFD,
// and &#150; becomes U+2013. Comments, script, style, attribute values and tags such as "titles"
// are passed over. The first title wins, and a missing title gives an empty string.
const TitleCase kTitles[] = {
    {"<html><head><title>Qorb</title></head></html>", u"Qorb"},
    {"<TITLE>  Qorb \n</TITLE>", u"Qorb"},
    {"<title>\t Tom \n\n  and\tJerry </title>", u"Tom and Jerry"},
    {"<title>&#81;orb</title>", u"Qorb"},
    {"<title>Q&#x6F;rb</title>", u"Qorb"},
    {"<title>Q&#X6f;rb</title>", u"Qorb"},
    {"<title>Tom &amp; Jerry</title>", u"Tom & Jerry"},
    {"<title>&lt;b&gt;Qorb&lt;/b&gt;</title>", u"<b>Qorb</b>"},
    {"<title><b>Qorb</b></title>", u"<b>Qorb</b>"},  // the title's markup is text
    {"<title>&quot;Qorb&quot; &apos;s</title>", u"\"Qorb\" 's"},
    {"<title>&nbsp;Qorb</title>", u"\u00A0Qorb"},    // a no-break space is not stripped
    {"<title>&copy2020 &ampx &unknown; &#; & a</title>", u"\u00A92020 &x &unknown; &#; & a"},
    {"<title>&#0;&#x110000;&#150;&#xD800;</title>", u"\uFFFD\uFFFD\u2013\uFFFD"},
    {"<title>&#x1F3C0; &mdash; &hellip;</title>", u"\U0001F3C0 \u2014 \u2026"},
    {"<title>Обновление &laquo;Qorb&raquo;</title>", u"Обновление «Qorb»"},
    {"<title lang=\"en\" data-x='a>b'>Qorb</title>", u"Qorb"},
    {"<title>A</title><title>B</title>", u"A"},
    {"<html><body><p>x</p><title>Qorb</title></body></html>", u"Qorb"},
    {"<!-- <title>Fake</title> --><title>Real</title>", u"Real"},
    {"<!--><title>Real</title>", u"Real"},
    {"<script>var t = '<title>Fake</title>';</script><title>Real</title>", u"Real"},
    {"<style>/* <title>Fake</title> */</style><title>Real</title>", u"Real"},
    {"<meta name=\"d\" content=\"<title>Fake\"><title>Real</title>", u"Real"},
    {"<titles>Fake</titles><title>Real</title>", u"Real"},
    {"<title>Qorb</title >", u"Qorb"},
    {"<title>Qorb", u"Qorb"},  // the title runs to the end of an unclosed page
    {"<title></title>", u""},
    {"<html><head></head><body>Qorb</body></html>", u""},
    {"", u""},
    {"<title>Qorb</TITLE", u"Qorb"},
};

TEST(RefreshPageParser, TitleIsTheTextABrowserReports)
{
    // The html is streamed after each failure, so a broken case can be told apart from the other
    // table rows.
    for (const TitleCase& c : kTitles)
        EXPECT_EQ(RefreshPageParser::title(QString::fromUtf8(c.html)), QString::fromUtf16(c.title)) << c.html;
}

struct RecordCase {
    const char* markup;
    std::vector<std::pair<char16_t, const char16_t*>> records;  // kind 0 when none
};

// A record's kind is the single character just before ":###(", or none when the marker starts the
// text or follows the previous record's end. Its payload runs to the first ")###". A record with
// no end marker is dropped, but the records before it are kept.
const RecordCase kRecords[] = {
    {"", {}},
    {"<p>no records here</p>", {}},
    {"<pre>0:###(Update plb Set PTADR = 2)###\n1:###(9,401,'A')###</pre>",
     {{u'0', u"Update plb Set PTADR = 2"}, {u'1', u"9,401,'A'"}}},
    {"x2:###(a)###y7:###(b)###z3:###(c)###", {{u'2', u"a"}, {u'7', u"b"}, {u'3', u"c"}}},
    {":###(first)###", {{0, u"first"}}},                       // nothing before the first marker
    {"1:###(a)###:###(b)###", {{u'1', u"a"}, {0, u"b"}}},      // nothing left before the second
    {"1:###(a)##b)#)###", {{u'1', u"a)##b)#"}}},               // runs to the first full end marker
    {"1:###(a:###(b)###", {{u'1', u"a:###(b"}}},               // a start marker inside a payload
    {"1:###()###", {{u'1', u""}}},
    {"1:###(x\ny 'Д''Артаньян'\n)###", {{u'1', u"x\ny 'Д''Артаньян'\n"}}},
    {"1:###(unterminated", {}},
    {"1:###(a)###2:###(unterminated", {{u'1', u"a"}}},
    {")###1:###(a)###", {{u'1', u"a"}}},                        // an end marker before any record
};

TEST(RefreshPageParser, RecordsAreScannedInTextOrder)
{
    for (const RecordCase& c : kRecords) {
        const QVector<RefreshRecord> got = RefreshPageParser::records(QString::fromUtf8(c.markup));
        ASSERT_EQ(got.size(), qsizetype(c.records.size())) << c.markup;
        for (size_t i = 0; i < c.records.size(); ++i) {
            // A kind of 0 in the table stands for the default QChar(), which is what the parser
            // gives when nothing precedes the marker.
            EXPECT_EQ(got[qsizetype(i)].kind, c.records[i].first ? QChar(c.records[i].first) : QChar()) << c.markup;
            EXPECT_EQ(got[qsizetype(i)].payload, QString::fromUtf16(c.records[i].second)) << c.markup;
        }
    }
}

TEST(RefreshPageParser, AtMostAThousandRecordsAreRead)
{
    QString markup;
    // Builds 1500 records of kind 3 with payloads 0 to 1499, so a payload of "999" at the end
    // shows that the first 1000 are kept in order.
    for (int i = 0; i < 1500; ++i) markup += QStringLiteral("3:###(%1)###\n").arg(i);
    const QVector<RefreshRecord> records = RefreshPageParser::records(markup);
    ASSERT_EQ(records.size(), 1000);
    EXPECT_EQ(records.last().payload, QStringLiteral("999"));
    // A second argument replaces the default limit of 1000.
    EXPECT_EQ(RefreshPageParser::records(markup, 2).size(), 2);
    // Skipped kinds count towards the limit too: the scan is what is limited.
    QString mixed;
    // The kinds alternate between 1 and 7: i = 0 gives kind 1 and i = 1 gives kind 7.
    for (int i = 0; i < 1200; ++i) mixed += QStringLiteral("%1:###(%2)###").arg(i % 2 ? 7 : 1).arg(i);
    EXPECT_EQ(RefreshPageParser::records(mixed).size(), 1000);
}

TEST(RefreshPageParser, BytesAreDecodedByTheirCharset)
{
    const QString text = QStringLiteral("<title>Qorb</title>1:###('Д''Артаньян')###");
    // UTF-8 by default, by header and by meta; a byte-order mark wins over both.
    EXPECT_EQ(RefreshPageParser::decode(text.toUtf8()), text);
    EXPECT_EQ(RefreshPageParser::decode(text.toUtf8(), "text/html; charset=UTF-8"), text);
    const QByteArray withMeta = "<meta charset=\"utf-8\">" + text.toUtf8();
    // A meta charset inside the bytes is read as well, so the meta tag stays in the decoded text.
    EXPECT_EQ(RefreshPageParser::decode(withMeta), QString::fromUtf8(withMeta));
    // The UTF-8 byte-order mark outweighs a Latin-1 header and is removed, so the result equals
    // the text without it.
    EXPECT_EQ(RefreshPageParser::decode("\xEF\xBB\xBF" + text.toUtf8(), "text/html; charset=iso-8859-1"), text);
    // Latin-1 by header.
    EXPECT_EQ(RefreshPageParser::decode("caf\xE9", "text/html; charset=ISO-8859-1"), QStringLiteral("café"));
    // An unknown charset falls back to UTF-8 rather than losing the page.
    EXPECT_EQ(RefreshPageParser::decode(text.toUtf8(), "text/html; charset=x-no-such"), text);
}

TEST(RefreshPageParser, Windows1251PagesWhenTheLibraryKnowsTheCharset)
{
    // The windows-1251 decoder depends on the Qt build, so the test is skipped when it is missing
    // rather than failing.
    QStringDecoder probe("windows-1251");
    if (!probe.isValid()) GTEST_SKIP() << "this Qt has no windows-1251 decoder";
    // The charset comes only from the http-equiv meta tag in the bytes, with no header.
    const QByteArray bytes = "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\">"
                             "<title>\xCE\xE1\xED\xEE\xE2\xEB\xE5\xED\xE8\xE5</title>";
    EXPECT_EQ(RefreshPageParser::title(RefreshPageParser::decode(bytes)), QStringLiteral("Обновление"));
}

struct AddressCase {
    const char* base;
    const char* key;
    const char* address;
};

const AddressCase kAddresses[] = {
    {"http://127.0.0.1:8765", "9", "http://127.0.0.1:8765/Refresh/NBA/9.html"},
    {"127.0.0.1:8765", "9", "http://127.0.0.1:8765/Refresh/NBA/9.html"},
    {"http://127.0.0.1:8765/", "3000", "http://127.0.0.1:8765/Refresh/NBA/3000.html"},
    {"  www.example.com/data  ", "12", "http://www.example.com/data/Refresh/NBA/12.html"},
    {"https://example.com/", "7", "https://example.com/Refresh/NBA/7.html"},
};

TEST(RefreshPageFetcher, PageAddressIsTheBaseThenRefreshLeagueAndKey)
{
    for (const AddressCase& c : kAddresses)
        EXPECT_EQ(RefreshPageFetcher::pageAddress(QString::fromUtf8(c.base), "NBA", QString::fromUtf8(c.key)).toString(),
                  QString::fromUtf8(c.address))
            << c.base;
}

} // namespace

// Refresh pages as a server might send them: any bytes, under one of a few declared
// encodings. The reader decodes them, finds the title and the records, and the check says
// whether the page could be loaded; what they report must point inside the text.
#include "refresh/RefreshPageCheck.h"
#include "refresh/RefreshPageParser.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace zorvex;
    if (size < 1 || size > 1 << 20) return -1;
    static const QByteArray kContentTypes[] = {
        QByteArray(), "text/html; charset=utf-8", "text/html; charset=windows-1251",
        "text/html; charset=iso-8859-1", "text/html; charset=utf-16le", "text/html; charset=\"koi8-r\"",
    };
    const QByteArray& contentType = kContentTypes[data[0] % std::size(kContentTypes)];
    const QByteArray body(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    const RefreshPageParser::DecodedText text = RefreshPageParser::decodeChecked(body, contentType);
    if (text.firstInvalid >= text.text.size() || text.firstInvalid < -1) std::abort();
    RefreshPage page;
    page.markup = text.text;
    page.charset = text.charset;
    page.firstInvalid = text.firstInvalid;
    page.title = RefreshPageParser::title(page.markup);
    RefreshPageParser::isClosed(page.markup);
    const QVector<RefreshRecord> records = RefreshPageParser::records(page.markup);
    qsizetype after = 0;
    for (const RefreshRecord& record : records) {
        if (record.start < after || record.end > page.markup.size() || record.start >= record.end) std::abort();
        if (page.markup.mid(record.start, record.end - record.start) != record.text()) std::abort();
        after = record.end;
    }
    RefreshPageCheck::refusal(QStringLiteral("9"), page, records);
    RefreshPageParser::decodeEntities(page.markup.left(4096));
    return 0;
}

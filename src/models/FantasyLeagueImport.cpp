#include "models/FantasyLeagueImport.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <cmath>

namespace zorvex {

const QString FantasyLeagueImport::kBadAddressMessage =
    QString::fromUtf8(QT_TRANSLATE_NOOP("FantasyLeagueImport", "Введен некорректный адрес лиги или не введено название лиги для записи! "));
const QString FantasyLeagueImport::kLoginMessage =
    QString::fromUtf8(QT_TRANSLATE_NOOP("FantasyLeagueImport", "Залогинетесь на !Yahoo для просмотра этой лиги, нажав кнопку \"Выбрать лигу\"!"));
const QString FantasyLeagueImport::kDoneMessage = QString::fromUtf8(QT_TRANSLATE_NOOP("FantasyLeagueImport", "Обновление завершено!"));

QString FantasyLeagueImport::shown(const QString& message)
{
    return QCoreApplication::translate("FantasyLeagueImport", qUtf8Printable(message));
}

namespace {

const QString kLeaguePath = QStringLiteral("/nba/");
const QString kPlayerLink = QStringLiteral("/nba/players/");
const QString kProblem = QStringLiteral("There was a problem");

// The leading digits of a text, as a number; 0 when there are none.
qint64 leadingNumber(const QString& text)
{
    int digits = 0;
    while (digits < text.size() && text[digits] >= QLatin1Char('0') && text[digits] <= QLatin1Char('9')) ++digits;
    return text.left(digits).toLongLong();
}

bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// The longest id read: more digits do not fit a 64-bit number.
constexpr int kMaxIdDigits = 18;
// How far the selected entry's text is looked at for its closing "<".
constexpr int kMaxNameMarkup = 1000;


// The character of a numeric reference ("#39", "#x27"); U+FFFD for one that names no character,
// as a browser reads it; nullopt when the text is no number.
std::optional<char32_t> numericReference(const QString& body)
{
    bool ok = false;
    const bool hex = body.size() > 1 && (body[1] == QLatin1Char('x') || body[1] == QLatin1Char('X'));
    const QString digits = body.mid(hex ? 2 : 1);
    if (digits.isEmpty() || digits.size() > 8) return digits.isEmpty() ? std::nullopt : std::optional<char32_t>(0xFFFD);
    const uint code = digits.toUInt(&ok, hex ? 16 : 10);
    if (!ok) return std::nullopt;
    if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0xFFFD;
    return code;
}

// The text of markup between tags as the browser's document holds it. A page serialized by the
// browser writes only "&amp;", "&lt;", "&gt;", "&nbsp;" (and "&quot;" in attributes) in its
// texts; the few other references a page's own source may use are read too. An "&" that starts
// no reference stays as it is, as in a browser.
QString decodedText(const QString& markup)
{
    static const QHash<QString, QChar> named{{QStringLiteral("amp"), QLatin1Char('&')},
                                             {QStringLiteral("lt"), QLatin1Char('<')},
                                             {QStringLiteral("gt"), QLatin1Char('>')},
                                             {QStringLiteral("quot"), QLatin1Char('"')},
                                             {QStringLiteral("apos"), QLatin1Char('\'')},
                                             {QStringLiteral("nbsp"), QChar(0x00A0)}};
    QString text;
    int at = 0;
    while (at < markup.size()) {
        const int amp = int(markup.indexOf(QLatin1Char('&'), at));
        if (amp < 0) break;
        text += markup.mid(at, amp - at);
        const int semicolon = int(markup.indexOf(QLatin1Char(';'), amp + 1));
        const QString body = semicolon < 0 || semicolon - amp > 12 ? QString() : markup.mid(amp + 1, semicolon - amp - 1);
        std::optional<char32_t> decoded;
        if (body.startsWith(QLatin1Char('#')))
            decoded = numericReference(body);
        else if (named.contains(body))
            decoded = named.value(body).unicode();
        if (decoded) {
            text += QString::fromUcs4(&*decoded, 1);
            at = semicolon + 1;
        } else {
            text += QLatin1Char('&');
            at = amp + 1;
        }
    }
    return text + markup.mid(at);
}

// Where the text of the team selector's selected entry begins; -1 without one. A page as the
// browser holds it writes the bare attribute as selected="" (or selected="selected").
int afterSelected(const QString& page)
{
    static const QRegularExpression selected(QStringLiteral("selected(=\"(selected)?\")?>"));
    const QRegularExpressionMatch match = selected.match(page);
    return match.hasMatch() ? int(match.capturedEnd()) : -1;
}

QString withoutTrailingSlash(QString text)
{
    while (text.endsWith(QLatin1Char('/'))) text.chop(1);
    return text;
}

} // namespace

QString FantasyLeagueImport::siteHost(const QString& site)
{
    const int scheme = site.indexOf(QLatin1String("://"));
    return withoutTrailingSlash(scheme < 0 ? site : site.mid(scheme + 3));
}

bool FantasyLeagueImport::isLeagueAddress(const QString& address, const QString& site)
{
    return !siteHost(site).isEmpty() && address.contains(siteHost(site) + kLeaguePath);
}

std::optional<QString> FantasyLeagueImport::leagueAddress(const QString& address, const QString& site)
{
    if (!isLeagueAddress(address, site)) return std::nullopt;
    const QString marker = siteHost(site) + kLeaguePath;
    const QString after = address.mid(address.indexOf(marker) + marker.size());
    // The site's own pages under "/nba/" (its start page, player pages) name no league.
    if (after.isEmpty() || !after[0].isDigit()) return std::nullopt;
    return withoutTrailingSlash(site) + kLeaguePath + QString::number(leadingNumber(after));
}

QString FantasyLeagueImport::startAddress(const QString& site) { return withoutTrailingSlash(site) + "/nba"; }

QString FantasyLeagueImport::teamPageAddress(const QString& leagueAddress, int team)
{
    return leagueAddress + "/" + QString::number(team);
}

int FantasyLeagueImport::gaugePercent(int team) { return int(std::nearbyint(team * 100.0 / kMaxTeams)); }

QString FantasyLeagueImport::teamName(const QString& page)
{
    const int start = afterSelected(page);
    if (start < 0) return {};
    QString markup = page.mid(start, kMaxNameMarkup);
    const int end = markup.indexOf(QLatin1Char('<'));
    if (end >= 0) markup.truncate(end);
    // The entry as the selector shows it: references read, blanks (line breaks of the page's
    // source, non-breaking spaces) collapsed to one, none at either end.
    QString name = decodedText(markup).simplified();
    name.truncate(kNameLength);
    return name.remove(QLatin1Char('\''));
}

bool FantasyLeagueImport::sameHost(const QUrl& from, const QUrl& to)
{
    if (from.host().compare(to.host(), Qt::CaseInsensitive) != 0 || to.host().isEmpty()) return false;
    const bool upgrade = from.scheme() == QLatin1String("http") && to.scheme() == QLatin1String("https");
    if (upgrade) return true;
    const auto port = [](const QUrl& url) {
        return url.port(url.scheme() == QLatin1String("https") ? 443 : url.scheme() == QLatin1String("http") ? 80 : -1);
    };
    return from.scheme() == to.scheme() && port(from) == port(to);
}

QString FantasyLeagueImport::noSelectedTeamMessage(const QString& address, const QString& league)
{
    return QCoreApplication::translate("FantasyLeagueImport", "На странице %1 не выбрана команда (в списке команд нет выбранной): её игроков некому "
                      "записать. Загрузка остановлена, команды лиги \"[%2]\" оставлены как были.")
        .arg(address, league);
}

QString FantasyLeagueImport::otherHostMessage(const QString& address, const QString& target, const QString& league)
{
    return QCoreApplication::translate("FantasyLeagueImport", "Страница %1 перенаправляет на другой сайт (%2): туда загрузка не переходит. Загрузка "
                      "остановлена, команды лиги \"[%3]\" оставлены как были.")
        .arg(address, target, league);
}

FantasyLeagueImport::Page FantasyLeagueImport::addPage(const QString& page, const QString& address)
{
    if (page.contains(kProblem)) return Page::LoginNeeded;
    if (!page.contains(kPlayerLink)) return Page::NoTeam;
    const int selected = afterSelected(page);
    const QString name = teamName(page);
    if (selected < 0 || name.isEmpty()) return Page::NoSelectedTeam;

    FantasyTeamStore::Team team;
    team.name = "[" + league_ + "] " + name;
    bool bench = false;
    // A player linked several times in a row (picture and name) is stored once; the next page
    // is another team's, which starts afresh.
    qint64 lastId = -1;
    int skipped = 0;
    int links = 0;
    bool capped = false;
    // The first bench slot: every player linked after it sits on the bench.
    const int benchAt = int(page.indexOf(QLatin1String("BN"), selected));
    for (int at = int(page.indexOf(kPlayerLink, selected)); at >= 0; at = int(page.indexOf(kPlayerLink, at))) {
        if (links == kMaxLinks) {
            capped = true;
            break;
        }
        ++links;
        if (benchAt >= 0 && benchAt < at) bench = true;
        at += kPlayerLink.size();
        int digits = 0;
        while (at + digits < page.size() && isAsciiDigit(page[at + digits]) && digits <= kMaxIdDigits) ++digits;
        if (digits == 0 || digits > kMaxIdDigits) {
            ++skipped;
            continue;
        }
        const qint64 id = leadingNumber(page.mid(at, digits));
        at += digits;
        if (id == lastId) continue;
        team.members.push_back({id, bench});
        lastId = id;
    }
    if (skipped > 0)
        notes_ << QCoreApplication::translate("FantasyLeagueImport", "Страница %1: пропущено ссылок на игрока без номера: %2.").arg(address).arg(skipped);
    if (capped)
        notes_ << QCoreApplication::translate("FantasyLeagueImport", "Страница %1: прочитаны только первые %2 ссылок на игроков, остальные пропущены.")
                      .arg(address)
                      .arg(kMaxLinks);
    teams_.push_back(std::move(team));
    return Page::Team;
}

} // namespace zorvex

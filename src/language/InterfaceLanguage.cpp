/*
 * Decides, stores and installs the interface language. decide ranks the --lang value first, then
 * the saved code, then the locale name. forRun feeds it the system locale and reads the settings
 * only when no option was given. install loads the English translator and records the language
 * that current() reports afterwards.
 */
#include "language/InterfaceLanguage.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

namespace zorvex {

namespace {

// The program's settings file, as QSettings() names it once the application has its names;
// named here so that it is read before the application exists (--help).
QSettings programSettings() { return QSettings(QStringLiteral("zorvex"), QStringLiteral("Zorvex")); }

// Changed only by a successful English install, so current() stays Russian until then.
InterfaceLanguage::Language installed = InterfaceLanguage::Language::Russian;

} // namespace

QString InterfaceLanguage::code(Language language)
{
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("ru");
}

std::optional<InterfaceLanguage::Language> InterfaceLanguage::fromCode(const QString& code)
{
    const QString lower = code.trimmed().toLower();
    if (lower == QLatin1String("ru")) return Language::Russian;
    if (lower == QLatin1String("en")) return Language::English;
    return std::nullopt;
}

InterfaceLanguage::Language InterfaceLanguage::decide(const QString& localeName, const QString& option,
                                                      const QString& saved)
{
    // fromCode trims and lowers, so an option of " EN" wins over a saved "ru".
    if (const auto chosen = fromCode(option)) return *chosen;
    if (const auto chosen = fromCode(saved)) return *chosen;
    // "ru_RU" gives Russian; "en_US", "C" or an empty name give English.
    return localeName.startsWith(QLatin1String("ru"), Qt::CaseInsensitive) ? Language::Russian : Language::English;
}

InterfaceLanguage::Language InterfaceLanguage::forRun(const QString& option)
{
    // With any option given, the saved choice is passed as empty. An unknown option such as "de"
    // therefore falls through to the locale, not to the settings.
    return decide(QLocale::system().name(), option, option.isEmpty() ? saved() : QString());
}

QString InterfaceLanguage::saved() { return saved(programSettings()); }

void InterfaceLanguage::save(Language language)
{
    QSettings settings = programSettings();
    save(settings, language);
}

QString InterfaceLanguage::saved(const QSettings& settings)
{
    const auto chosen = fromCode(settings.value(QLatin1String(kKey)).toString());
    // Only a recognised code comes back, normalised: a stored "EN" reads as "en", and any other
    // text as empty.
    return chosen ? code(*chosen) : QString();
}

void InterfaceLanguage::save(QSettings& settings, Language language)
{
    settings.setValue(QLatin1String(kKey), code(language));
    // sync writes the file at once rather than when the QSettings object is destroyed.
    settings.sync();
}

bool InterfaceLanguage::install(Language language)
{
    // Russian is the source language, so it needs no translator and leaves the recorded language
    // as it is.
    if (language == Language::Russian) return true;
    // One translator for the whole run, made when first needed.
    static QTranslator translator;
    // If the file fails to load or install, the recorded language stays Russian and the caller
    // gets false.
    if (!translator.load(QStringLiteral(":/translations/zorvex_en.qm")) || !QCoreApplication::installTranslator(&translator))
        return false;
    installed = language;
    return true;
}

InterfaceLanguage::Language InterfaceLanguage::current() { return installed; }

} // namespace zorvex

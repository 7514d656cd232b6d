#pragma once

#include <QString>
#include <optional>

class QSettings;

namespace zorvex {

// The language of the interface. Russian is the language the texts are written in; English is
// the translation shipped with the program.
//
// The choice, strongest first: --lang on the command line, the language chosen in the settings
// (taken at the next start), the system's language (Russian for any ru locale, English for
// every other).
class InterfaceLanguage {
public:
    enum class Language { Russian, English };

    // "ru" or "en", as --lang and the settings write them.
    static QString code(Language language);
    // The language of "ru" or "en" (any case); nothing for another text.
    static std::optional<Language> fromCode(const QString& code);

    // The choice from the system locale's name ("ru_RU", "en_US", "C"), the --lang value and
    // the saved choice; an empty or unknown value counts as not given.
    static Language decide(const QString& localeName, const QString& option, const QString& saved);
    // The choice for this run: the system locale, the option and the user's saved choice.
    static Language forRun(const QString& option);

    // The user's saved choice ("ru", "en", or empty when none), kept in the program's settings
    // file beside the window's place.
    static QString saved();
    static void save(Language language);
    static QString saved(const QSettings& settings);
    static void save(QSettings& settings, Language language);

    // Loads the English translation into the application when the language is English (before
    // any widget is made); Russian needs none. False when the translation cannot be loaded.
    static bool install(Language language);
    // The language of this run: the one installed, Russian until then.
    static Language current();

private:
    static constexpr const char* kKey = "language";
};

} // namespace zorvex

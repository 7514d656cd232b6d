#pragma once

#include "language/InterfaceLanguage.h"

#include <QList>
#include <QString>

namespace zorvex {

// The pages of the user guide, compiled into the program under ":/guide/" and installed beside
// it: the start page first, then one page per tab and panel, in the order of the contents. The
// English pages lie in the guide's folder, the Russian ones (the same pages, the same
// screenshots) in its folder "ru".
class GuidePages {
public:
    struct Page {
        QString name;   // file name without ".html": "players" is ":/guide/players.html"
        QString title;  // the line of the contents
    };

    static QList<Page> all();
    static QString startPage() { return QStringLiteral("index"); }
    // The page's address in the resources, in the language given.
    static QString url(const QString& name, InterfaceLanguage::Language language);
    // The file of a page or image in the resources: ":/guide/" + the name given.
    static QString resourcePath(const QString& file);
};

} // namespace zorvex

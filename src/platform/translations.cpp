/*
 * Installs one QTranslator for Qt's German texts, owned by the application object; a failed load
 * deletes it again.
 */
#include "platform/translations.hpp"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace velorin::platform {

bool installGermanTranslations() {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace velorin::platform

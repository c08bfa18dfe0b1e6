#include "platform/qt/toolkit_setup.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>

#include "platform/qt/accessible_interfaces.h"

namespace platform::qt {

namespace {

const QString kCatalogue = QStringLiteral("qtbase_zh_CN");

void LoadToolkitTranslations() {
  const QString directory = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(kCatalogue, directory)) {
    QCoreApplication::installTranslator(translator);
    return;
  }
  delete translator;
  // The window works as well with English menus: whoever installed it only
  // needs to know what is missing.
  std::fprintf(stderr,
               "%s: %s/%s.qm not found: the toolkit's menus and buttons stay in English "
               "(install the Debian package qt6-translations-l10n)\n",
               qPrintable(QCoreApplication::applicationName()), qPrintable(directory), qPrintable(kCatalogue));
}

}  // namespace

void SetUpToolkit() {
  LoadToolkitTranslations();
  InstallAccessibleInterfaces();
}

}  // namespace platform::qt

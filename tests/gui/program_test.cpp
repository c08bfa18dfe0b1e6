// The program as a whole, run as its own process: on an X display its window
// opens centred, and Esc or the close box end the process with exit code 0;
// without a display it says so and ends with the fatal-error code, without
// a crash; without a Chinese font or the toolkit's catalogue it says so in a
// line and opens its window all the same.
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "tests/gui/support/x_session.h"

namespace {

const QString kCaption =
    QStringLiteral("2015年4月20日新政版，本计算程序只提供住房公积金贷款，可贷额度和年限预测，不作为贷款依据");
constexpr std::uint32_t kEscapeKeysym = 0xff1b;

QProcessEnvironment ProgramEnvironment(const QString& display) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
  environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
  if (display.isEmpty()) {
    environment.remove(QStringLiteral("DISPLAY"));
  } else {
    environment.insert(QStringLiteral("DISPLAY"), display);
  }
  return environment;
}

// The lines of the text that name the package.
int LinesNaming(const QString& text, const QString& package) {
  int lines = 0;
  for (const QString& line : text.split(QLatin1Char('\n'))) lines += line.contains(package) ? 1 : 0;
  return lines;
}

bool WriteFile(const QString& path, const QByteArray& contents) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

}  // namespace

class ProgramTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) QSKIP("Xvfb is not installed");
    QVERIFY2(x_.Start(1366, 768), "no virtual X server could be started");
  }

  void closingTheWindowEndsTheProgram_data();
  void closingTheWindowEndsTheProgram();
  void withoutADisplayItSaysSo_data();
  void withoutADisplayItSaysSo();
  void whatIsMissingAtStartUpIsNamed_data();
  void whatIsMissingAtStartUpIsNamed();

 private:
  gui_testing::XSession x_;
};

void ProgramTest::closingTheWindowEndsTheProgram_data() {
  QTest::addColumn<bool>("escape");
  QTest::newRow("Esc") << true;
  QTest::newRow("the close box") << false;
}

void ProgramTest::closingTheWindowEndsTheProgram() {
  QFETCH(bool, escape);
  QProcess program;
  program.setProcessEnvironment(ProgramEnvironment(x_.Display()));
  program.start(QStringLiteral(LOAN_CALCULATOR), {});
  QVERIFY(program.waitForStarted(5000));
  const std::uint32_t window = x_.WaitForWindow(kCaption, 15000);
  QVERIFY2(window != 0, program.readAllStandardError().constData());
  // No window manager, so no frame: the client area stands where the outer
  // rectangle would, centred on the 1366 x 768 screen.
  QTRY_COMPARE(x_.Geometry(window).topLeft(), QPoint(278, 121));
  QVERIFY(escape ? x_.PressKey(window, kEscapeKeysym) : x_.RequestClose(window));
  QVERIFY(program.waitForFinished(10000));
  QCOMPARE(program.exitStatus(), QProcess::NormalExit);
  QCOMPARE(program.exitCode(), 0);
}

void ProgramTest::withoutADisplayItSaysSo_data() {
  QTest::addColumn<QString>("display");
  QTest::newRow("no DISPLAY set") << "";
  QTest::newRow("a display nobody serves") << ":1999";
}

void ProgramTest::withoutADisplayItSaysSo() {
  QFETCH(QString, display);
  QProcess program;
  program.setProcessEnvironment(ProgramEnvironment(display));
  program.start(QStringLiteral(LOAN_CALCULATOR), {});
  QVERIFY(program.waitForFinished(15000));
  QCOMPARE(program.exitStatus(), QProcess::NormalExit);
  QCOMPARE(program.exitCode(), 255);
  const QString error = QString::fromUtf8(program.readAllStandardError());
  QVERIFY2(error.contains(QStringLiteral("载入启动窗口失败")), qPrintable(error));
  QVERIFY2(error.contains(QStringLiteral("display"), Qt::CaseInsensitive), qPrintable(error));
}

void ProgramTest::whatIsMissingAtStartUpIsNamed_data() {
  QTest::addColumn<bool>("withFonts");
  QTest::addColumn<bool>("withCatalogue");
  QTest::newRow("everything installed") << true << true;
  QTest::newRow("no font at all") << false << true;
  QTest::newRow("no toolkit catalogue") << true << false;
}

void ProgramTest::whatIsMissingAtStartUpIsNamed() {
  QFETCH(bool, withFonts);
  QFETCH(bool, withCatalogue);
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  QProcessEnvironment environment = ProgramEnvironment(x_.Display());
  if (!withFonts) {
    // A configuration that names no font directory: fontconfig finds nothing.
    const QString config = dir.filePath(QStringLiteral("fonts.conf"));
    QVERIFY(WriteFile(config, "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n"));
    environment.insert(QStringLiteral("FONTCONFIG_FILE"), config);
  }
  QString executable = QStringLiteral(LOAN_CALCULATOR);
  if (!withCatalogue) {
    // A copy of the program whose qt.conf points the toolkit's translations
    // at an empty directory; its plug-ins stay where they are.
    executable = dir.filePath(QStringLiteral("loan-calculator"));
    QVERIFY(QFile::copy(QStringLiteral(LOAN_CALCULATOR), executable));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("translations")));
    const QString conf = QStringLiteral("[Paths]\nPrefix=%1\nPlugins=%2\nTranslations=%3\n")
                             .arg(QLibraryInfo::path(QLibraryInfo::PrefixPath),
                                  QLibraryInfo::path(QLibraryInfo::PluginsPath), dir.filePath("translations"));
    QVERIFY(WriteFile(dir.filePath(QStringLiteral("qt.conf")), conf.toUtf8()));
  }
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(executable, {});
  QVERIFY(program.waitForStarted(5000));
  const std::uint32_t window = x_.WaitForWindow(kCaption, 15000);
  QVERIFY2(window != 0, program.readAllStandardError().constData());
  QVERIFY(x_.PressKey(window, kEscapeKeysym));
  QVERIFY(program.waitForFinished(10000));
  QCOMPARE(program.exitCode(), 0);
  const QString error = QString::fromUtf8(program.readAllStandardError());
  QVERIFY2(LinesNaming(error, QStringLiteral("fonts-noto-cjk")) == (withFonts ? 0 : 1), qPrintable(error));
  QVERIFY2(LinesNaming(error, QStringLiteral("qt6-translations-l10n")) == (withCatalogue ? 0 : 1), qPrintable(error));
}

QTEST_GUILESS_MAIN(ProgramTest)
#include "program_test.moc"

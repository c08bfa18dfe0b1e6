// The program as a whole, run as its own process: on an X display its window
// opens centred, and Esc or the close box end the process with exit code 0;
// without a display it says so and ends with the fatal-error code, without
// a crash.
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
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

QTEST_GUILESS_MAIN(ProgramTest)
#include "program_test.moc"

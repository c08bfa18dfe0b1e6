// Answers the program's message boxes while a test runs: a box the test
// expects is closed with OK; any other box, or one not shaped as the
// program's boxes are (title, no icon, one OK button reading 确定 without an
// icon, no owner, modal to the whole program), is closed too, and remembered
// as a failure.
#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

class QWidget;

namespace gui_testing {

class MessageBoxes : public QObject {
  Q_OBJECT

 public:
  MessageBoxes();

  // The next box is expected to show this text.
  void Expect(const QString& text);
  QStringList Seen() const { return seen_; }
  QStringList Unexpected() const { return unexpected_; }
  bool AllExpectedSeen() const { return expected_.isEmpty(); }

 private:
  void Poll();

  QTimer timer_;
  QPointer<QWidget> answered_;
  QStringList expected_;
  QStringList seen_;
  QStringList unexpected_;
};

}  // namespace gui_testing

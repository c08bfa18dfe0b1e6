/*
 * Gives Qt an accessibility interface for radio buttons alone. The adapter keeps no state of its
 * own: caption, check mark and press state are read from the button at each query, and a press
 * request is passed on to it as a click.
 */
#include "platform/qt/accessible_radio_box.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QRadioButton>

namespace platform::qt {

namespace {

class AccessibleRadioBox : public QAccessibleWidget {
 public:
  explicit AccessibleRadioBox(QRadioButton* radio) : QAccessibleWidget(radio, QAccessible::RadioButton) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) return radio()->text();
    return QAccessibleWidget::text(kind);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = radio()->isChecked();
    state.pressed = radio()->isDown();
    return state;
  }

  QStringList actionNames() const override {
    QStringList names;
    // A disabled button offers no press; doAction tests this again, as the button may be disabled
    // after the names were read.
    if (widget()->isEnabled()) names << pressAction();
    return names + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    if (action != pressAction()) {
      QAccessibleWidget::doAction(action);
    } else if (widget()->isEnabled()) {
      radio()->click();
    }
  }

 private:
  QRadioButton* radio() const { return static_cast<QRadioButton*>(widget()); }
};

QAccessibleInterface* RadioBoxInterface(const QString& className, QObject* object) {
  // Qt also asks with the names of base classes, so a class derived from QRadioButton can match
  // here.
  if (className != QLatin1String("QRadioButton")) return nullptr;
  auto* radio = qobject_cast<QRadioButton*>(object);
  return radio == nullptr ? nullptr : new AccessibleRadioBox(radio);
}

}  // namespace

void InstallAccessibleRadioBoxes() { QAccessible::installFactory(RadioBoxInterface); }

}  // namespace platform::qt

/*
 * Answers Qt's requests for accessibility interfaces on radio buttons and form windows. Qt hands
 * the installed factory a class name and an object: a radio button gets an adapter that reads the
 * live widget at each query, a FormView a plain widget interface with the window role.
 */
#include "platform/qt/accessible_interfaces.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QRadioButton>

#include "platform/qt/form_view.h"

namespace platform::qt {

namespace {

class AccessibleRadioBox : public QAccessibleWidget {
 public:
  explicit AccessibleRadioBox(QRadioButton* radio) : QAccessibleWidget(radio, QAccessible::RadioButton) {}

  QString text(QAccessible::Text kind) const override {
    // A name set on the widget itself wins over the caption; other kinds of text come from the
    // base class.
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
  // The cast needs no check, since the constructor accepts only a QRadioButton.
  QRadioButton* radio() const { return static_cast<QRadioButton*>(widget()); }
};

QAccessibleInterface* Interface(const QString& className, QObject* object) {
  if (className == QLatin1String("QRadioButton")) {
    if (auto* radio = qobject_cast<QRadioButton*>(object)) return new AccessibleRadioBox(radio);
  } else if (className == QLatin1String(FormView::staticMetaObject.className())) {
    if (auto* view = qobject_cast<FormView*>(object)) return new QAccessibleWidget(view, QAccessible::Window);
  }
  // Null lets Qt go on to other factories and the object's base classes.
  return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() { QAccessible::installFactory(Interface); }

}  // namespace platform::qt

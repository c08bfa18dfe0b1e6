// The window of a form, drawn with Qt Widgets: one widget per control, built
// from the layout, and every user action turned into the form's events. The
// form keeps all state and decides; the view shows it and translates.
#pragma once

#include <QWidget>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/form.h"

namespace platform::qt {

class FormView : public QWidget, public FormHost {
  Q_OBJECT

 public:
  // Builds the form, with delivery off, and then every widget. Nothing of the
  // form runs until Open().
  explicit FormView(const Layout& layout);
  ~FormView() override;

  Form& form() { return form_; }
  const Form& form() const { return form_; }
  QWidget* Widget(int control) const { return widgets_[control]; }
  int ControlOf(const QWidget* widget) const;  // kNoControl if none

  // Fires the window's Created, then shows the window centred with the focus
  // on the first control in tab order.
  void Open();

  // ---- FormHost ----
  void ShowMessageBox(std::string_view text) override;
  void FocusMoved(int control) override;
  void ControlChanged(int control, Property what) override;
  void EventPosted() override;

 protected:
  bool focusNextPrevChild(bool next) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void BuildWidgets();
  QWidget* BuildWidget(int control);
  void Connect(int control);
  QSize OuterSize() const;
  void PlaceOnScreen();
  bool FitToFrame();

  // The control that has the keyboard focus now, as the toolkit sees it.
  int FocusedControl() const;
  void ScheduleFocusSync();
  void SyncFocus();
  // Brings the form's focus up to date before a user action is delivered.
  // False when that opened a message box, which swallows the action.
  bool CatchUpFocus();

  void OnEdited(int control, const std::string& text);
  void OnChosen(int control, int index);
  void OnClicked(int control);
  bool OnKey(int control, QKeyEvent& key);
  void ShowChecked(int control);

  Form form_;
  std::vector<QWidget*> widgets_;
  std::unordered_map<const QWidget*, int> controlOf_;
  QMetaObject::Connection focusConnection_;
  bool focusSyncPending_ = false;
  bool frameFitted_ = false;
  int boxesShown_ = 0;
};

}  // namespace platform::qt
